// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// A chain's working, from the check's last pass: the voltage at each sensor, the
// current in each segment and what the power unit must give. Written once, so that
// the report prints it and the segment table copies it in the very same figures.

#include "calc/chain_check.h"
#include "calc/line_parameters.h"
#include "ui/tab_answers.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ui {

// The working's figures as text in the user's regional format, digit groups and all.
struct ChainWorking {
    struct Segment {
        QString sensorVoltage;  // V at the sensor at the segment's end
        QString segmentCurrent; // A in the segment
    };
    QList<Segment> segments; // from the power unit on
    QString supplyVoltage;   // V the power unit must give, decided against its limit
    QString supplyCurrent;   // A it delivers
};

ChainWorking chainWorking(const calc::ChainVerdict& verdict,
                          const calc::LineParameters& parameters);

// The headings of the working's two columns, units after the comma.
QString sensorVoltageHeader();
QString segmentCurrentHeader();

// The header of the table copied with its working: the table's own, then those two.
QStringList chainWorkingHeader();

// The first cell of the working copy's last line, over the power unit's voltage and
// current in the columns of the sensors' and the segments'.
QString supplyLineLabel();

// The segment table as «Копировать с расчётом» copies it: the table's own header and
// rows (number, length, type) with the working's two columns, and a last line for the
// power unit. The cells hold what the report prints.
QList<QStringList> chainWorkingLines(const ChainAnswer& answer,
                                     const calc::LineParameters& parameters);

} // namespace ui
