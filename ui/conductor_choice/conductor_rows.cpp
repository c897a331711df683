// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/conductor_choice/conductor_rows.h"

#include "calc/lumped_line.h"
#include "number_text/number_text.h"
#include "ui/overloaded.h"

#include <cmath>
#include <utility>
#include <variant>

namespace ui::conductor_choice {
namespace {

// A resistance or a cross-section is typed without digit groups: the field reads none.
QLocale ungrouped(QLocale locale) {
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// A whole number of 10^-places units, with no more decimals than it needs: 36000
// thousandths is "36", 7410 is "7,41".
QString shortestDecimal(long long units, int places, const QLocale& locale) {
    int decimals = places;
    long long scale = 1;
    for (int i = 0; i < places; ++i) {
        scale *= 10;
    }
    for (long long rest = units; decimals > 0 && rest % 10 == 0; rest /= 10) {
        --decimals;
    }
    return ungrouped(locale).toString(static_cast<double>(units) / static_cast<double>(scale), 'f',
                                      decimals);
}

} // namespace

Answerer lumpedAnswerer(float nEx, float nXX, const calc::LineParameters& parameters) {
    return [nEx, nXX, parameters](float r,
                                  std::optional<float> neededLength) -> std::optional<Answer> {
        return std::visit(
            Overloaded{
                [neededLength](const calc::MaximumLength& length) -> std::optional<Answer> {
                    // The figure of the result line, with its unit.
                    return Answer{{number_text::formatLength(length.metres) + QStringLiteral(" м")},
                                  neededLength && length.metres >= *neededLength};
                },
                [](calc::PowerLimitExceeded) -> std::optional<Answer> {
                    // No cable helps: the sensors draw more than the unit gives.
                    return Answer{{QStringLiteral("мощность превышена")}, false, true};
                },
                [](calc::Refusal) -> std::optional<Answer> { return std::nullopt; },
            },
            calc::LumpedLineCalculation(nEx, nXX, r, parameters));
    };
}

QStringList lumpedAnswerHeaders() {
    return {QStringLiteral("Lmax")};
}

Answerer chainAnswerer(std::vector<calc::ChainSegment> chain,
                       const calc::LineParameters& parameters) {
    return [chain = std::move(chain), parameters](float r,
                                                  std::optional<float>) -> std::optional<Answer> {
        return std::visit(
            Overloaded{
                [&parameters](const calc::ChainVerdict& verdict) -> std::optional<Answer> {
                    return Answer{{verdict.acceptable ? QStringLiteral("допустим")
                                                      : QStringLiteral("недопустим"),
                                   number_text::formatVoltsAgainst(verdict.supplyVoltage,
                                                                   parameters.SupplyVoltageMax),
                                   number_text::formatFigure(verdict.totalCurrent, 3)},
                                  verdict.acceptable};
                },
                [](calc::Refusal) -> std::optional<Answer> { return std::nullopt; },
            },
            calc::ChainLineCheck(chain, r, parameters));
    };
}

QStringList chainAnswerHeaders() {
    return {QStringLiteral("Вариант подключения"), QStringLiteral("Напряжение блока, В"),
            QStringLiteral("Ток, А")};
}

QString crossSectionText(const calc::Conductor& conductor, const QLocale& locale) {
    return shortestDecimal(conductor.crossSectionHundredths, 2, locale);
}

QString resistanceText(const calc::Conductor& conductor, std::optional<float> celsius,
                       const QLocale& locale) {
    if (!celsius || *celsius == static_cast<float>(calc::ReferenceTemperature)) {
        return shortestDecimal(conductor.milliohmsPerKmAt20C, 3, locale);
    }
    // Three decimals, a milliohm per kilometre: finer than any limit the standard
    // states (1,15 for 16 mm²), so the rounding moves no length by more than 0,05 %,
    // and the text still fits the resistance field whole.
    const long long milliohms =
        std::llround(calc::ohmsPerKmAt(conductor, static_cast<calc::Extended>(*celsius)) * 1000.0L);
    return ungrouped(locale).toString(static_cast<double>(milliohms) / 1000.0, 'f', 3);
}

QString ownCableName() {
    return QStringLiteral("ваш кабель");
}

QList<Row> conductorRows(const Answerer& answerer, const QString& ownResistance,
                         const Choice& choice) {
    // The locale the field's text is read in.
    const QLocale locale;
    const auto row = [&](QString crossSection, QString resistance, bool own) {
        // Read back exactly as the resistance field is read, so that the figure is the
        // one the window would show with this text in the field.
        const float r = number_text::readResistancePerMetre(resistance);
        const std::optional<Answer> answer = answerer(r, choice.neededLength);
        Row out{std::move(crossSection), std::move(resistance), {}, own, false, false, false};
        if (answer) {
            out.answer = answer->cells;
            out.passes = answer->passes;
            out.beyondEveryCable = answer->beyondEveryCable;
        } else {
            out.answer << QStringLiteral("не рассчитывается");
        }
        return out;
    };
    QList<Row> rows{row(ownCableName(), ownResistance, true)};
    bool marked = false;
    for (const calc::Conductor& conductor : calc::conductorsOf(choice.conductorClass)) {
        Row next = row(crossSectionText(conductor, locale),
                       resistanceText(conductor, choice.celsius, locale), false);
        if (next.passes && !marked) {
            next.thinnestPassing = true;
            marked = true;
        }
        rows << next;
    }
    return rows;
}

} // namespace ui::conductor_choice
