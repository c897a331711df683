// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// What each tab's report says, taken when its answer is shown.

#include "number_text/number_text.h"
#include "ui/conductor_choice/conductor_report.h"
#include "ui/main_window.h"
#include "ui/report_geometry.h"
#include "ui/string_grid.h"
#include "ui/wiring_pictures.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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

void TForm1::rememberLumpedAnswer(const calc::LumpedLineOutcome& outcome) {
    Report report;
    report.title = QStringLiteral("Максимальная длина кабеля до группы сигнализаторов");
    report.question = QStringLiteral("Какой может быть наибольшая длина кабеля от блока питания "
                                     "до группы сигнализаторов на его конце?");
    report.keywords = {QStringLiteral("ЛУМ-7"), QStringLiteral("длина кабеля"),
                       QStringLiteral("сигнализаторы"), QStringLiteral("блок питания"),
                       QStringLiteral("падение напряжения")};
    report.picture = drawLumpedGroupPicture(PrintDensity);
    report.facts = {
        {Label1->text() + QLatin1Char(' ') + Label3->text(), ComboBox1->currentText()},
        {Label2->text(), ComboBox2->currentText()},
        {Label5->text(), Edit1->text() + QLatin1Char(' ') + Label6->text()},
    };
    report.facts.append(lumpedWorking(outcome));
    report.answer = Label7->text();
    report.limitBroken = std::holds_alternative<calc::PowerLimitExceeded>(outcome);
    LumpedAnswer_ =
        AnsweredReport{lumpedInputs(), std::move(report),
                       [entry = readLumpedEntry(), own = Edit1->text(), parameters = Parameters_] {
                           return QList<ReportTable>{conductor_choice::lumpedConductorTable(
                               entry.nEx, entry.nXX, own, parameters)};
                       }};
}

void TForm1::rememberChainAnswer(const std::vector<calc::ChainSegment>& chain,
                                 const calc::ChainVerdict& verdict) {
    Report report;
    report.title = QStringLiteral("Проверка линии с цепочкой сигнализаторов");
    report.question = QStringLiteral("Хватит ли блока питания на 36 В и 2 А для цепочки "
                                     "сигнализаторов на этой линии?");
    report.keywords = {QStringLiteral("ЛУМ-7"), QStringLiteral("цепочка сигнализаторов"),
                       QStringLiteral("проверка линии"), QStringLiteral("блок питания"),
                       QStringLiteral("падение напряжения")};
    report.picture = drawChainPicture(PrintDensity);
    report.facts = {
        {Label10->text(), Edit4->text() + QStringLiteral(" Ом/км")},
        {QStringLiteral("Отрезков кабеля"), QString::number(chain.size())},
        {QStringLiteral("Напряжение, которое должен дать блок питания"),
         QStringLiteral("%1 В (блок питания даёт не более %2 В)")
             .arg(number_text::formatVoltsAgainst(verdict.supplyVoltage,
                                                  Parameters_.SupplyVoltageMax),
                  QLocale().toString(static_cast<double>(Parameters_.SupplyVoltageMax)))},
        {QStringLiteral("Ток блока питания"),
         QStringLiteral("%1 А (не более %2 А)")
             .arg(number_text::formatFigure(verdict.totalCurrent, 3),
                  QLocale().toString(static_cast<double>(calc::CurrentMax)))},
    };
    report.answer = Label12->text();
    report.limitBroken = !verdict.acceptable;
    // Counted from the power unit, as the check, the window's table and the drawing
    // count; said in words as well, for a reader of the page alone.
    ReportTable& segments = report.tables.emplace_back();
    segments.caption = QStringLiteral("Отрезки и датчики по порядку от блока питания: "
                                      "отрезок № 1 начинается у блока питания.");
    const QStringList headers{
        QStringLiteral("№"), QStringLiteral("Длина отрезка, м"), QStringLiteral("Тип датчика"),
        QStringLiteral("Напряжение на датчике, В"), QStringLiteral("Ток в отрезке, А")};
    for (qsizetype column = 0; column < headers.size(); ++column) {
        // The sensor's type is a name; the rest are figures.
        segments.columns.append(
            {headers[column], report_geometry::ColumnShares[std::size_t(column)], column != 2});
    }
    for (std::size_t k = 0; k < chain.size(); ++k) {
        const int row = static_cast<int>(k) + 1;
        segments.rows.append({QString::number(row), StringGrid1->cell(1, row),
                              StringGrid1->cell(2, row),
                              number_text::formatFigure(verdict.sensorVoltages[k], 2),
                              number_text::formatFigure(verdict.segmentCurrents[k], 3)});
    }
    ChainAnswer_ = AnsweredReport{
        chainInputs(), std::move(report), [chain, own = Edit4->text(), parameters = Parameters_] {
            return QList<ReportTable>{
                conductor_choice::chainConductorTable(chain, own, parameters)};
        }};
}

} // namespace ui
