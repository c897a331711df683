// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/tab_answers.h"

#include "number_text/number_text.h"
#include "ui/overloaded.h"

#include <variant>

namespace ui {

// Each lambda spells out its return type because std::visit needs the same one from all of them,
// and a bare ShownAnswer or nullopt would differ. An empty result makes lumpedReport leave the
// report's answer and limitBroken untouched.
std::optional<ShownAnswer> shownAnswer(const calc::LumpedLineOutcome& outcome) {
    return std::visit(
        Overloaded{
            [](const calc::MaximumLength& length) -> std::optional<ShownAnswer> {
                return ShownAnswer{QStringLiteral("Максимальная длина кабеля (Lmax) составит  ") +
                                       number_text::formatLength(length.metres) +
                                       QStringLiteral(" м"),
                                   Answer::WithinLimits};
            },
            [](calc::PowerLimitExceeded) -> std::optional<ShownAnswer> {
                return ShownAnswer{QStringLiteral("Допустимая мощность превышена! Уменьшите "
                                                  "количество сигнализаторов или увеличьте "
                                                  "сечение кабеля"),
                                   Answer::LimitBroken};
            },
            [](calc::Refusal) -> std::optional<ShownAnswer> { return std::nullopt; },
        },
        outcome);
}

// A verdict is either acceptable or not, so this overload has no empty case and chainReport uses
// the result unchecked. The Answer value, not the wording, is what sets the report's limitBroken.
ShownAnswer shownAnswer(const calc::ChainVerdict& verdict) {
    if (verdict.acceptable) {
        return {QStringLiteral("Данный вариант подключения допустим"), Answer::WithinLimits};
    }
    return {QStringLiteral("Недопустимый вариант подключения! Уменьшите длину кабеля или "
                           "увеличьте его сечение."),
            Answer::LimitBroken};
}

} // namespace ui
