// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// The calculation report as a user saves it: Ctrl+S or the result line's action, the
// save dialog answered with a typed path, the PDF read back with poppler's tools, its
// figures those of the window, in the user's regional format.

#include "calc/chain_check.h"
#include "calc/lumped_line.h"
#include "context_menu.h"
#include "line_length/identity.h"
#include "pdf_tools.h"
#include "report_scenarios.h"
#include "ui/conductor_choice/conductor_dialog.h"
#include "ui/conductor_choice/conductor_table_model.h"
#include "ui/widgets/string_grid.h"
#include "ui_test_main.h"
#include "window_driver.h"
#include "window_fixture.h"
#include "window_texts.h"

#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <memory>

namespace {

const QString SaveCaption = QStringLiteral("Сохранить расчёт (PDF)…");
const QString Program = QStringLiteral(LINE_LENGTH_NAME ", версия " LINE_LENGTH_VERSION);

struct Run {
    int count;
    QString length;
    QString type;
};

std::vector<calc::ChainSegment> segments(const QList<Run>& runs) {
    std::vector<calc::ChainSegment> chain;
    for (const Run& run : runs) {
        const auto type = run.type == Ex ? calc::SensorType::Ex : calc::SensorType::XX;
        for (int i = 0; i < run.count; ++i) {
            chain.push_back({run.length.toFloat(), type});
        }
    }
    return chain;
}

// A line of the -layout text that holds these cells in this order, and nothing else.
bool hasRow(const QString& layoutText, const QStringList& cells) {
    QStringList escaped;
    for (const QString& cell : cells) {
        escaped << QRegularExpression::escape(cell);
    }
    const QRegularExpression row(QStringLiteral("^\\s*") + escaped.join(QStringLiteral("\\s+")) +
                                     QStringLiteral("\\s*$"),
                                 QRegularExpression::MultilineOption);
    return row.match(layoutText).hasMatch();
}

// A line of the -layout text that holds these cells in this order, and nothing else,
// each cell's words as pdftotext reads them: a no-break space between digit groups
// comes out as a space, as a gap between columns does.
bool hasCells(const QString& layoutText, const QStringList& cells) {
    const QString gap = QStringLiteral("[\\s\\x{00A0}\\x{202F}]+");
    QStringList words;
    for (const QString& cell : cells) {
        for (const QString& word : cell.simplified().split(u' ')) {
            words << QRegularExpression::escape(word);
        }
    }
    const QRegularExpression row(QStringLiteral("^\\s*") + words.join(gap) +
                                     QStringLiteral("\\s*$"),
                                 QRegularExpression::MultilineOption);
    return row.match(layoutText).hasMatch();
}

bool lineOf(const QString& text, const QString& line) {
    return text.split(QLatin1Char('\n')).contains(line);
}

// A result line as read back: pdftotext gives one space for each gap it sees (the two
// before a length, the no-break space between digit groups, whose glyph is the space's)
// and breaks the line where the page wraps it.
bool showsAnswer(const QString& text, const QString& answer) {
    return text.simplified().contains(answer.simplified());
}

// An XMP property's values: its list's items (rdf:li) in order, or its own text.
QStringList xmpValues(const QByteArray& xmp, const QString& ns, const QString& name) {
    const QString rdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
    QXmlStreamReader reader(xmp);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.namespaceUri() != ns ||
            reader.name() != name) {
            continue;
        }
        QStringList items;
        QString text;
        int depth = 1;
        while (depth > 0 && !reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (reader.namespaceUri() == rdf && reader.name() == QLatin1String("li")) {
                    items << reader.readElementText();
                } else {
                    ++depth;
                }
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            } else if (token == QXmlStreamReader::Characters) {
                text += reader.text();
            }
        }
        return items.isEmpty() ? QStringList{text.trimmed()} : items;
    }
    return {};
}

// Root writes into any folder. Where the tests run as root (a build machine's
// ./dev), the read-only case lays down root's right to override a folder's
// permissions while the save runs, so that they bind as they do for a user.
class WithoutRootsOverride {
public:
    WithoutRootsOverride() {
#ifdef Q_OS_LINUX
        if (syscall(SYS_capget, &header_, saved_) != 0) {
            return;
        }
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &=
            ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
#endif
    }
    ~WithoutRootsOverride() {
#ifdef Q_OS_LINUX
        if (lowered_) {
            syscall(SYS_capset, &header_, saved_);
        }
#endif
    }
    WithoutRootsOverride(const WithoutRootsOverride&) = delete;
    WithoutRootsOverride& operator=(const WithoutRootsOverride&) = delete;

private:
#ifdef Q_OS_LINUX
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
#endif
    bool lowered_ = false;
};

// Every file under a folder with its size, time and contents, to see any change.
QStringList filesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        QFile content(file.filePath());
        const QByteArray bytes =
            content.open(QIODevice::ReadOnly) ? content.readAll() : QByteArray();
        files << QStringLiteral("%1 %2 %3 %4")
                     .arg(file.filePath())
                     .arg(file.size())
                     .arg(file.lastModified().toMSecsSinceEpoch())
                     .arg(QString::fromLatin1(
                         QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    }
    files.sort();
    return files;
}

bool folderTakesFiles(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("probe-XXXXXX")));
    return probe.open();
}

} // namespace

Q_DECLARE_METATYPE(QList<Run>)

class ReportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void lumpedReport_data();
    void lumpedReport();
    void chainReport_data();
    void chainReport();
    void hundredSegmentsFitTwoPages();
    void conductorSectionIsTheDialogs_data();
    void conductorSectionIsTheDialogs();
    void metadataNamesTheReport_data();
    void metadataNamesTheReport();
    void textIsTheOneBothBuildsWrite_data();
    void textIsTheOneBothBuildsWrite();
    void dialogOffersTheDocumentsFolderAndADatedName();
    void cancelledDialogWritesNothing();
    void savingWritesNoSettings_data();
    void savingWritesNoSettings();
    void ctrlSSavesTheTabInView();
    void resultLineActionSavesItsTab();
    void resultLineMenuSavesItsTab_data();
    void resultLineMenuSavesItsTab();
    void refusedWithoutAnAnswer_data();
    void refusedWithoutAnAnswer();
    void refusedWhenTheInputsChangedSinceTheAnswer();
    void clearedTableRefusedUndoneSaved();
    void failedSaveChangesNothing_data();
    void failedSaveChangesNothing();
    void savedNameEndsInPdf_data();
    void savedNameEndsInPdf();
    void addedExtensionAsksBeforeReplacing_data();
    void addedExtensionAsksBeforeReplacing();

private:
    void open(const QLocale& locale = QLocale(QLocale::Russian, QLocale::Russia));
    void calculateLumped(const QString& nEx, const QString& nXX, const QString& resistance);
    void checkChain(const QList<Run>& runs, const QString& resistance);
    void ctrlS(QWidget* widget);
    // Ctrl+S where the focus is, the path typed into the dialog.
    void pressCtrlS(const QString& path);
    void verifyCommonParts(const QString& path, int expectedPages);
    QString target(const QString& name) const { return QDir(folder_.path()).filePath(name); }
    const FormControls& controls() { return fixture_.controls(); }

    WindowFixture fixture_;
    bool opened_ = false;
    QTemporaryDir folder_;
};

void ReportTest::initTestCase() {
    // Qt's own dialog, which the test types into; the desktop's, where there is one,
    // is another process.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(folder_.isValid());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY2(QDir().mkpath(documents), qPrintable(documents));
}

void ReportTest::cleanup() {
    if (opened_) {
        fixture_.close();
        opened_ = false;
    }
}

void ReportTest::open(const QLocale& locale) {
    fixture_.open(locale);
    opened_ = true;
}

void ReportTest::calculateLumped(const QString& nEx, const QString& nXX,
                                 const QString& resistance) {
    controls().TabSheet->setCurrentWidget(controls().v1);
    driver::pick(controls().ComboBox1, nEx);
    driver::pick(controls().ComboBox2, nXX);
    driver::retype(controls().Edit1, resistance);
    driver::click(controls().Button1);
}

void ReportTest::checkChain(const QList<Run>& runs, const QString& resistance) {
    controls().TabSheet->setCurrentWidget(controls().TabSheet2);
    for (const Run& run : runs) {
        driver::pick(controls().ComboBox5, run.type);
        driver::repaste(controls().Edit2, run.length);
        for (int i = 0; i < run.count; ++i) {
            driver::click(controls().Button2);
        }
    }
    driver::retype(controls().Edit4, resistance);
    driver::click(controls().Button4);
}

void ReportTest::ctrlS(QWidget* widget) {
    // The window is active again once a box or dialog has closed, as the desktop makes
    // it; the offscreen platform waits to be asked.
    ui::TForm1* window = &fixture_.window();
    window->activateWindow();
    QVERIFY(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
    QTest::keyClick(widget, Qt::Key_S, Qt::ControlModifier);
}

void ReportTest::pressCtrlS(const QString& path) {
    fixture_.boxes().expectFileDialog(path);
    QWidget* focus = QApplication::focusWidget();
    ctrlS(focus != nullptr ? focus : &fixture_.window());
    QVERIFY(fixture_.boxes().takeFileDialog().has_value());
}

void ReportTest::verifyCommonParts(const QString& path, int expectedPages) {
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const QString text = pdf::text(path);
    QVERIFY2(lineOf(text, Program), qPrintable(text));
    const QRegularExpressionMatch created =
        QRegularExpression(QStringLiteral("^Отчёт от (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d)$"),
                           QRegularExpression::MultilineOption)
            .match(text);
    QVERIFY2(created.hasMatch(), qPrintable(text));
    const QDateTime when =
        QDateTime::fromString(created.captured(1), QStringLiteral("yyyy-MM-dd HH:mm"));
    QVERIFY(qAbs(when.secsTo(QDateTime::currentDateTime())) < 600);
    QCOMPARE(pdf::pages(path), expectedPages);
    // Each page numbered at its foot, against the count the reader shows.
    const QStringList pageTexts = text.split(QLatin1Char('\f'));
    for (int page = 1; page <= expectedPages; ++page) {
        const QString number = QStringLiteral("Страница %1 из %2").arg(page).arg(expectedPages);
        QVERIFY2(lineOf(pageTexts.value(page - 1), number),
                 qPrintable(number + QStringLiteral(" not on page ") + QString::number(page)));
    }
    QCOMPARE(text.count(QStringLiteral("Страница ")), expectedPages);
    // A file any reader opens: every object where the cross-reference table says.
    const QString faults = pdf::structureFaults(path);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));

    // Every font travels with the file: the Cyrillic shows where the reader has none.
    const QStringList fonts = pdf::fonts(path);
    QVERIFY(!fonts.isEmpty());
    for (const QString& font : fonts) {
        QVERIFY2(font.endsWith(QStringLiteral(" yes")), qPrintable(fonts.join(u',')));
        QVERIFY2(font.contains(QStringLiteral("LiberationSans")), qPrintable(font));
    }
    // The first page has ink on it: the drawing and the text are painted.
    const QImage page = pdf::page(path, 1, 40);
    QVERIFY(!page.isNull());
    int dark = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    QVERIFY2(dark > page.width() * page.height() / 200, qPrintable(QString::number(dark)));
}

void ReportTest::lumpedReport_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("nEx");
    QTest::addColumn<QString>("nXX");
    QTest::addColumn<QString>("resistance");

    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("ru, a length") << russian << "1"
                                  << "0"
                                  << "10";
    QTest::newRow("de, a length") << german << "2"
                                  << "3"
                                  << "10,5";
    QTest::newRow("en, a length") << english << "2"
                                  << "3"
                                  << "10.5";
    QTest::newRow("ru, a search to 15 V") << russian << "0"
                                          << "10"
                                          << "10";
    QTest::newRow("ru, power limit") << russian << "0"
                                     << "25"
                                     << "10";
}

void ReportTest::lumpedReport() {
    QFETCH(QLocale, locale);
    QFETCH(QString, nEx);
    QFETCH(QString, nXX);
    QFETCH(QString, resistance);
    open(locale);
    calculateLumped(nEx, nXX, resistance);
    const QString answer = controls().Label7->text();
    QVERIFY(!answer.isEmpty());

    const QString path = target(QStringLiteral("вариант 1, %1.pdf").arg(QTest::currentDataTag()));
    pressCtrlS(path);
    verifyCommonParts(path, 1);
    const QString text = pdf::text(path);
    QVERIFY2(showsAnswer(text, answer), qPrintable(text + QStringLiteral("\n---\n") + answer));
    QVERIFY2(lineOf(text, QStringLiteral("Кол-во сигнализаторов ЛУМ-7-Ex, ЛУМ-7-И-Ex: ") + nEx),
             qPrintable(text));
    QVERIFY2(lineOf(text, QStringLiteral("Кол-во сигнализаторов ЛУМ-7-XX: ") + nXX),
             qPrintable(text));
    QVERIFY2(lineOf(text, QStringLiteral("Сопротивление кабеля: %1 Ом/км").arg(resistance)),
             qPrintable(text));
    QVERIFY(lineOf(text, QStringLiteral("Максимальная длина кабеля до группы сигнализаторов")));

    // The working, as the calculation reckons it again here from the same inputs, in
    // the user's format.
    const calc::LumpedLineOutcome outcome =
        calc::LumpedLineCalculation(locale.toFloat(nEx), locale.toFloat(nXX),
                                    calc::resistancePerMetre(locale.toDouble(resistance)));
    const auto number = [&](float value, int decimals) {
        return locale.toString(static_cast<double>(value), 'f', decimals);
    };
    const QString power = QStringLiteral("Суммарная мощность сигнализаторов P: ");
    if (const auto* refused = std::get_if<calc::PowerLimitExceeded>(&outcome)) {
        QVERIFY2(lineOf(text, power + QStringLiteral("%1 Вт (допустимо не более %2 Вт)")
                                          .arg(number(refused->totalPower, 2), number(72, 2))),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Ток I")));
        return;
    }
    const auto& length = std::get<calc::MaximumLength>(outcome);
    QVERIFY2(lineOf(text, power + number(length.totalPower, 2) + QStringLiteral(" Вт")),
             qPrintable(text));
    QVERIFY2(lineOf(text, QStringLiteral("Напряжение на сигнализаторах U (подобрано так, чтобы "
                                         "ток не превышал 2 А): ") +
                              number(length.sensorVoltage, 2) + QStringLiteral(" В")),
             qPrintable(text));
    QVERIFY2(lineOf(text, QStringLiteral("Ток I = P / U: ") + number(length.current, 3) +
                              QStringLiteral(" А")),
             qPrintable(text));
}

void ReportTest::chainReport_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QList<Run>>("chain");
    QTest::addColumn<QString>("resistance");

    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QList<Run> mixed{{1, "500", XX}, {1, "500", Ex}};
    QTest::newRow("ru, XX then Ex") << russian << mixed << "10";
    QTest::newRow("de, XX then Ex") << german << mixed << "10";
    QTest::newRow("en, XX then Ex") << english << mixed << "10";
    QTest::newRow("ru, refused after raises") << russian << QList<Run>{{24, "50", Ex}} << "10";
    QTest::newRow("en, refused just above 36 V") << english << QList<Run>{{24, "0", Ex}} << "10";
}

void ReportTest::chainReport() {
    QFETCH(QLocale, locale);
    QFETCH(QList<Run>, chain);
    QFETCH(QString, resistance);
    open(locale);
    checkChain(chain, resistance);
    const QString verdict = controls().Label12->text();
    QVERIFY(verdict == Acceptable || verdict == NotAcceptable);

    const QString path = target(QStringLiteral("вариант 2, %1.pdf").arg(QTest::currentDataTag()));
    pressCtrlS(path);
    verifyCommonParts(path, 1);
    const QString text = pdf::text(path);
    QVERIFY2(showsAnswer(text, verdict), qPrintable(text));
    QVERIFY2(lineOf(text, QStringLiteral("Сопротивление кабеля: %1 Ом/км").arg(resistance)),
             qPrintable(text));

    // The figures of the check's last pass, reckoned again here from the same inputs
    // and set in the user's format.
    const std::vector<calc::ChainSegment> segments = ::segments(chain);
    const calc::ChainCheckOutcome outcome =
        calc::ChainLineCheck(segments, calc::resistancePerMetre(locale.toDouble(resistance)));
    const auto& figures = std::get<calc::ChainVerdict>(outcome);
    QCOMPARE(figures.acceptable, verdict == Acceptable);
    const auto number = [&](float value, int decimals) {
        return locale.toString(static_cast<double>(value), 'f', decimals);
    };
    const QString layout = pdf::text(path, true);
    int row = 0;
    for (const Run& run : chain) {
        for (int i = 0; i < run.count; ++i, ++row) {
            const QStringList cells{QString::number(row + 1), run.length, run.type,
                                    number(figures.sensorVoltages[std::size_t(row)], 2),
                                    number(figures.segmentCurrents[std::size_t(row)], 3)};
            QVERIFY2(hasRow(layout, cells),
                     qPrintable(cells.join(u' ') + QStringLiteral(" not in\n") + layout));
        }
    }
    // The power unit's voltage against what it has: on the verdict's side of 36 V.
    const QRegularExpressionMatch supply =
        QRegularExpression(QStringLiteral("^Напряжение, которое должен дать блок питания: "
                                          "(\\S+) В \\(блок питания даёт не более 36 В\\)$"),
                           QRegularExpression::MultilineOption)
            .match(text);
    QVERIFY2(supply.hasMatch(), qPrintable(text));
    bool read = false;
    const double volts = locale.toDouble(supply.captured(1), &read);
    QVERIFY(read);
    QCOMPARE(volts > 36.0, !figures.acceptable);
    QVERIFY(qAbs(volts - static_cast<double>(figures.supplyVoltage)) < 0.006);
}

void ReportTest::hundredSegmentsFitTwoPages() {
    open();
    checkChain({{100, "100", Ex}}, QStringLiteral("10"));
    const QString path = target(QStringLiteral("сто отрезков.pdf"));
    pressCtrlS(path);
    verifyCommonParts(path, 2);
    const QString layout = pdf::text(path, true);
    // The header again on the second page, and the far end's row there.
    QCOMPARE(layout.count(QStringLiteral("Тип датчика")), 2);
    QVERIFY(layout.contains(QRegularExpression(QStringLiteral("^\\s*100\\s+100\\s"),
                                               QRegularExpression::MultilineOption)));
}

void ReportTest::conductorSectionIsTheDialogs_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QList<Run>>("chain"); // tab 2
    QTest::addColumn<QString>("nXX");      // tab 1, with one Ex sensor or none
    QTest::addColumn<QString>("conclusion");

    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // A length for each conductor; the report knows no length the cable must reach.
    QTest::newRow("tab 1, 1 Ex") << russian << 0 << QList<Run>{} << "0"
                                 << "Подходит сечение, у которого Lmax не меньше длины кабеля "
                                    "в установке.";
    // 25 XX sensors draw 75 W: no conductor helps.
    QTest::newRow("tab 1, power limit")
        << russian << 0 << QList<Run>{} << "25"
        << "Допустимая мощность превышена: никакое сечение не поможет. Уменьшите количество "
           "сигнализаторов.";
    // Three 1 000 m segments of Ex sensors: at 12,1 Ом/км the unit would have to give
    // 42,72 V, at 7,41 (2,5 mm²) 31,52 V.
    QTest::newRow("tab 2, 2,5 mm² passes")
        << russian << 1 << QList<Run>{{3, "1000", Ex}} << QString()
        << "Самое тонкое подходящее сечение: 2,5 мм².";
    QTest::newRow("en, tab 2, 2.5 mm² passes")
        << english << 1 << QList<Run>{{3, "1000", Ex}} << QString()
        << "Самое тонкое подходящее сечение: 2.5 мм².";
    // 24 Ex sensors draw 72 W at 10 V: 2 A on the line for any cable, and the first
    // 50 m already take 16 mm² over 36 V.
    QTest::newRow("tab 2, none passes") << russian << 1 << QList<Run>{{24, "50", Ex}} << QString()
                                        << "Ни одно сечение этого класса не подходит.";
}

// The report's conductor table is the dialog's as it opens for the same inputs, row by
// row and figure by figure, for the class and temperature the caption names.
void ReportTest::conductorSectionIsTheDialogs() {
    QFETCH(QLocale, locale);
    QFETCH(int, tab);
    QFETCH(QList<Run>, chain);
    QFETCH(QString, nXX);
    QFETCH(QString, conclusion);
    open(locale);
    QLineEdit* field = nullptr;
    if (tab == 0) {
        calculateLumped(nXX == QStringLiteral("0") ? QStringLiteral("1") : QStringLiteral("0"), nXX,
                        QStringLiteral("10"));
        field = controls().Edit1;
    } else {
        checkChain(chain, QStringLiteral("10"));
        field = controls().Edit4;
    }

    fixture_.boxes().allowWindow(QStringLiteral("ConductorChoice"));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F3);
    using ui::conductor_choice::ConductorDialog;
    ConductorDialog* dialog = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
        dialog = fixture_.window().findChild<ConductorDialog*>();
        return dialog != nullptr && dialog->isVisible();
    }));
    QList<QStringList> rows{dialog->model().headers()};
    QString marked;
    for (int row = 0; row < dialog->model().rowCount(); ++row) {
        rows << dialog->model().cells(row);
        if (dialog->model().rows().at(row).thinnestPassing) {
            marked = dialog->model().rows().at(row).crossSection;
        }
    }
    dialog->reject();
    QTRY_VERIFY(fixture_.window().findChild<ConductorDialog*>() == nullptr);
    QCOMPARE(rows.size(), 12); // the header, the user's cable and ten conductors

    const QString path = target(QStringLiteral("сечения, %1.pdf").arg(QTest::currentDataTag()));
    pressCtrlS(path);
    verifyCommonParts(path, 1);
    const QString text = pdf::text(path);
    QVERIFY2(lineOf(text, QStringLiteral("Подбор сечения: медные жилы классов 1 и 2 "
                                         "(однопроволочные и многопроволочные) при 20 °C")),
             qPrintable(text));
    // The header, then every row in the dialog's order.
    const QString layout = pdf::text(path, true);
    const QStringList lines = layout.split(QLatin1Char('\n'));
    qsizetype at = 0;
    for (const QStringList& row : std::as_const(rows)) {
        while (at < lines.size() && !hasCells(lines.at(at), row)) {
            ++at;
        }
        QVERIFY2(at < lines.size(), qPrintable(row.join(QStringLiteral(" | ")) +
                                               QStringLiteral(" not in\n") + layout));
    }
    QVERIFY2(showsAnswer(text, conclusion), qPrintable(text));
    // The sentence under the table names what the dialog marks.
    QCOMPARE(conclusion == QStringLiteral("Самое тонкое подходящее сечение: %1 мм².").arg(marked),
             !marked.isEmpty());
}

void ReportTest::metadataNamesTheReport_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("keyword");
    QTest::newRow("tab 1") << 0 << "Максимальная длина кабеля до группы сигнализаторов"
                           << "Какой может быть наибольшая длина кабеля от блока питания до "
                              "группы сигнализаторов на его конце?"
                           << "длина кабеля";
    QTest::newRow("tab 2") << 1 << "Проверка линии с цепочкой сигнализаторов"
                           << "Хватит ли блока питания на 36 В и 2 А для цепочки сигнализаторов "
                              "на этой линии?"
                           << "цепочка сигнализаторов";
}

// What a file manager's properties and a document system show without opening the
// pages: the information dictionary for the title and the program, the XMP metadata
// for the author, the subject and the keywords, the two in agreement.
void ReportTest::metadataNamesTheReport() {
    QFETCH(int, tab);
    QFETCH(QString, title);
    QFETCH(QString, question);
    QFETCH(QString, keyword);
    open();
    if (tab == 0) {
        calculateLumped(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10"));
    } else {
        checkChain({{2, "300", XX}}, QStringLiteral("10"));
    }
    const QString path = target(QStringLiteral("сведения %1.pdf").arg(tab + 1));
    pressCtrlS(path);
    const QMap<QString, QString> info = pdf::info(path);
    QCOMPARE(info.value(QStringLiteral("Title")), title);
    QCOMPARE(info.value(QStringLiteral("Creator")), Program);

    const QByteArray xmp = pdf::metadata(path);
    QVERIFY2(!xmp.isEmpty(), "the file has no XMP metadata");
    const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
    const QString pdfNs = QStringLiteral("http://ns.adobe.com/pdf/1.3/");
    QCOMPARE(xmpValues(xmp, dc, QStringLiteral("title")), QStringList{title});
    QCOMPARE(xmpValues(xmp, dc, QStringLiteral("creator")),
             QStringList{QStringLiteral(LINE_LENGTH_NAME)});
    QCOMPARE(xmpValues(xmp, dc, QStringLiteral("description")), QStringList{question});
    const QStringList keywords = xmpValues(xmp, dc, QStringLiteral("subject"));
    QVERIFY2(keywords.contains(QStringLiteral("ЛУМ-7")) && keywords.contains(keyword),
             qPrintable(keywords.join(u',')));
    QCOMPARE(xmpValues(xmp, pdfNs, QStringLiteral("Keywords")),
             QStringList{keywords.join(QStringLiteral(", "))});
    QCOMPARE(xmpValues(xmp, pdfNs, QStringLiteral("Producer")),
             QStringList{info.value(QStringLiteral("Producer"))});
    QCOMPARE(xmpValues(xmp, QStringLiteral("http://ns.adobe.com/xap/1.0/"),
                       QStringLiteral("CreatorTool")),
             QStringList{Program});
    const QString faults = pdf::structureFaults(path);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void ReportTest::textIsTheOneBothBuildsWrite_data() {
    QTest::addColumn<int>("tab");
    QTest::newRow("lumped") << 0;
    QTest::newRow("chain") << 1;
}

// The reference is what this build writes; the Windows build's report is held against
// the same file under Wine (tests/windows), so that both say the same to the letter.
void ReportTest::textIsTheOneBothBuildsWrite() {
    QFETCH(int, tab);
    open();
    if (tab == 0) {
        report_scenario::calculateLumped(controls());
    } else {
        report_scenario::checkChain(controls());
    }
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const QString path = target(name + QStringLiteral(".pdf"));
    pressCtrlS(path);
    // Line by line as the page shows them, so that a table reads row by row.
    const QString text = report_scenario::comparableText(pdf::text(path, true));
    QFile reference(QStringLiteral(REPORT_REFERENCES "/%1.txt").arg(name));
    QVERIFY2(reference.open(QIODevice::ReadOnly), qPrintable(reference.fileName()));
    const QString expected = QString::fromUtf8(reference.readAll());
    if (text.simplified() != expected.simplified()) {
        // Left beside the test for a look, or to become the reference when the report
        // changes on purpose.
        QFile actual(QStringLiteral("%1.actual.txt").arg(name));
        if (actual.open(QIODevice::WriteOnly)) {
            actual.write(text.toUtf8());
        }
    }
    // Word for word, as the Windows build's text is compared: how many spaces pdftotext
    // sets between columns depends on how a font engine rounds the glyphs' advances.
    QCOMPARE(text.simplified(), expected.simplified());
}

void ReportTest::dialogOffersTheDocumentsFolderAndADatedName() {
    open();
    calculateLumped(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("10"));
    fixture_.boxes().expectFileDialog(QString());
    ctrlS(controls().Button1);
    const std::optional<ModalBoxWatcher::FileDialog> dialog = fixture_.boxes().takeFileDialog();
    QVERIFY(dialog.has_value());
    QCOMPARE(dialog->title, QStringLiteral("Сохранить расчёт"));
    QCOMPARE(
        dialog->folder,
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absolutePath());
    QCOMPARE(dialog->name,
             QStringLiteral("Расчёт линии %1.pdf").arg(QDate::currentDate().toString(Qt::ISODate)));
}

void ReportTest::cancelledDialogWritesNothing() {
    open();
    calculateLumped(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("10"));
    const QStringList before =
        QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    fixture_.boxes().expectFileDialog(QString());
    ctrlS(controls().Button1);
    QVERIFY(fixture_.boxes().takeFileDialog().has_value());
    QCOMPARE(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QVERIFY(documents.entryList({QStringLiteral("*.pdf")}).isEmpty());
}

// The file dialog's state is Qt's, shared by every Qt program of the user: the
// program neither writes it (the folder and history of this save) nor is steered by
// what another program left there.
void ReportTest::savingWritesNoSettings_data() {
    QTest::addColumn<bool>("othersSettings");
    QTest::newRow("no settings yet") << false;
    QTest::newRow("another Qt program's") << true;
}

void ReportTest::savingWritesNoSettings() {
    QFETCH(bool, othersSettings);
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY2(!config.isEmpty() && config.startsWith(QDir::homePath()),
             "XDG_CONFIG_HOME is to be a folder of the test's home");
    QDir(config).removeRecursively();
    QVERIFY(QDir().mkpath(config));
    const QString elsewhere = QDir(folder_.path()).filePath(QStringLiteral("elsewhere"));
    if (othersSettings) {
        QVERIFY(QDir().mkpath(elsewhere));
        QFile shared(QDir(config).filePath(QStringLiteral("QtProject.conf")));
        QVERIFY(shared.open(QIODevice::WriteOnly));
        const QByteArray text =
            "[FileDialog]\nlastVisited=" + QUrl::fromLocalFile(elsewhere).toEncoded() +
            "\nviewMode=Detail\n";
        QVERIFY(shared.write(text) == text.size() && shared.flush());
    }
    const QStringList before = filesUnder(config);
    open();
    calculateLumped(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("10"));
    const QString path =
        target(QStringLiteral("без настроек, %1.pdf").arg(QTest::currentDataTag()));
    fixture_.boxes().expectFileDialog(path);
    ctrlS(controls().Button1);
    const std::optional<ModalBoxWatcher::FileDialog> dialog = fixture_.boxes().takeFileDialog();
    QVERIFY(dialog.has_value());
    QCOMPARE(
        dialog->folder,
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absolutePath());
    QVERIFY(QFile::exists(path));
    // The dialog writes its state as it is destroyed, by then.
    QCOMPARE(filesUnder(config), before);
}

void ReportTest::ctrlSSavesTheTabInView() {
    open();
    calculateLumped(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("10"));
    checkChain({{1, "100", Ex}}, QStringLiteral("10"));
    const QString chainPath = target(QStringLiteral("вкладка 2.pdf"));
    pressCtrlS(chainPath);
    QVERIFY(
        lineOf(pdf::text(chainPath), QStringLiteral("Проверка линии с цепочкой сигнализаторов")));

    controls().TabSheet->setCurrentWidget(controls().v1);
    controls().Edit1->setFocus();
    const QString lumpedPath = target(QStringLiteral("вкладка 1.pdf"));
    pressCtrlS(lumpedPath);
    QVERIFY(lineOf(pdf::text(lumpedPath),
                   QStringLiteral("Максимальная длина кабеля до группы сигнализаторов")));
}

void ReportTest::resultLineActionSavesItsTab() {
    open();
    checkChain({{2, "300", XX}}, QStringLiteral("10"));
    QAction* save = nullptr;
    for (QAction* action : controls().Label12->actions()) {
        if (action->text() == SaveCaption) {
            save = action;
        }
    }
    QVERIFY2(save != nullptr, "the result line has no save action");
    QCOMPARE(save->shortcut(), QKeySequence(QKeySequence::Save));
    bool onTab1 = false;
    for (QAction* action : controls().Label7->actions()) {
        onTab1 = onTab1 || action->text() == SaveCaption;
    }
    QVERIFY(onTab1);

    const QString path = target(QStringLiteral("из меню.pdf"));
    fixture_.boxes().expectFileDialog(path);
    save->trigger();
    QVERIFY(fixture_.boxes().takeFileDialog().has_value());
    QVERIFY(showsAnswer(pdf::text(path), Acceptable));
}

void ReportTest::resultLineMenuSavesItsTab_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("title");
    QTest::newRow("tab 1") << 0 << "Максимальная длина кабеля до группы сигнализаторов";
    QTest::newRow("tab 2") << 1 << "Проверка линии с цепочкой сигнализаторов";
}

void ReportTest::resultLineMenuSavesItsTab() {
    QFETCH(int, tab);
    QFETCH(QString, title);
    open();
    QLabel* line = nullptr;
    if (tab == 0) {
        calculateLumped(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("10"));
        line = controls().Label7;
    } else {
        checkChain({{2, "300", XX}}, QStringLiteral("10"));
        line = controls().Label12;
    }
    const QString path = target(QStringLiteral("из меню %1.pdf").arg(tab + 1));
    fixture_.boxes().expectFileDialog(path);
    const ContextMenu menu =
        chooseFromContextMenu(line, QPoint(5, line->height() / 2), SaveCaption);
    QVERIFY2(menu.chosen, qPrintable(menu.items.join(QStringLiteral(" | "))));
    QVERIFY(fixture_.boxes().takeFileDialog().has_value());
    QVERIFY(lineOf(pdf::text(path), title));
}

void ReportTest::refusedWithoutAnAnswer_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("button");
    QTest::newRow("tab 1") << 0 << QStringLiteral("Рассчитать");
    QTest::newRow("tab 2") << 1
                           << QStringLiteral("Рас"
                                             "c"
                                             "читать");
}

void ReportTest::refusedWithoutAnAnswer() {
    QFETCH(int, tab);
    QFETCH(QString, button);
    open();
    controls().TabSheet->setCurrentIndex(tab);
    fixture_.boxes().expectBox();
    ctrlS(&fixture_.window());
    const std::optional<ModalBoxWatcher::Box> box = fixture_.boxes().takeBox();
    QVERIFY2(box.has_value(), "no box refused the report");
    QCOMPARE(box->title, QStringLiteral("Отчёт не сохранён"));
    QCOMPARE(box->text, QStringLiteral("Сохранять пока нечего: на этой вкладке ещё нет расчёта. "
                                       "Введите данные и нажмите «%1».")
                            .arg(button));
}

void ReportTest::refusedWhenTheInputsChangedSinceTheAnswer() {
    open();
    calculateLumped(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("10"));
    const QString answer = controls().Label7->text();
    driver::retype(controls().Edit1, QStringLiteral("20"));
    fixture_.boxes().expectBox();
    ctrlS(controls().Edit1);
    const std::optional<ModalBoxWatcher::Box> box = fixture_.boxes().takeBox();
    QVERIFY(box.has_value());
    QVERIFY2(box->text.startsWith(QStringLiteral("Данные на вкладке изменены после расчёта")),
             qPrintable(box->text));
    QCOMPARE(controls().Label7->text(), answer);

    // The inputs as they were give the answer on the screen again: it may be saved.
    driver::retype(controls().Edit1, QStringLiteral("10"));
    const QString path = target(QStringLiteral("снова.pdf"));
    pressCtrlS(path);
    QVERIFY(showsAnswer(pdf::text(path), answer));

    // The same on the chain's tab, where a segment added since changes the chain.
    checkChain({{1, "100", Ex}}, QStringLiteral("10"));
    driver::repaste(controls().Edit2, QStringLiteral("50"));
    driver::click(controls().Button2);
    fixture_.boxes().expectBox();
    ctrlS(controls().Button2);
    QVERIFY(fixture_.boxes().takeBox().has_value());
}

// The result line keeps its answer over a clear of the table, but the chain it was
// computed from is gone: no report. The undo puts the rows back, and the report with them.
void ReportTest::clearedTableRefusedUndoneSaved() {
    open();
    checkChain({{1, "100", Ex}, {2, "2,5", XX}}, QStringLiteral("10"));
    const QString answer = controls().Label12->text();
    ui::StringGrid* table = controls().StringGrid1;
    fixture_.boxes().expectQuestion(QMessageBox::Yes);
    QVERIFY(
        chooseFromContextMenu(table->viewport(), QPoint(20, 10), QStringLiteral("Очистить таблицу"))
            .chosen);
    QVERIFY(fixture_.boxes().takeQuestion().has_value());
    QCOMPARE(controls().Label12->text(), answer);
    fixture_.boxes().expectBox();
    ctrlS(table);
    const std::optional<ModalBoxWatcher::Box> box = fixture_.boxes().takeBox();
    QVERIFY(box.has_value());
    QVERIFY2(box->text.startsWith(QStringLiteral("Данные на вкладке изменены после расчёта")),
             qPrintable(box->text));

    fixture_.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture_.window()));
    table->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(segmentRows(controls()), 3);
    const QString path = target(QStringLiteral("после отмены.pdf"));
    pressCtrlS(path);
    QVERIFY(showsAnswer(pdf::text(path), answer));
}

void ReportTest::failedSaveChangesNothing_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only folder")
        << "только чтение" << true << "Нет прав на запись в папку «%1».";
    QTest::newRow("folder that is not there") << "нет такой" << false << "Папки «%1» нет.";
    // A direction override in the name is written out, so the sentence stays in order.
    QTest::newRow("folder with a right-to-left override")
        << QStringLiteral("нет\u202Eтакой") << false << "Папки «%1» нет.";
}

namespace {
// How a box writes out the override the folder's name may hold.
QString writtenOut(QString text) {
    return text.replace(QChar(0x202E), QStringLiteral("[U+202E]"));
}
} // namespace

void ReportTest::failedSaveChangesNothing() {
    QFETCH(QString, folder);
    QFETCH(bool, readOnly);
    QFETCH(QString, reason);
    open();
    checkChain({{1, "100", Ex}}, QStringLiteral("10"));
    const QString answer = controls().Label12->text();
    const QString dir = target(folder);
    const QString path = QDir(dir).filePath(QStringLiteral("отчёт.pdf"));
    std::unique_ptr<WithoutRootsOverride> asAUser;
    if (readOnly) {
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser |
                                               QFile::ExeUser));
        asAUser = std::make_unique<WithoutRootsOverride>();
        QVERIFY2(!folderTakesFiles(dir),
                 "the folder takes files: its rights cannot be lowered here");
    }
    // The box comes within the save, once the dialog has closed.
    fixture_.boxes().expectBox();
    pressCtrlS(path);
    const std::optional<ModalBoxWatcher::Box> box = fixture_.boxes().takeBox();
    asAUser.reset();
    QVERIFY2(box.has_value(), "no box reported the failure");
    QCOMPARE(box->icon, QMessageBox::Critical);
    QCOMPARE(box->text, QStringLiteral("Отчёт не сохранён в файл «%1».\n%2")
                            .arg(isolated(writtenOut(QDir::toNativeSeparators(path))),
                                 reason.arg(isolated(writtenOut(QDir::toNativeSeparators(dir))))));
    QVERIFY(!QFile::exists(path));
    if (readOnly) {
        QCOMPARE(QDir(dir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QCOMPARE(controls().Label12->text(), answer);
    QCOMPARE(controls().Edit4->text(), QStringLiteral("10"));
    QCOMPARE(segmentRows(controls()), 1);
}

void ReportTest::savedNameEndsInPdf_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("a dot in the name") << "line 3.5km"
                                       << "line 3.5km.pdf";
    QTest::newRow("another extension") << "report.txt"
                                       << "report.txt.pdf";
    QTest::newRow("no extension") << "отчёт"
                                  << "отчёт.pdf";
    QTest::newRow("capitals") << "A.PDF"
                              << "A.PDF";
    QTest::newRow("mixed case") << "отчёт.Pdf"
                                << "отчёт.Pdf";
    QTest::newRow("already .pdf") << "отчёт.pdf"
                                  << "отчёт.pdf";
}

void ReportTest::savedNameEndsInPdf() {
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    open();
    calculateLumped(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("10"));
    const QString folder = target(QStringLiteral("имя, %1").arg(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    pressCtrlS(QDir(folder).filePath(typed));
    QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{saved});
    QCOMPARE(pdf::pages(QDir(folder).filePath(saved)), 1);
}

void ReportTest::addedExtensionAsksBeforeReplacing_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("yes: replaced") << true;
    QTest::newRow("no: back to the dialog") << false;
}

// The dialog asked about «report.txt», which is not there; the file the report would
// go to is «report.txt.pdf», which is, and the user is asked about it as the dialog
// asks: «Нет» returns to the dialog on that name.
void ReportTest::addedExtensionAsksBeforeReplacing() {
    QFETCH(bool, replace);
    open();
    calculateLumped(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("10"));
    const QString folder = target(QStringLiteral("заменить, %1").arg(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    const QString existing = QDir(folder).filePath(QStringLiteral("report.txt.pdf"));
    const QByteArray old("an older file the user keeps");
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), qint64(old.size()));
    }
    fixture_.boxes().expectQuestion(replace ? QMessageBox::Yes : QMessageBox::No);
    fixture_.boxes().expectFileDialog(QDir(folder).filePath(QStringLiteral("report.txt")));
    if (!replace) {
        fixture_.boxes().expectFileDialog(QString()); // then cancelled
    }
    ctrlS(controls().Button1);
    const std::optional<ModalBoxWatcher::FileDialog> dialog = fixture_.boxes().takeFileDialog();
    QVERIFY(dialog.has_value());
    const std::optional<ModalBoxWatcher::Box> question = fixture_.boxes().takeQuestion();
    QVERIFY2(question.has_value(), "not asked before replacing report.txt.pdf");
    QCOMPARE(question->title, QStringLiteral("Сохранить расчёт"));
    QCOMPARE(question->icon, QMessageBox::Warning);
    QCOMPARE(question->text, QCoreApplication::translate(
                                 "QFileDialog", "%1 already exists.\nDo you want to replace it?")
                                 .arg(QStringLiteral("report.txt.pdf")));
    QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("report.txt.pdf")});
    if (replace) {
        QCOMPARE(pdf::pages(existing), 1);
    } else {
        QCOMPARE(dialog->folder, QDir(folder).absolutePath());
        QCOMPARE(dialog->name, QStringLiteral("report.txt.pdf"));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }
}

UI_TEST_MAIN(ReportTest)
#include "tst_report.moc"
