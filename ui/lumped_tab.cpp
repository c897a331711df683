// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "calc/lumped_line.h"
#include "number_text/number_text.h"
#include "ui/error_reporting.h"
#include "ui/main_window.h"
#include "ui/overloaded.h"
#include "ui/result_line.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <variant>

namespace ui {

TForm1::LumpedEntry TForm1::readLumpedEntry() const {
    LumpedEntry entry;
    entry.nEx = number_text::readSingle(ComboBox1->currentText());
    entry.nXX = number_text::readSingle(ComboBox2->currentText());
    entry.r = number_text::readResistancePerMetre(Edit1->text());
    return entry;
}

void TForm1::Button1Click() {
    // All three texts are read before anything is judged: an unreadable field is
    // reported even when no sensor is counted.
    const auto [nEx, nXX, r] = readLumpedEntry();

    if (nEx <= 0 && nXX <= 0) {
        InputErrorDialog(this);
        return;
    }
    const calc::LumpedLineOutcome outcome = calc::LumpedLineCalculation(nEx, nXX, r, Parameters_);
    std::visit(Overloaded{
                   [this, &outcome](const calc::MaximumLength& length) {
                       Label7->show(QStringLiteral("Максимальная длина кабеля (Lmax) составит  ") +
                                        number_text::formatLength(length.metres) +
                                        QStringLiteral(" м"),
                                    Answer::WithinLimits);
                       rememberLumpedAnswer(outcome);
                   },
                   [this, &outcome](calc::PowerLimitExceeded) {
                       Label7->show(QStringLiteral("Допустимая мощность превышена! Уменьшите "
                                                   "количество сигнализаторов или увеличьте "
                                                   "сечение кабеля"),
                                    Answer::LimitBroken);
                       rememberLumpedAnswer(outcome);
                   },
                   [this](calc::Refusal) { InputErrorDialog(this); },
               },
               outcome);
}

} // namespace ui
