// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// Tab 2: a chain of segments, built row by row, and its check.

#include "calc/chain_check.h"
#include "number_text/number_text.h"
#include "ui/chain_working.h"
#include "ui/conductor_actions.h"
#include "ui/error_reporting.h"
#include "ui/field_reading.h"
#include "ui/main_window.h"
#include "ui/overloaded.h"
#include "ui/segment_length.h"
#include "ui/segment_table_undo.h"
#include "ui/tab_reports.h"
#include "ui/widgets/condensed_font.h"
#include "ui/widgets/result_line.h"
#include "ui/widgets/string_grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <stdexcept>
#include <variant>
#include <vector>

namespace ui {
namespace {

// Header and three segment rows, empty while no segment fills them.
constexpr int MinimumGridRows = 4;

calc::SensorType classify(const QString& typeName) {
    const std::optional<calc::SensorType> type = calc::sensorTypeFromName(typeName.toStdString());
    if (!type) {
        // Rows are written only from the type list, so this is a fault of the program.
        throw std::logic_error("unknown sensor type in the segment table: " +
                               typeName.toStdString());
    }
    return *type;
}

} // namespace

std::variant<std::vector<calc::ChainSegment>, number_text::NumberConversionError>
TForm1::readChain() const {
    const int n = SegmentCount_;
    std::vector<calc::ChainSegment> chain(static_cast<std::size_t>(n));
    for (int k = n; k >= 1; --k) {
        // «Добавить» read every row already; one fails here only when the regional
        // format has changed since (a decimal comma become a point), and the user
        // must learn which of up to a hundred rows it is.
        const NumberReading length = readNumber(StringGrid1->cell(1, k));
        if (const auto* error = std::get_if<number_text::NumberConversionError>(&length)) {
            return error->inRow(k);
        }
        chain[static_cast<std::size_t>(k - 1)].length = std::get<float>(length);
    }
    for (int k = n; k >= 1; --k) {
        chain[static_cast<std::size_t>(k - 1)].type = classify(StringGrid1->cell(2, k));
    }
    return chain;
}

QList<SegmentRow> TForm1::tableRows() const {
    QList<SegmentRow> rows;
    for (int k = 1; k <= SegmentCount_; ++k) {
        rows.append({StringGrid1->cell(1, k), StringGrid1->cell(2, k)});
    }
    return rows;
}

ChainInputs TForm1::chainInputs() const {
    return {Edit4->text(), tableRows()};
}

void TForm1::Button4Click() {
    if (SegmentCount_ <= 0) {
        InputErrorDialog(this);
        return;
    }

    // Everything is read before anything changes: the first unreadable text, from the
    // far end back, leaves the answer line as it was.
    const ChainInputs inputs = chainInputs();
    const NumberReading r = readResistance(Edit4->text());
    if (const auto* error = std::get_if<number_text::NumberConversionError>(&r)) {
        showConversionError(this, *error);
        return;
    }
    const auto chain = readChain();
    if (const auto* error = std::get_if<number_text::NumberConversionError>(&chain)) {
        showConversionError(this, *error);
        return;
    }

    std::visit(Overloaded{
                   [this, &inputs, &chain](const calc::ChainVerdict& verdict) {
                       chainAnswer_ = ChainAnswer{inputs, verdict,
                                                  std::get<std::vector<calc::ChainSegment>>(chain)};
                       const ShownAnswer shown = shownAnswer(verdict);
                       Label12->show(shown.text, shown.answer);
                   },
                   [this](calc::Refusal) { InputErrorDialog(this); },
               },
               calc::ChainLineCheck(std::get<std::vector<calc::ChainSegment>>(chain),
                                    std::get<float>(r), parameters_));
}

ReportRequest TForm1::chainReportRequest() const {
    return reportRequest(chainAnswer_, chainInputs(), [this](const ChainAnswer& answer) {
        return chainReport(answer, parameters_);
    });
}

std::optional<QList<QStringList>> TForm1::chainWorkingToCopy() const {
    if (!answersInputs(chainAnswer_, chainInputs())) {
        return std::nullopt;
    }
    return chainWorkingLines(*chainAnswer_, parameters_);
}

void TForm1::chooseChainConductor() {
    if (SegmentCount_ <= 0) {
        InputErrorDialog(this);
        return;
    }
    const NumberReading r = readResistance(Edit4->text());
    if (const auto* error = std::get_if<number_text::NumberConversionError>(&r)) {
        showConversionError(this, *error);
        return;
    }
    auto chain = readChain();
    if (const auto* error = std::get_if<number_text::NumberConversionError>(&chain)) {
        showConversionError(this, *error);
        return;
    }
    conductor_choice::TabAnswers answers{
        conductor_choice::chainAnswerHeaders(),
        conductor_choice::chainAnswerer(std::get<std::vector<calc::ChainSegment>>(std::move(chain)),
                                        parameters_),
        Edit4->text(), false};
    if (!answers.answerer(std::get<float>(r), std::nullopt)) {
        InputErrorDialog(this);
        return;
    }
    openConductorChoice(std::move(answers), Edit4, this);
}

void TForm1::showNextSegmentPrompt() {
    const QString prompt = QStringLiteral("L%1=").arg(SegmentCount_ + 1);
    // "L100=" and "L101=" are set narrower so that they end before the field they name.
    const int room = Edit2->x() - Label8->x() - 2;
    Label8->setFont(condensedToFit(Label8->parentWidget()->font(), prompt, room));
    Label8->setText(prompt);
    Label8->adjustSize();
}

void TForm1::Button2Click() {
    const QString length = Edit2->text();
    if (length.isEmpty() || SegmentCount_ >= calc::MaxSegments) {
        InputErrorDialog(this);
        return;
    }
    if (length.size() > LongestLengthText) {
        InputErrorDialog(this, QStringLiteral("Длина отрезка слишком длинная (знаков: %1, а в ней "
                                              "не больше %2).")
                                   .arg(QLocale().toString(static_cast<qlonglong>(length.size())))
                                   .arg(LongestLengthText));
        return;
    }
    // Read now as the check will read it: the table takes nothing the check would
    // refuse, since rows cannot be edited and a bad one would have to be deleted back to.
    // Text it cannot read gets the conversion error, whose box names the text.
    const SegmentLengthReading reading = readSegmentLength(length);
    if (const auto* error = std::get_if<number_text::NumberConversionError>(&reading)) {
        showConversionError(this, *error);
        return;
    }
    if (std::holds_alternative<NegativeLength>(reading)) {
        InputErrorDialog(this, QStringLiteral("Длина отрезка не может быть меньше нуля."));
        return;
    }
    appendSegment(length, ComboBox5->currentText());
    StringGrid1->selectGridRow(SegmentCount_);
    showNextSegmentPrompt();
}

void TForm1::appendSegment(const QString& length, const QString& type) {
    const int n = ++SegmentCount_;
    if (n + 1 > MinimumGridRows) {
        StringGrid1->setGridRowCount(n + 1);
    }
    // The length goes in as typed, and the check reads it from there.
    StringGrid1->setCell(0, n, QString::number(n));
    StringGrid1->fitCellText(0, n); // "100" in the narrow number column
    StringGrid1->setCell(1, n, length);
    StringGrid1->setCell(2, n, type);
}

void TForm1::appendPastedSegments(const QList<PastedSegment>& segments) {
    segmentUndo_->recordPaste([this, &segments] {
        for (const PastedSegment& segment : segments) {
            appendSegment(segment.length, segment.type);
        }
        StringGrid1->selectGridRow(SegmentCount_);
        showNextSegmentPrompt();
    });
}

void TForm1::replaceSegments(const QList<SegmentRow>& rows) {
    // Emptied as a fresh window has the table: its three empty rows hold no cells,
    // none is current or selected, and it shows from the top.
    SegmentCount_ = 0;
    StringGrid1->setGridRowCount(MinimumGridRows);
    StringGrid1->clearContents();
    for (const SegmentRow& row : rows) {
        appendSegment(row.length, row.type);
    }
    if (SegmentCount_ > 0) {
        StringGrid1->selectGridRow(SegmentCount_);
    }
    showNextSegmentPrompt();
}

void TForm1::Button3Click() {
    // Always the last segment, whichever row is selected: the chain is cut back from
    // its far end.
    if (SegmentCount_ < 1) {
        return;
    }
    const int n = --SegmentCount_;
    if (n + 1 >= MinimumGridRows) {
        StringGrid1->setGridRowCount(n + 1);
    } else {
        for (int column = 0; column < StringGrid1->columnCount(); ++column) {
            StringGrid1->setCell(column, n + 1, QString());
        }
    }
    if (n > 0) {
        StringGrid1->selectGridRow(n);
    }
    showNextSegmentPrompt();
}

} // namespace ui
