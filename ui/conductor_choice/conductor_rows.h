// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The rows of the conductor choice: for every standard conductor of a class, the
// resistance as the user would type it and what the tab would answer with it typed
// into its resistance field, figure for figure as the window shows it. The user's own
// resistance heads the list for comparison.

#include "calc/chain_check.h"
#include "calc/conductors.h"
#include "calc/line_parameters.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace ui::conductor_choice {

// What a tab answers for one cable: the cells after the resistance, and whether the
// cable will do.
struct Answer {
    QStringList cells;
    bool passes = false;
    // No cable of any cross-section would do: the sensors draw more than the unit gives.
    bool beyondEveryCable = false;
};

// A tab's answer for a resistance r in ohms per metre, as read from its text; nullopt
// where the calculation refuses the cable and the window would show the input-error
// box. The length is the one the user needs, where the tab asks for it.
using Answerer = std::function<std::optional<Answer>(float r, std::optional<float> neededLength)>;

// Tab 1: the longest cable (or the power-limit verdict) for the counted sensors; a
// conductor passes when its longest cable reaches the length needed.
Answerer lumpedAnswerer(float nEx, float nXX, const calc::LineParameters& parameters);
QStringList lumpedAnswerHeaders();

// Tab 2: the verdict, the voltage the power unit must give, and the current it gives.
Answerer chainAnswerer(std::vector<calc::ChainSegment> chain,
                       const calc::LineParameters& parameters);
QStringList chainAnswerHeaders();

// The temperature of the conductors: nullopt is the standard's own 20 °C, whose
// limits are shown as the standard states them.
struct Choice {
    calc::ConductorClass conductorClass = calc::ConductorClass::Rigid;
    std::optional<float> celsius;
    std::optional<float> neededLength;
};

struct Row {
    QString crossSection; // mm², or the words for the user's own cable
    QString resistance;   // Ω/km, the text the resistance field takes
    QStringList answer;
    bool own = false;
    bool passes = false;
    bool thinnestPassing = false;
    bool beyondEveryCable = false;
};

// The conductor's nominal cross-section in mm², in the locale's digits.
QString crossSectionText(const calc::Conductor& conductor, const QLocale& locale);
// Its resistance in Ω/km as typed into the field: at 20 °C the standard's figure exactly,
// elsewhere to three decimals.
QString resistanceText(const calc::Conductor& conductor, std::optional<float> celsius,
                       const QLocale& locale);

// The user's row first, with the text as the field holds it, then the class's
// conductors thinnest first; the thinnest that passes is marked. Every resistance
// text is read back as the field's text is read. Throws what the reading throws.
QList<Row> conductorRows(const Answerer& answerer, const QString& ownResistance,
                         const Choice& choice);

// The words of the first column for the user's own cable.
QString ownCableName();

} // namespace ui::conductor_choice
