// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// Tab 1: the longest cable to a group of sensors at its far end.

#include "calc/lumped_line.h"
#include "number_text/number_text.h"
#include "ui/conductor_actions.h"
#include "ui/error_reporting.h"
#include "ui/field_reading.h"
#include "ui/main_window.h"
#include "ui/tab_reports.h"
#include "ui/widgets/result_line.h"

#include <QComboBox>
#include <QLineEdit>

#include <optional>
#include <variant>

namespace ui {

// Turns the two sensor counts and the cable resistance into an answer, a report request or a
// choice of conductor. Reading comes first, in readLumpedEntry; acceptedLumpedEntry adds the
// refusals and their boxes, so Button1Click and chooseLumpedConductor turn down the same entries.
// Button1Click stores an answer in lumpedAnswer_ together with the texts it came from, and
// lumpedReportRequest hands both on beside the texts now in the fields.
std::variant<TForm1::LumpedEntry, number_text::NumberConversionError>
TForm1::readLumpedEntry() const {
    const NumberReading nEx = readNumber(ComboBox1->currentText());
    const NumberReading nXX = readNumber(ComboBox2->currentText());
    const NumberReading r = readResistance(Edit1->text());
    // The order of this list decides which error is returned when several texts are unreadable:
    // with ComboBox1 and Edit1 both wrong, the one from ComboBox1.
    for (const NumberReading* reading : {&nEx, &nXX, &r}) {
        if (const auto* error = std::get_if<number_text::NumberConversionError>(reading)) {
            return *error;
        }
    }
    return LumpedEntry{std::get<float>(nEx), std::get<float>(nXX), std::get<float>(r)};
}

std::optional<TForm1::LumpedEntry> TForm1::acceptedLumpedEntry() {
    // All three texts are read before anything is judged: an unreadable field is
    // reported even when no sensor is counted.
    const auto entry = readLumpedEntry();
    if (const auto* error = std::get_if<number_text::NumberConversionError>(&entry)) {
        showConversionError(this, *error);
        return std::nullopt;
    }
    const LumpedEntry read = std::get<LumpedEntry>(entry);
    // One kind of sensor is enough: counts of 0 and 3 pass, 0 and 0 are refused.
    if (read.nEx <= 0 && read.nXX <= 0) {
        InputErrorDialog(this);
        return std::nullopt;
    }
    return read;
}

LumpedInputs TForm1::lumpedInputs() const {
    return {ComboBox1->currentText(), ComboBox2->currentText(), Edit1->text()};
}

void TForm1::Button1Click() {
    // Taken just before the numbers are read from the same fields, so that the stored texts match
    // the stored answer.
    const LumpedInputs inputs = lumpedInputs();
    const std::optional<LumpedEntry> entry = acceptedLumpedEntry();
    if (!entry) {
        return;
    }
    const auto [nEx, nXX, r] = *entry;
    const calc::LumpedLineOutcome outcome = calc::LumpedLineCalculation(nEx, nXX, r, parameters_);
    const std::optional<ShownAnswer> shown = shownAnswer(outcome);
    // Returning here leaves lumpedAnswer_ and the result line with the previous answer.
    if (!shown) {
        InputErrorDialog(this);
        return;
    }
    lumpedAnswer_ = LumpedAnswer{inputs, outcome, nEx, nXX};
    Label7->show(shown->text, shown->answer);
}

ReportRequest TForm1::lumpedReportRequest() const {
    return reportRequest(lumpedAnswer_, lumpedInputs(), [this](const LumpedAnswer& answer) {
        return lumpedReport(answer, parameters_);
    });
}

void TForm1::chooseLumpedConductor() {
    const std::optional<LumpedEntry> entry = acceptedLumpedEntry();
    if (!entry) {
        return;
    }
    const auto [nEx, nXX, r] = *entry;
    conductor_choice::TabAnswers answers{conductor_choice::lumpedAnswerHeaders(),
                                         conductor_choice::lumpedAnswerer(nEx, nXX, parameters_),
                                         Edit1->text(), true};
    // A resistance «Рассчитать» refuses is refused here as well, before any row is shown.
    if (!answers.answerer(r, std::nullopt)) {
        InputErrorDialog(this);
        return;
    }
    // The answerer moves away with answers, so the trial call above has to come first.
    openConductorChoice(std::move(answers), Edit1, this);
}

} // namespace ui
