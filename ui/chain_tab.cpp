// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "calc/chain_check.h"
#include "number_text/number_text.h"
#include "ui/error_reporting.h"
#include "ui/main_window.h"
#include "ui/overloaded.h"
#include "ui/result_line.h"
#include "ui/string_grid.h"

#include <QLabel>
#include <QLineEdit>

#include <stdexcept>
#include <variant>
#include <vector>

namespace ui {
namespace {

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

std::vector<calc::ChainSegment> TForm1::readChain() const {
    const int n = SegmentCount_;
    std::vector<calc::ChainSegment> chain(static_cast<std::size_t>(n));
    for (int k = n; k >= 1; --k) {
        // «Добавить» read every row already; one fails here only when the regional
        // format has changed since (a decimal comma become a point), and the user
        // must learn which of up to a hundred rows it is.
        try {
            chain[static_cast<std::size_t>(k - 1)].length =
                number_text::readSingle(StringGrid1->cell(1, k));
        } catch (const number_text::NumberConversionError& error) {
            throw error.inRow(k);
        }
    }
    for (int k = n; k >= 1; --k) {
        chain[static_cast<std::size_t>(k - 1)].type = classify(StringGrid1->cell(2, k));
    }
    return chain;
}

void TForm1::Button4Click() {
    if (SegmentCount_ <= 0) {
        InputErrorDialog(this);
        return;
    }

    // Everything is read before anything changes: the first unreadable text, from the
    // far end back, leaves the answer line as it was.
    const float r = number_text::readResistancePerMetre(Edit4->text());
    const std::vector<calc::ChainSegment> chain = readChain();

    std::visit(Overloaded{
                   [this, &chain](const calc::ChainVerdict& verdict) {
                       if (verdict.acceptable) {
                           Label12->show(QStringLiteral("Данный вариант подключения допустим"),
                                         Answer::WithinLimits);
                       } else {
                           Label12->show(
                               QStringLiteral("Недопустимый вариант подключения! Уменьшите "
                                              "длину кабеля или увеличьте его сечение."),
                               Answer::LimitBroken);
                       }
                       rememberChainAnswer(chain, verdict);
                   },
                   [this](calc::Refusal) { InputErrorDialog(this); },
               },
               calc::ChainLineCheck(chain, r, Parameters_));
}

} // namespace ui
