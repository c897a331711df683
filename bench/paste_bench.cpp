// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// How long a paste into the segment table keeps the window, whatever the clipboard
// holds: from the action to the box with its details shown and closed again, in the
// real window on the offscreen platform, for the sizes that once froze it. The
// clipboard's own fetch is not in it: the text is set on the clipboard beforehand,
// and on the offscreen platform reading it back copies nothing.

#include "ui/main_window.h"
#include "ui/segment_clipboard.h"
#include "ui/segment_length.h"
#include "ui/widgets/string_grid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const QString Ex = QStringLiteral("ЛУМ-7-Ex-XX,ЛУМ-7-И-Ex-XX");

// The refusal's box as the user sees it: shown, then its details opened and drawn,
// then closed with OK. Counts the boxes that had details.
void answerTheBox(int& withDetails) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
        return;
    }
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
        if (button != box->button(QMessageBox::Ok)) {
            button->click();
            ++withDetails;
        }
    }
    box->repaint();
    if (auto* details = box->findChild<QTextEdit*>()) {
        details->repaint();
    }
    box->button(QMessageBox::Ok)->click();
}

void pasteAction(benchmark::State& state, const QString& text) {
    ui::TForm1 window;
    window.show();
    auto* tabs = window.findChild<QTabWidget*>();
    tabs->setCurrentIndex(1);
    auto* paste = window.findChild<QAction*>(QStringLiteral("pasteSegments"));
    QApplication::clipboard()->setText(text);
    int withDetails = 0;
    for (auto _ : state) {
        QTimer::singleShot(0, &window, [&withDetails] { answerTheBox(withDetails); });
        paste->trigger();
    }
    state.counters["details"] = benchmark::Counter(withDetails, benchmark::Counter::kAvgIterations);
    state.counters["MB"] = static_cast<double>(text.size()) / (1 << 20);
}

// The chain check of a table filled through the length field with the longest text
// the table takes: every row is read again at each check.
void chainOfLongestTypedLengths(benchmark::State& state) {
    ui::TForm1 window;
    window.show();
    window.findChild<QTabWidget*>()->setCurrentIndex(1);
    auto* length = window.findChild<QLineEdit*>(QStringLiteral("Edit2"));
    length->setText(QStringLiteral("0").repeated(ui::LongestLengthText - 1) + u'1');
    auto* add = window.findChild<QPushButton*>(QStringLiteral("Button2"));
    for (int row = 0; row < 100; ++row) {
        add->click();
    }
    window.findChild<QLineEdit*>(QStringLiteral("Edit4"))->setText(QStringLiteral("10"));
    auto* check = window.findChild<QPushButton*>(QStringLiteral("Button4"));
    for (auto _ : state) {
        check->click();
    }
    state.counters["rows"] = static_cast<double>(
        window.findChild<ui::StringGrid*>(QStringLiteral("StringGrid1"))->rowCount());
}

void parse(benchmark::State& state, const QString& text) {
    const ui::PasteTarget target{
        {QStringLiteral("№"), QStringLiteral("Длина"), QStringLiteral("Тип датчика")},
        {Ex, QStringLiteral("ЛУМ-7-XX")},
        Ex,
        100};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui::parsePastedSegments(text, target));
    }
}

// The sizes, and the worst that is read in full: the longest text a paste
// reads as one bad line (its details the longest a box shows), and a hundred rows
// of the longest lengths read, beside notes that fill the rest.
const QString OneMegabyteLine = QStringLiteral("7").repeated(1 << 20);
const QString TenMegabytesOfLines = QStringLiteral("1\r\n").repeated((10 << 20) / 3);
const QString HundredMegabytes = QStringLiteral("1\t") + Ex + QStringLiteral("\r\n");
const QString LongestBadLine = QStringLiteral("x").repeated(ui::LongestPaste);
const QString LongestLength = QStringLiteral("0").repeated(ui::LongestLengthText - 1) + u'1';
// As long, in a spreadsheet's number format: 37 digits in groups (the float takes 39),
// the rest decimals.
const QString LongestGroupedLength =
    u'1' + QStringLiteral("\u00a0000").repeated(12) + u',' + QStringLiteral("5").repeated(50);
// The last row's type is `lastType`; the user's header line, if any, over the rows.
QString longestRows(const QString& lastType, const QString& length = LongestLength,
                    const QString& header = {}) {
    QString rows = header;
    for (int row = 1; row <= 100; ++row) {
        const QString line =
            QString::number(row) + u'\t' + length + u'\t' + (row < 100 ? Ex : lastType) + u'\t';
        const qsizetype note = ui::LongestPaste / 100 - line.size() - 1;
        rows += line + QStringLiteral("n").repeated(note) + u'\n';
    }
    return rows;
}

QString hundredMegabytes() {
    return HundredMegabytes.repeated((100 << 20) / HundredMegabytes.size());
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const QString hundred = hundredMegabytes();
    const QString rows = longestRows(Ex);

    const auto unit = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("BM_PasteAction/1MB_one_line", pasteAction, OneMegabyteLine)
        ->Unit(unit);
    benchmark::RegisterBenchmark("BM_PasteAction/10MB_short_lines", pasteAction,
                                 TenMegabytesOfLines)
        ->Unit(unit);
    benchmark::RegisterBenchmark("BM_PasteAction/100MB_rows", pasteAction, hundred)->Unit(unit);
    benchmark::RegisterBenchmark("BM_PasteAction/longest_bad_line_with_details", pasteAction,
                                 LongestBadLine)
        ->Unit(unit);
    // Every row read, and refused by the last one's type: the table stays empty.
    benchmark::RegisterBenchmark("BM_PasteAction/100_longest_rows_last_bad", pasteAction,
                                 longestRows(QStringLiteral("ЛУМ-7")))
        ->Unit(unit);
    const QString header = QStringLiteral("Длина, м\tТип\n");
    benchmark::RegisterBenchmark("BM_PasteAction/100_longest_grouped_rows_last_bad", pasteAction,
                                 longestRows(QStringLiteral("ЛУМ-7"), LongestGroupedLength, header))
        ->Unit(unit);
    benchmark::RegisterBenchmark("BM_ChainCheck/100_longest_typed_lengths",
                                 chainOfLongestTypedLengths)
        ->Unit(unit);
    benchmark::RegisterBenchmark("BM_PasteParse/1MB_one_line", parse, OneMegabyteLine)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_PasteParse/10MB_short_lines", parse, TenMegabytesOfLines)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_PasteParse/100MB_rows", parse, hundred)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_PasteParse/longest_bad_line", parse, LongestBadLine)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_PasteParse/100_longest_rows", parse, rows)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_PasteParse/100_longest_grouped_rows", parse,
                                 longestRows(Ex, LongestGroupedLength, header))
        ->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
