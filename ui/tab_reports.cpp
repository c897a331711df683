// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/tab_reports.h"

#include "number_text/number_text.h"
#include "ui/chain_working.h"
#include "ui/conductor_choice/conductor_report.h"
#include "ui/report/report_geometry.h"
#include "ui/tab_texts.h"
#include "ui/wiring_pictures.h"

#include <QLocale>

#include <cmath>
#include <variant>

namespace ui {
namespace {

// The drawings at three times the screen's density: sharp on paper at 120 mm wide.
constexpr qreal PrintDensity = 3;

// A power as the report shows it, in the user's regional format.
QString watts(float power) {
    return number_text::formatFigure(power, 2) + QStringLiteral(" Вт");
}

// What tab 1's answer was reckoned from: the group's power, and for a length the
// sensor voltage the search settled on and the current there, which the cable's drop
// (36 V less U, over both conductors at I) turns into the length.
QList<std::pair<QString, QString>> lumpedWorking(const calc::LumpedLineOutcome& outcome) {
    const QString power = QStringLiteral("Суммарная мощность сигнализаторов P");
    if (const auto* refused = std::get_if<calc::PowerLimitExceeded>(&outcome)) {
        return {{power, QStringLiteral("%1 (допустимо не более %2)")
                            .arg(watts(refused->totalPower), watts(calc::PowerMax))}};
    }
    const auto* length = std::get_if<calc::MaximumLength>(&outcome);
    if (length == nullptr) {
        return {};
    }
    return {
        {power, watts(length->totalPower)},
        {QStringLiteral("Напряжение на сигнализаторах U (подобрано так, чтобы ток не превышал "
                        "%1 А)")
             .arg(QLocale().toString(static_cast<double>(calc::CurrentMax))),
         number_text::formatFigure(length->sensorVoltage, 2) + QStringLiteral(" В")},
        {QStringLiteral("Ток I = P / U"),
         number_text::formatFigure(length->current, 3) + QStringLiteral(" А")},
    };
}

} // namespace

Report lumpedReport(const LumpedAnswer& answer, const calc::LineParameters& parameters) {
    Report report;
    report.title = QStringLiteral("Максимальная длина кабеля до группы сигнализаторов");
    report.question = QStringLiteral("Какой может быть наибольшая длина кабеля от блока питания "
                                     "до группы сигнализаторов на его конце?");
    report.keywords = {QStringLiteral("ЛУМ-7"), QStringLiteral("длина кабеля"),
                       QStringLiteral("сигнализаторы"), QStringLiteral("блок питания"),
                       QStringLiteral("падение напряжения")};
    report.picture = drawLumpedGroupPicture(PrintDensity);
    const LumpedInputs& inputs = answer.inputs;
    report.facts = {
        {tab_texts::exCount() + QLatin1Char(' ') + tab_texts::exCountSecondLine(), inputs.exCount},
        {tab_texts::xxCount(), inputs.xxCount},
        {tab_texts::resistance(),
         inputs.resistance + QLatin1Char(' ') + tab_texts::resistanceUnit()},
    };
    report.facts.append(lumpedWorking(answer.outcome));
    if (const std::optional<ShownAnswer> shown = shownAnswer(answer.outcome)) {
        report.answer = shown->text;
        report.limitBroken = shown->answer == Answer::LimitBroken;
    }
    report.tables.append(conductor_choice::lumpedConductorTable(answer.exCount, answer.xxCount,
                                                                inputs.resistance, parameters));
    return report;
}

Report chainReport(const ChainAnswer& answer, const calc::LineParameters& parameters) {
    const calc::ChainVerdict& verdict = answer.verdict;
    const QList<SegmentRow>& rows = answer.inputs.rows;
    Report report;
    report.title = QStringLiteral("Проверка линии с цепочкой сигнализаторов");
    report.question = QStringLiteral("Хватит ли блока питания на 36 В и 2 А для цепочки "
                                     "сигнализаторов на этой линии?");
    report.keywords = {QStringLiteral("ЛУМ-7"), QStringLiteral("цепочка сигнализаторов"),
                       QStringLiteral("проверка линии"), QStringLiteral("блок питания"),
                       QStringLiteral("падение напряжения")};
    report.picture = drawChainPicture(PrintDensity);
    const ChainWorking working = chainWorking(verdict, parameters);
    report.facts = {
        {tab_texts::resistance(),
         answer.inputs.resistance + QLatin1Char(' ') + tab_texts::resistanceUnit()},
        {QStringLiteral("Отрезков кабеля"), QString::number(rows.size())},
        {QStringLiteral("Напряжение, которое должен дать блок питания"),
         QStringLiteral("%1 В (блок питания даёт не более %2 В)")
             .arg(working.supplyVoltage,
                  QLocale().toString(static_cast<double>(parameters.SupplyVoltageMax)))},
        {QStringLiteral("Ток блока питания"),
         QStringLiteral("%1 А (не более %2 А)")
             .arg(working.supplyCurrent,
                  QLocale().toString(static_cast<double>(calc::CurrentMax)))},
    };
    const ShownAnswer shown = shownAnswer(verdict);
    report.answer = shown.text;
    report.limitBroken = shown.answer == Answer::LimitBroken;
    // Counted from the power unit, as the check, the window's table and the drawing
    // count; said in words as well, for a reader of the page alone.
    ReportTable& segments = report.tables.emplace_back();
    segments.caption = QStringLiteral("Отрезки и датчики по порядку от блока питания: "
                                      "отрезок № 1 начинается у блока питания.");
    const QStringList headers{QStringLiteral("№"), QStringLiteral("Длина отрезка, м"),
                              QStringLiteral("Тип датчика"), sensorVoltageHeader(),
                              segmentCurrentHeader()};
    for (qsizetype column = 0; column < headers.size(); ++column) {
        // The sensor's type is a name; the rest are figures.
        segments.columns.append(
            {headers[column], report_geometry::ColumnShares[std::size_t(column)], column != 2});
    }
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const ChainWorking::Segment& figures = working.segments.at(k);
        segments.rows.append({QString::number(k + 1), rows[k].length, rows[k].type,
                              figures.sensorVoltage, figures.segmentCurrent});
    }
    report.tables.append(
        conductor_choice::chainConductorTable(answer.chain, answer.inputs.resistance, parameters));
    return report;
}

} // namespace ui
