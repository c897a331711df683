// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// Each tab's answer as it is kept when the result line shows it: the inputs as their
// texts stood when «Рассчитать» read them, and the outcome of the calculation. The
// report is written from it, and it tells whether the inputs have changed since.

#include "calc/chain_check.h"
#include "calc/lumped_line.h"
#include "ui/widgets/result_line.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace ui {

// Tab 1's inputs: the two counts and the resistance, as the lists and the field show them.
struct LumpedInputs {
    QString exCount;
    QString xxCount;
    QString resistance;

    bool operator==(const LumpedInputs&) const = default;
};

struct LumpedAnswer {
    LumpedInputs inputs;
    calc::LumpedLineOutcome outcome;
    // The counts as the calculation read them, for the report's conductor choice.
    float exCount = 0;
    float xxCount = 0;
};

// One row of the segment table: its length and sensor type as the cells hold them.
struct SegmentRow {
    QString length;
    QString type;

    bool operator==(const SegmentRow&) const = default;
};

// Tab 2's inputs: the resistance field and the table's rows from the power unit on.
struct ChainInputs {
    QString resistance;
    QList<SegmentRow> rows;

    bool operator==(const ChainInputs&) const = default;
};

struct ChainAnswer {
    ChainInputs inputs;
    calc::ChainVerdict verdict;
    // The rows as the check read them, for the report's conductor choice.
    std::vector<calc::ChainSegment> chain;
};

// Whether a tab's kept answer is the answer to its inputs as they stand now: there is
// one, and the inputs are those it was computed from. Only then is there a report to
// save or a working to copy; the line on the screen may still show an older answer.
template <typename Kept, typename Inputs>
bool answersInputs(const std::optional<Kept>& answer, const Inputs& now) {
    return answer && answer->inputs == now;
}

// What the result line says, and whether it says it in red.
struct ShownAnswer {
    QString text;
    Answer answer = Answer::WithinLimits;
};

// Nothing for a refusal: the inputs got no answer.
std::optional<ShownAnswer> shownAnswer(const calc::LumpedLineOutcome& outcome);
ShownAnswer shownAnswer(const calc::ChainVerdict& verdict);

} // namespace ui
