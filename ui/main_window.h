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
#include "ui/report.h"

#include <QMainWindow>

#include <optional>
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
class StringGrid;
namespace conductor_choice {
struct TabAnswers;
} // namespace conductor_choice
class WiringPictureView;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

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

    void buildVariant1Page();
    void buildVariant2Page();
    void setUpSegmentTable();
    void connectHandlers();

    void Button1Click(); // calculate the longest cable (tab 1)
    void Button2Click(); // add a segment
    void Button3Click(); // delete the last segment
    void Button4Click(); // check the chain (tab 2)

    // Each tab's inputs read as its «Рассчитать» reads them, in the same order, with
    // the same exceptions on a text that is no number.
    struct LumpedEntry {
        float nEx = 0.0f;
        float nXX = 0.0f;
        float r = 0.0f;
    };
    LumpedEntry readLumpedEntry() const;
    std::vector<calc::ChainSegment> readChain() const; // SegmentCount_ rows, at least one

    // «Подбор сечения» for each tab: F3 where the tab is shown, an action of its result
    // line and of its resistance field's menu. It refuses what «Рассчитать» refuses.
    void setUpConductorChoice();
    void chooseLumpedConductor();
    void chooseChainConductor();
    void openConductorChoice(conductor_choice::TabAnswers answers, QLineEdit* field);
    QAction* ChooseLumpedConductor_ = nullptr;
    QAction* ChooseChainConductor_ = nullptr;

    void showNextSegmentPrompt();
    // One more row at the far end of the chain; the caller selects and prompts.
    void appendSegment(const QString& length, const QString& type);

    // The table on the clipboard: its rows copied out, rows from a spreadsheet pasted in.
    void setUpSegmentClipboard();
    void copySegments();
    void pasteSegments();

    // The calculation report of each tab: Ctrl+S where the tab is shown, and an action
    // of its result line. A report needs the answer on the screen, and inputs that
    // still are those it was computed from.
    void setUpReports();
    QStringList lumpedInputs() const;
    QStringList chainInputs() const;
    void rememberLumpedAnswer(const calc::LumpedLineOutcome& outcome);
    void rememberChainAnswer(const std::vector<calc::ChainSegment>& chain,
                             const calc::ChainVerdict& verdict);
    void saveLumpedReport();
    void saveChainReport();
    void saveTabReport(const std::optional<AnsweredReport>& answered, const QStringList& inputs,
                       const QPushButton* calculate, const QString& baseName);
    QAction* SaveLumpedReport_ = nullptr;
    QAction* SaveChainReport_ = nullptr;
    std::optional<AnsweredReport> LumpedAnswer_;
    std::optional<AnsweredReport> ChainAnswer_;

    calc::LineParameters Parameters_;
    int SegmentCount_ = 0;
    NumericKeyFilter* NumericKeyFilter_ = nullptr;
};

} // namespace ui
