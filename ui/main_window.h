// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The program's one window: tab 1 gives the longest cable to a group of sensors at
// its far end, tab 2 checks a chain of segments with one sensor after each. A main
// window rather than a bare widget, so that assistive technology presents it as the
// application's frame.

#include "calc/chain_check.h"
#include "calc/line_parameters.h"
#include "calc/lumped_line.h"
#include "number_text/number_text.h"
#include "ui/report_action.h"
#include "ui/segment_clipboard.h"
#include "ui/tab_answers.h"

#include <QMainWindow>

#include <optional>
#include <variant>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ui {

class NumericKeyFilter;
class ResultLine;
class SegmentTableUndo;
class StringGrid;
class WiringPictureView;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

private:
    // The controls keep the design's names; tests and assistive technology find them
    // by the same names, set as their object names.
    QTabWidget* TabSheet = nullptr;
    QWidget* v1 = nullptr;
    QWidget* TabSheet2 = nullptr;

    // Tab 1: a lumped group of sensors.
    WiringPictureView* Image2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* Button1 = nullptr;
    ResultLine* Label7 = nullptr;

    // Tab 2: a chain of segments.
    WiringPictureView* Image3 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label9 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QPushButton* Button2 = nullptr;
    StringGrid* StringGrid1 = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLabel* Label11 = nullptr;
    QPushButton* Button4 = nullptr;
    ResultLine* Label12 = nullptr;

    // The window (main_window.cpp): the pages as designed, and what acts on them.
    void buildVariant1Page();
    void buildVariant2Page();
    void setUpSegmentTable();
    void connectHandlers();
    void composeActions();

    // Tab 1 (lumped_tab.cpp).
    void Button1Click(); // calculate the longest cable
    // The inputs read as «Рассчитать» reads them, in the same order: the numbers, or
    // the first text that is none.
    struct LumpedEntry {
        float nEx = 0.0f;
        float nXX = 0.0f;
        float r = 0.0f;
    };
    std::variant<LumpedEntry, number_text::NumberConversionError> readLumpedEntry() const;
    // Those numbers, or none once the box of the first refusal has been shown: a text
    // that is no number, or no sensor counted.
    std::optional<LumpedEntry> acceptedLumpedEntry();
    LumpedInputs lumpedInputs() const;
    ReportRequest lumpedReportRequest() const;
    void chooseLumpedConductor();

    // Tab 2 (chain_tab.cpp).
    void Button2Click(); // add a segment
    void Button3Click(); // delete the last segment
    void Button4Click(); // check the chain
    // SegmentCount rows, at least one, or the first length from the far end back that is
    // no number, said of its row.
    std::variant<std::vector<calc::ChainSegment>, number_text::NumberConversionError>
    readChain() const;
    ChainInputs chainInputs() const;
    // The segment rows as the table holds them, from the power unit on.
    QList<SegmentRow> tableRows() const;
    ReportRequest chainReportRequest() const;
    // The table with the working of its answer, or none while the tab has no answer to
    // the inputs as they stand.
    std::optional<QList<QStringList>> chainWorkingToCopy() const;
    void chooseChainConductor();
    // One more row at the far end of the chain; the caller selects and prompts.
    void appendSegment(const QString& length, const QString& type);
    void appendPastedSegments(const QList<PastedSegment>& segments);
    // The table made to hold exactly these rows, from a fresh window's empty table.
    void replaceSegments(const QList<SegmentRow>& rows);
    void showNextSegmentPrompt();

    // Each tab's last answer with the inputs it was computed from.
    std::optional<LumpedAnswer> lumpedAnswer_;
    std::optional<ChainAnswer> chainAnswer_;

    calc::LineParameters parameters_;
    int SegmentCount_ = 0;
    NumericKeyFilter* numericKeyFilter_ = nullptr;
    SegmentTableUndo* segmentUndo_ = nullptr;
};

} // namespace ui
