// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/chain_working.h"

#include "number_text/number_text.h"
#include "ui/tab_texts.h"

#include <cstddef>

namespace ui {

// The loop runs over sensorVoltages and reads segmentCurrents at the same index, so the verdict
// must hold a current for each voltage.
ChainWorking chainWorking(const calc::ChainVerdict& verdict,
                          const calc::LineParameters& parameters) {
    ChainWorking working;
    for (std::size_t k = 0; k < verdict.sensorVoltages.size(); ++k) {
        working.segments.append({number_text::formatFigure(verdict.sensorVoltages[k], 2),
                                 number_text::formatFigure(verdict.segmentCurrents[k], 3)});
    }
    // The limit goes along with this voltage, whereas the sensor voltages above take a fixed two
    // decimals.
    working.supplyVoltage =
        number_text::formatVoltsAgainst(verdict.supplyVoltage, parameters.SupplyVoltageMax);
    working.supplyCurrent = number_text::formatFigure(verdict.totalCurrent, 3);
    return working;
}

QString sensorVoltageHeader() {
    return QStringLiteral("Напряжение на датчике, В");
}

QString segmentCurrentHeader() {
    return QStringLiteral("Ток в отрезке, А");
}

// The order of the two headings must match the cells chainWorkingLines writes: voltage, then
// current.
QStringList chainWorkingHeader() {
    return tab_texts::segmentTableHeader() << sensorVoltageHeader() << segmentCurrentHeader();
}

QString supplyLineLabel() {
    return QStringLiteral("Блок питания должен дать");
}

// Rows and figures are walked in step, so the answer's inputs and verdict must come from the same
// check; a row without a figure would run past the end of working.segments.
QList<QStringList> chainWorkingLines(const ChainAnswer& answer,
                                     const calc::LineParameters& parameters) {
    const ChainWorking working = chainWorking(answer.verdict, parameters);
    const QList<SegmentRow>& rows = answer.inputs.rows;
    QList<QStringList> lines{chainWorkingHeader()};
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const ChainWorking::Segment& segment = working.segments.at(k);
        lines.append({QString::number(k + 1), rows[k].length, rows[k].type, segment.sensorVoltage,
                      segment.segmentCurrent});
    }
    // Two empty cells stand in for length and type, keeping the line five cells wide like the
    // rows; the figures so land in columns 3 and 4.
    lines.append(
        {supplyLineLabel(), QString(), QString(), working.supplyVoltage, working.supplyCurrent});
    return lines;
}

} // namespace ui
