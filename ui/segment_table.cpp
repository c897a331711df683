// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "calc/chain_check.h"
#include "ui/condensed_font.h"
#include "ui/error_reporting.h"
#include "ui/main_window.h"
#include "ui/segment_length.h"
#include "ui/string_grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace ui {
namespace {

// Header and three segment rows, empty while no segment fills them.
constexpr int MinimumGridRows = 4;

} // namespace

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
    // Read now as the check will read it: text it cannot read throws the conversion
    // error, whose box names the text, and the table takes nothing the check would
    // refuse. Rows cannot be edited, so a bad one would have to be deleted back to.
    if (!isSegmentLength(length)) {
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
