// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// Every text of a saved report stands whole inside its cell and its page, read back
// from the PDF as a reader's program places it (pdftotext -bbox-layout): for the
// longest texts the window takes into each column and the largest figures the check
// can give, at one row and at a hundred, and each page's number at its foot. A figure
// run out of its cell would still be in the file's text, but not on the page a person
// reads.

#include "calc/chain_check.h"
#include "calc/line_parameters.h"
#include "number_text/number_text.h"
#include "pdf_tools.h"
#include "ui/conductor_choice/conductor_report.h"
#include "ui/report/report_geometry.h"
#include "ui/segment_length.h"
#include "ui_test_main.h"
#include "window_driver.h"
#include "window_fixture.h"
#include "window_texts.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <map>

namespace {

namespace geometry = ui::report_geometry;

constexpr double PointsPerMm = 72.0 / 25.4;
// How far a word's box may stand past its bounds: pdftotext's boxes come from the
// glyphs' advances and the font's ascent and descent, rounded.
constexpr double Slack = 0.5;
// Segments of ЛУМ-7-XX at 100 m that leave room on the first page for the conductor
// table's caption, header and a few rows, but not for all of them.
constexpr int SplitRows = 36;

const QStringList Header{QStringLiteral("№"), QStringLiteral("Длина отрезка, м"),
                         QStringLiteral("Тип датчика"), QStringLiteral("Напряжение на датчике, В"),
                         QStringLiteral("Ток в отрезке, А")};

QRectF printableArea() {
    return {
        geometry::MarginLeftMm * PointsPerMm, geometry::MarginTopMm * PointsPerMm,
        (geometry::PageWidthMm - geometry::MarginLeftMm - geometry::MarginRightMm) * PointsPerMm,
        (geometry::PageHeightMm - geometry::MarginTopMm - geometry::MarginBottomMm) * PointsPerMm};
}

// Each column's room for text, padding taken off, in points across the page.
template <std::size_t N>
QList<std::pair<double, double>> cellBounds(const std::array<double, N>& shares) {
    const QRectF area = printableArea();
    QList<std::pair<double, double>> bounds;
    double left = area.left();
    for (const double share : shares) {
        const double right = left + share * area.width();
        bounds.append({left + geometry::CellPaddingMm * PointsPerMm,
                       right - geometry::CellPaddingMm * PointsPerMm});
        left = right;
    }
    return bounds;
}

int columnOf(const QRectF& box, const QList<std::pair<double, double>>& bounds) {
    for (int column = 0; column < bounds.size(); ++column) {
        if (box.left() >= bounds[column].first - Slack &&
            box.right() <= bounds[column].second + Slack) {
            return column;
        }
    }
    return -1;
}

QString describe(const pdf::Word& word) {
    return QStringLiteral("«%1» on page %2 at x %3–%4, y %5–%6")
        .arg(word.text.left(40))
        .arg(word.page)
        .arg(word.box.left(), 0, 'f', 1)
        .arg(word.box.right(), 0, 'f', 1)
        .arg(word.box.top(), 0, 'f', 1)
        .arg(word.box.bottom(), 0, 'f', 1);
}

// A text with its spaces taken out: what a cell shows however its lines are broken.
QString letters(const QString& text) {
    QString kept;
    for (const QChar c : text) {
        if (!c.isSpace()) {
            kept += c;
        }
    }
    return kept;
}

// The longest length the table takes, and leading zeros make a length of it that
// reads: 1,5 m. The cell shows every character.
QString longestLength() {
    return QString(ui::LongestLengthText - 3, u'0') + QStringLiteral("1,5");
}

} // namespace

class ReportFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void everyWordInItsCellAndPage_data();
    void everyWordInItsCellAndPage();

private:
    void checkTable(const QList<std::pair<double, double>>& bounds, const QStringList& header,
                    const QList<QStringList>& expected, bool numbered,
                    const std::map<int, QList<pdf::Word>>& pages);
    WindowFixture fixture_;
    bool opened_ = false;
    QTemporaryDir folder_;
};

void ReportFitTest::initTestCase() {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(folder_.isValid());
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
}

void ReportFitTest::cleanup() {
    if (opened_) {
        fixture_.close();
        opened_ = false;
    }
}

void ReportFitTest::everyWordInItsCellAndPage_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("resistance");
    // How many pages the conductor table is on, where a case is there to show it.
    QTest::addColumn<int>("conductorPages");
    // A spreadsheet's formula column pasted: 15 significant digits.
    const QString formula = QStringLiteral("133,333333333333");
    // 10^38 m: its voltages have 39 digits in 13 groups.
    const QString huge = QStringLiteral("1") + QString(38, u'0');
    for (const int rows : {1, 100}) {
        QTest::addRow("15 digits, %d rows", rows) << rows << formula << Ex << "10" << 0;
        QTest::addRow("1e38 m, %d rows", rows) << rows << huge << Ex << "10" << 0;
        QTest::addRow("1e38 m, ЛУМ-7-XX, %d rows", rows) << rows << huge << XX << "0,5" << 0;
    }
    QTest::newRow("the table's longest length") << 1 << longestLength() << Ex << "10" << 0;
    QTest::newRow("a resistance of 300 digits")
        << 2 << formula << XX << QStringLiteral("10,") + QString(297, u'3') << 0;
    // Segments that end low on the first page: the conductor table begins under them
    // and goes on over the next page.
    QTest::newRow("the conductor table over two pages") << SplitRows << "100" << XX << "10" << 2;
}

void ReportFitTest::everyWordInItsCellAndPage() {
    QFETCH(int, rows);
    QFETCH(QString, length);
    QFETCH(QString, type);
    QFETCH(QString, resistance);
    QFETCH(int, conductorPages);
    fixture_.open();
    opened_ = true;
    const FormControls& controls = fixture_.controls();
    controls.TabSheet->setCurrentWidget(controls.TabSheet2);
    driver::pick(controls.ComboBox5, type);
    driver::repaste(controls.Edit2, length);
    QCOMPARE(controls.Edit2->text(), length);
    for (int i = 0; i < rows; ++i) {
        driver::click(controls.Button2);
    }
    driver::retype(controls.Edit4, resistance);
    driver::click(controls.Button4);
    QVERIFY(controls.Label12->text() == Acceptable || controls.Label12->text() == NotAcceptable);

    const QString path =
        QDir(folder_.path()).filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    fixture_.saveReportWithCtrlS(path);
    if (QTest::currentTestFailed()) {
        return;
    }

    // The figures the check gives for the same inputs, set as the report sets them.
    const std::vector<calc::ChainSegment> chain(
        std::size_t(rows), {number_text::readSingle(length),
                            type == Ex ? calc::SensorType::Ex : calc::SensorType::XX});
    const calc::ChainCheckOutcome outcome =
        calc::ChainLineCheck(chain, number_text::readResistancePerMetre(resistance));
    QVERIFY(std::holds_alternative<calc::ChainVerdict>(outcome));
    const auto& verdict = std::get<calc::ChainVerdict>(outcome);
    QList<QStringList> expected;
    for (int row = 0; row < rows; ++row) {
        expected.append(
            {QString::number(row + 1), length, type,
             QLocale().toString(double(verdict.sensorVoltages[std::size_t(row)]), 'f', 2),
             QLocale().toString(double(verdict.segmentCurrents[std::size_t(row)]), 'f', 3)});
    }

    const pdf::Layout layout = pdf::words(path);
    QVERIFY(!layout.words.isEmpty());
    const QRectF area = printableArea().adjusted(-Slack, -Slack, Slack, Slack);
    for (const pdf::Word& word : layout.words) {
        QVERIFY2(qAbs(layout.pages[word.page - 1].width() - geometry::PageWidthMm * PointsPerMm) <
                     1,
                 "not an A4 page");
        QVERIFY2(area.contains(word.box),
                 qPrintable(describe(word) + QStringLiteral(" is off the page")));
        // No smaller than the smallest readable size (a word's box is taller than its
        // type's size by the font's ascent and descent).
        QVERIFY2(word.box.height() >= geometry::SmallestPoints, qPrintable(describe(word)));
    }

    // Each page's lowest line is its number, «Страница N из M», and no other word on
    // the page comes down to it.
    const int pages = int(layout.pages.size());
    QList<pdf::Word> body;
    for (int page = 1; page <= pages; ++page) {
        double lowest = -1;
        for (const pdf::Word& word : layout.words) {
            if (word.page == page) {
                lowest = std::max(lowest, word.box.top());
            }
        }
        QStringList footer;
        double footerTop = lowest;
        for (const pdf::Word& word : layout.words) {
            if (word.page == page && word.box.top() >= lowest - Slack) {
                footer << word.text;
                footerTop = std::min(footerTop, word.box.top());
            }
        }
        QCOMPARE(footer.join(u' '), QStringLiteral("Страница %1 из %2").arg(page).arg(pages));
        for (const pdf::Word& word : layout.words) {
            if (word.page == page && word.box.top() < lowest - Slack) {
                QVERIFY2(word.box.bottom() <= footerTop + Slack,
                         qPrintable(describe(word) + QStringLiteral(" runs into the page number")));
                body.append(word);
            }
        }
    }

    // The words of each table, the conductor table's caption and the sentence under
    // it: the caption is one line, and the sentence the report's last.
    const ui::ReportTable conductors =
        ui::conductor_choice::chainConductorTable(chain, resistance, calc::LineParameters{});
    const auto lineAt = [&](int page, double top) {
        QList<pdf::Word> line;
        for (const pdf::Word& word : body) {
            if (word.page == page && qAbs(word.box.top() - top) < Slack) {
                line.append(word);
            }
        }
        std::sort(line.begin(), line.end(), [](const pdf::Word& a, const pdf::Word& b) {
            return a.box.left() < b.box.left();
        });
        return line;
    };
    const auto lettersOf = [](const QList<pdf::Word>& words) {
        QString text;
        for (const pdf::Word& word : words) {
            text += letters(word.text);
        }
        return text;
    };
    int captionPage = 0;
    double captionTop = 0;
    double lastTop = -1;
    for (const pdf::Word& word : body) {
        if (word.text == QStringLiteral("Подбор")) {
            captionPage = word.page;
            captionTop = word.box.top();
        }
        if (word.page == pages) {
            lastTop = std::max(lastTop, word.box.top());
        }
    }
    QVERIFY2(captionPage > 0, "no conductor table");
    QCOMPARE(lettersOf(lineAt(captionPage, captionTop)), letters(conductors.caption));
    QCOMPARE(lettersOf(lineAt(pages, lastTop)), letters(conductors.conclusion));

    const QList<std::pair<double, double>> segmentBounds = cellBounds(geometry::ColumnShares);
    const QList<std::pair<double, double>> conductorBounds =
        cellBounds(geometry::ChainConductorShares);
    // Where each table's header stands on each page it is on.
    std::map<int, double> segmentHeaders;
    std::map<int, double> conductorHeaders;
    for (const pdf::Word& word : body) {
        if (word.text == QStringLiteral("№") && columnOf(word.box, segmentBounds) == 0) {
            segmentHeaders[word.page] = word.box.top();
        }
        if (word.text == QStringLiteral("Сечение,") && columnOf(word.box, conductorBounds) == 0 &&
            (word.page > captionPage || word.box.top() > captionTop)) {
            conductorHeaders[word.page] = word.box.top();
        }
    }
    QVERIFY(!segmentHeaders.empty());
    if (conductorPages > 0) {
        QCOMPARE(int(conductorHeaders.size()), conductorPages);
    }
    std::map<int, QList<pdf::Word>> segmentWords;
    std::map<int, QList<pdf::Word>> conductorWords;
    for (const pdf::Word& word : body) {
        const double top = word.box.top();
        if ((word.page == captionPage && qAbs(top - captionTop) < Slack) ||
            (word.page == pages && qAbs(top - lastTop) < Slack)) {
            continue;
        }
        const auto conductorHeader = conductorHeaders.find(word.page);
        const auto segmentHeader = segmentHeaders.find(word.page);
        if (conductorHeader != conductorHeaders.end() && top >= conductorHeader->second - Slack) {
            conductorWords[word.page].append(word);
        } else if (segmentHeader != segmentHeaders.end() && top >= segmentHeader->second - Slack) {
            segmentWords[word.page].append(word);
        } else {
            // Above the segments only the facts and the answer, on the first page.
            QVERIFY2(word.page <= segmentHeaders.begin()->first,
                     qPrintable(describe(word) + QStringLiteral(" is under no table header")));
        }
    }
    checkTable(segmentBounds, Header, expected, true, segmentWords);
    if (QTest::currentTestFailed()) {
        return;
    }
    QStringList conductorHeader;
    for (const ui::ReportColumn& column : conductors.columns) {
        conductorHeader << column.header;
    }
    checkTable(conductorBounds, conductorHeader, conductors.rows, false, conductorWords);
}

// A table's words, page by page from its header on each: each word inside one column's
// cell; a row begins at the top of its first cell (its number, where it has one), and
// one that began on a page before goes on under the header repeated.
void ReportFitTest::checkTable(const QList<std::pair<double, double>>& bounds,
                               const QStringList& header, const QList<QStringList>& expected,
                               bool numbered, const std::map<int, QList<pdf::Word>>& pages) {
    std::map<int, std::map<int, QString>> shown; // row (from 1), column: the letters
    int row = 0;
    for (const auto& [page, onPage] : pages) {
        QList<pdf::Word> words = onPage;
        std::sort(words.begin(), words.end(), [](const pdf::Word& a, const pdf::Word& b) {
            return a.box.top() != b.box.top() ? a.box.top() < b.box.top()
                                              : a.box.left() < b.box.left();
        });
        QList<QList<pdf::Word>> columns(header.size());
        for (const pdf::Word& word : words) {
            const int column = columnOf(word.box, bounds);
            QVERIFY2(column >= 0, qPrintable(describe(word) + QStringLiteral(" is in no cell")));
            columns[column].append(word);
        }
        // Where each row that begins on this page begins.
        QList<std::pair<double, int>> starts;
        for (int column = 0; column < columns.size(); ++column) {
            QString heading;
            qsizetype next = 0;
            while (next < columns[column].size() &&
                   letters(heading).size() < letters(header[column]).size()) {
                heading += columns[column][next++].text;
            }
            QCOMPARE(letters(heading), letters(header[column]));
            columns[column].remove(0, next);
            if (column != 0) {
                continue;
            }
            int counted = row;
            for (const pdf::Word& first : columns[0]) {
                if (numbered) {
                    starts.append({first.box.top(), first.text.toInt()});
                } else if (starts.isEmpty() || first.box.top() > starts.constLast().first + Slack) {
                    starts.append({first.box.top(), ++counted});
                }
            }
        }
        for (int column = 0; column < columns.size(); ++column) {
            for (const pdf::Word& word : columns[column]) {
                int owner = row;
                for (const auto& [top, number] : starts) {
                    if (word.box.top() >= top - Slack) {
                        owner = number;
                    }
                }
                QVERIFY2(owner > 0, qPrintable(describe(word) + QStringLiteral(" above row 1")));
                shown[owner][column] += letters(word.text);
            }
        }
        if (!starts.isEmpty()) {
            row = starts.constLast().second;
        }
    }
    QCOMPARE(int(shown.size()), int(expected.size()));
    for (int k = 1; k <= int(expected.size()); ++k) {
        for (int column = 0; column < header.size(); ++column) {
            const QString want = letters(expected[k - 1].value(column));
            QVERIFY2(shown[k][column] == want,
                     qPrintable(QStringLiteral("row %1, column %2: «%3», not «%4»")
                                    .arg(k)
                                    .arg(column)
                                    .arg(shown[k][column].left(80), want.left(80))));
        }
    }
}

UI_TEST_MAIN(ReportFitTest)
#include "tst_report_fit.moc"
