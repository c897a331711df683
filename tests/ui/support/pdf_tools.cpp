// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "pdf_tools.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace pdf {
namespace {

// Runs one of poppler's tools and gives its standard output; empty after a failure,
// which the test is told about.
QByteArray run(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        QTest::qFail(qPrintable(tool + QStringLiteral(" is missing (poppler-utils); ./dev test "
                                                      "installs it")),
                     __FILE__, __LINE__);
        // qFail records the failure but does not leave the function, so callers carry on with
        // empty output: pages then gives 0 and text an empty string.
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    // The exit status is checked besides the code, since the code means nothing after a crash. The
    // limit is two minutes.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        QTest::qFail(qPrintable(QStringLiteral("%1 %2 failed: %3")
                                    .arg(tool, arguments.join(QLatin1Char(' ')),
                                         QString::fromUtf8(process.readAllStandardError()))),
                     __FILE__, __LINE__);
        return {};
    }
    return process.readAllStandardOutput();
}

} // namespace

QString text(const QString& path, bool layout) {
    QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (layout) {
        arguments << QStringLiteral("-layout");
    }
    // The closing "-" sends the text to standard output, where run collects it; without it
    // pdftotext would write a text file beside the PDF.
    arguments << path << QStringLiteral("-");
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), arguments));
}

int pages(const QString& path) {
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {path}));
    // The multiline option lets ^ and $ match at each line of the output, so "Pages:   2" is found
    // among the other fields and gives 2.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(info);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QMap<QString, QString> info(const QString& path) {
    QMap<QString, QString> fields;
    const QStringList lines =
        QString::fromUtf8(
            run(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path}))
            .split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // Only the first colon separates name from value, so a time such as 10:00:05 stays whole
        // in the value. Lines without a colon, the empty last one among them, are skipped.
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0) {
            fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
        }
    }
    return fields;
}

QByteArray metadata(const QString& path) {
    return run(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path});
}

QString structureFaults(const QString& path) {
    // Started here and not through run, because a failing exit is a result to hand back with
    // qpdf's own words. Each problem, a missing tool included, comes back as text, and the test
    // fails when it compares that with an empty string.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (program.isEmpty()) {
        return QStringLiteral("qpdf is missing; ./dev test installs it");
    }
    QProcess process;
    process.start(program, {QStringLiteral("--check"), path});
    if (!process.waitForFinished(120000)) {
        return QStringLiteral("qpdf --check did not finish");
    }
    // Both streams are joined, so the text is complete whichever of them qpdf used for a message.
    const QString said =
        QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    // 0: no fault; 3: warnings, which are faults of a file the program wrote itself.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
        said.contains(QStringLiteral("WARNING"))) {
        // A silent failure still needs some text, as an empty result means that no fault was
        // found.
        return said.isEmpty() ? QStringLiteral("qpdf --check failed") : said;
    }
    return {};
}

QStringList fonts(const QString& path) {
    const QStringList lines =
        QString::fromUtf8(run(QStringLiteral("pdffonts"), {path})).split(QLatin1Char('\n'));
    // Splitting empty output gives a single empty line, so a failed run ends here, before the
    // header is read.
    if (lines.size() < 2) {
        return {};
    }
    // The header names the columns; "emb" stands where each row's yes or no does.
    const qsizetype emb = lines[0].indexOf(QStringLiteral("emb"));
    QStringList fonts;
    // Rows start at index 2, after the header and the line of dashes below it.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty()) {
            continue;
        }
        // The name is what stands before the first space, and the flag is the three characters
        // under "emb", trimmed so that "no " becomes "no".
        fonts << lines[i].section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') +
                     lines[i].mid(emb, 3).trimmed();
    }
    return fonts;
}

Layout words(const QString& path) {
    const QByteArray xhtml =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    Layout layout;
    QXmlStreamReader reader(xhtml);
    const auto number = [&reader](const char* name) {
        return reader.attributes().value(QLatin1String(name)).toDouble();
    };
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == QLatin1String("page")) {
            layout.pages.append(QSizeF(number("width"), number("height")));
        } else if (reader.name() == QLatin1String("word")) {
            Word word;
            // A page element opens before the words inside it, so the number of pages met so far
            // is the current page, counted from 1.
            word.page = int(layout.pages.size());
            const QPointF topLeft(number("xMin"), number("yMin"));
            const QPointF bottomRight(number("xMax"), number("yMax"));
            word.box = QRectF(topLeft, bottomRight);
            // Read after the box, because readElementText moves the reader on to the closing tag,
            // where the word's attributes are no longer available.
            word.text = reader.readElementText();
            layout.words.append(word);
        }
    }
    // Empty output counts as an error too, so after a failed run this adds a second message. Words
    // read before an error are still returned.
    if (reader.hasError()) {
        QTest::qFail(qPrintable(QStringLiteral("pdftotext -bbox-layout gave no XHTML: ") +
                                reader.errorString()),
                     __FILE__, __LINE__);
    }
    return layout;
}

QImage page(const QString& path, int number, int dpi) {
    QTemporaryDir folder;
    const QString prefix = QDir(folder.path()).filePath(QStringLiteral("page"));
    // The same number as first and last page renders just that one, and -singlefile keeps pdftoppm
    // from adding a page number to the name, so the result is exactly page.pgm.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
         QString::number(number), QStringLiteral("-l"), QString::number(number),
         QStringLiteral("-singlefile"), path, prefix});
    // The image is loaded into memory before the temporary folder is removed on return. If nothing
    // was rendered, the result is a null image.
    return QImage(prefix + QStringLiteral(".pgm"));
}

} // namespace pdf
