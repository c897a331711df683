// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// The report part by itself, with no window and no widget: a report as a tab would
// hand it over is written to a PDF file and read back with poppler's tools, and a
// file that cannot be written is refused with its cause and leaves nothing behind.

#include "pdf_tools.h"
#include "ui/report/report.h"
#include "ui/report/report_writer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

ui::Report chainReport(int rows) {
    ui::Report report;
    report.author = QStringLiteral("Длина линии");
    report.program = QStringLiteral("Длина линии 1.0");
    report.created = QStringLiteral("19.12.2026 10:00");
    report.title = QStringLiteral("Проверка линии с цепочкой сигнализаторов");
    report.question = QStringLiteral("Хватит ли блока питания?");
    report.keywords = {QStringLiteral("цепочка"), QStringLiteral("блок питания")};
    QImage picture(120, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    report.picture = picture;
    report.facts = {{QStringLiteral("Сопротивление кабеля"), QStringLiteral("10,5 Ом/км")}};
    report.answer = QStringLiteral("Данный вариант подключения допустим");
    ui::ReportTable& segments = report.tables.emplace_back();
    const QStringList headers{
        QStringLiteral("№"), QStringLiteral("Длина отрезка, м"), QStringLiteral("Тип датчика"),
        QStringLiteral("Напряжение на датчике, В"), QStringLiteral("Ток в отрезке, А")};
    for (qsizetype column = 0; column < headers.size(); ++column) {
        segments.columns.append({headers[column], 0.2, column != 2});
    }
    for (int row = 1; row <= rows; ++row) {
        segments.rows.append({QString::number(row), QStringLiteral("1000,25"),
                              QStringLiteral("ЛУМ-7-XX"), QStringLiteral("35,50"),
                              QStringLiteral("0,125")});
    }
    return report;
}

} // namespace

class ReportFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reportReadsBackAsWritten_data();
    void reportReadsBackAsWritten();
    void unwritableFileIsRefusedAndLeavesNothing();
};

void ReportFileTest::reportReadsBackAsWritten_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::newRow("one row, one page") << 1 << 1;
    // A hundred rows do not fit one A4 page: the table goes on under its header.
    QTest::newRow("a hundred rows, more pages") << 100 << 2;
}

void ReportFileTest::reportReadsBackAsWritten() {
    QFETCH(int, rows);
    QFETCH(int, pages);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("цепочка.pdf"));
    const ui::Report report = chainReport(rows);

    const std::optional<ui::ReportWriteFailure> failure = ui::writeReportFile(report, path);
    QVERIFY2(!failure, failure ? qPrintable(failure->message) : "");

    QCOMPARE(pdf::pages(path), pages);
    QCOMPARE(pdf::structureFaults(path), QString());
    QCOMPARE(pdf::info(path).value(QStringLiteral("Title")), report.title);
    const QString text = pdf::text(path);
    QVERIFY2(text.contains(report.answer), qPrintable(text));
    QCOMPARE(text.count(QStringLiteral("1000,25")), rows);
    QCOMPARE(text.count(QStringLiteral("0,125")), rows);
    QVERIFY2(text.contains(QStringLiteral("Страница %1 из %1").arg(pages)), qPrintable(text));
    // Nothing is left beside the file: the temporary it was written to took its name.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("цепочка.pdf")});
}

void ReportFileTest::unwritableFileIsRefusedAndLeavesNothing() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("нет такой папки/отчёт.pdf"));

    const std::optional<ui::ReportWriteFailure> failure = ui::writeReportFile(chainReport(1), path);

    QVERIFY(failure.has_value());
    QVERIFY2(failure->message.startsWith(QStringLiteral("Отчёт не сохранён в файл «")),
             qPrintable(failure->message));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

QTEST_MAIN(ReportFileTest)
#include "tst_report_file.moc"
