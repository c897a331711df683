// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/conductor_choice/conductor_report.h"

#include "ui/conductor_choice/conductor_table_model.h"
#include "ui/report/report_geometry.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <utility>

namespace ui::conductor_choice {
namespace {

namespace geometry = report_geometry;

// The class and the temperature as a reader of the page needs them named.
QString choiceText(const Choice& choice) {
    const QString conductors = choice.conductorClass == calc::ConductorClass::Rigid
                                   ? QStringLiteral("классов 1 и 2 (однопроволочные и "
                                                    "многопроволочные)")
                                   : QStringLiteral("классов 5 и 6 (гибкие)");
    const double celsius =
        choice.celsius ? double(*choice.celsius) : double(calc::ReferenceTemperature);
    return QStringLiteral("медные жилы %1 при %2 °C").arg(conductors, QLocale().toString(celsius));
}

// What the rows come to, as the dialog sums them up under its table.
QString conclusion(const QList<Row>& rows, bool asksLength) {
    if (rows.first().beyondEveryCable) {
        return QStringLiteral("Допустимая мощность превышена: никакое сечение не поможет. "
                              "Уменьшите количество сигнализаторов.");
    }
    const auto marked =
        std::find_if(rows.begin(), rows.end(), [](const Row& row) { return row.thinnestPassing; });
    if (marked != rows.end()) {
        return QStringLiteral("Самое тонкое подходящее сечение: %1 мм².").arg(marked->crossSection);
    }
    if (asksLength) {
        // The report knows no length the cable must reach: the reader compares.
        return QStringLiteral("Подходит сечение, у которого Lmax не меньше длины кабеля в "
                              "установке.");
    }
    return QStringLiteral("Ни одно сечение этого класса не подходит.");
}

// The shares of the text width come from the report's geometry; a column holds figures
// but for the verdict, which is a word.
template <std::size_t N>
ReportTable table(const Answerer& answerer, const QStringList& answerHeaders,
                  const std::array<double, N>& shares, const std::array<bool, N>& figures,
                  const QString& ownResistance, bool asksLength) {
    // The choice the dialog opens on: the first class and 20 °C, with no length yet.
    // It keeps none from one opening to the next, so this is the one every user sees.
    const Choice choice{};
    // The rows and their texts through the dialog's own model.
    ConductorTableModel model(answerHeaders);
    model.setRows(conductorRows(answerer, ownResistance, choice));
    const QList<Row>& rows = model.rows();
    ReportTable section;
    // One line: a chain of the most segments still takes two pages with it.
    section.caption = QStringLiteral("Подбор сечения: %1").arg(choiceText(choice));
    const QStringList headers = model.headers();
    for (std::size_t column = 0; column < N; ++column) {
        section.columns.append({headers.value(qsizetype(column)), shares[column], figures[column]});
    }
    for (int row = 0; row < model.rowCount(); ++row) {
        section.rows.append(model.cells(row));
    }
    section.conclusion = conclusion(rows, asksLength);
    return section;
}

} // namespace

ReportTable lumpedConductorTable(float nEx, float nXX, const QString& ownResistance,
                                 const calc::LineParameters& parameters) {
    return table(lumpedAnswerer(nEx, nXX, parameters), lumpedAnswerHeaders(),
                 geometry::LumpedConductorShares, {true, true, true}, ownResistance, true);
}

ReportTable chainConductorTable(std::vector<calc::ChainSegment> chain, const QString& ownResistance,
                                const calc::LineParameters& parameters) {
    return table(chainAnswerer(std::move(chain), parameters), chainAnswerHeaders(),
                 geometry::ChainConductorShares, {true, true, false, true, true}, ownResistance,
                 false);
}

} // namespace ui::conductor_choice
