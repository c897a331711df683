// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// A tab's «Сохранить расчёт (PDF)…»: Ctrl+S where the tab is shown, and an action of
// its result line. A report needs an answer, and inputs that still are those the
// answer was computed from; otherwise the box says which is missing.

#include "ui/report/report.h"
#include "ui/tab_answers.h"

#include <QObject>

#include <functional>
#include <optional>
#include <variant>

class QPushButton;

namespace ui {

class ResultLine;

struct NoAnswerYet {};
struct InputsChangedSinceAnswer {};
// The report of the answer on the screen, or why there is none to save.
using ReportRequest = std::variant<Report, NoAnswerYet, InputsChangedSinceAnswer>;

// A tab's report request from its kept answer and its inputs as they stand now: the
// report is written by `write` only while the inputs are those the answer was
// computed from.
template <typename Kept, typename Inputs, typename Write>
ReportRequest reportRequest(const std::optional<Kept>& answer, const Inputs& now, Write write) {
    if (!answer) {
        return NoAnswerYet{};
    }
    if (!answersInputs(answer, now)) {
        return InputsChangedSinceAnswer{};
    }
    return write(*answer);
}

class ReportAction : public QObject {
public:
    // The action is the line's, named `name`; `calculate` is the tab's «Рассчитать», which
    // the refusals tell the user to press; the saved file is named after `baseName`.
    ReportAction(ResultLine* line, const char* name, const QPushButton* calculate, QString baseName,
                 std::function<ReportRequest()> request);

private:
    void save();

    ResultLine* line_;
    const QPushButton* calculate_;
    QString baseName_;
    std::function<ReportRequest()> request_;
};

} // namespace ui
