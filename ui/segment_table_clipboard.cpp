// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "calc/chain_check.h"
#include "ui/error_reporting.h"
#include "ui/html_table.h"
#include "ui/main_window.h"
#include "ui/overloaded.h"
#include "ui/segment_clipboard.h"
#include "ui/string_grid.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>

#include <algorithm>
#include <variant>

namespace ui {
namespace {

QStringList gridRow(const StringGrid* grid, int row) {
    QStringList cells;
    for (int column = 0; column < grid->columnCount(); ++column) {
        cells << grid->cell(column, row);
    }
    return cells;
}

} // namespace

void TForm1::setUpSegmentClipboard() {
    // The shortcuts are the table's while it has the focus; the item view's own copy
    // key would copy the current cell alone.
    auto* copy = new QAction(QStringLiteral("Копировать"), StringGrid1);
    copy->setObjectName(QStringLiteral("copySegments"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    auto* paste = new QAction(QStringLiteral("Вставить строки"), StringGrid1);
    paste->setObjectName(QStringLiteral("pasteSegments"));
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    for (QAction* action : {copy, paste}) {
        action->setShortcutVisibleInContextMenu(true);
    }
    StringGrid1->addActions({copy, paste});
    StringGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    StringGrid1->setToolTip(QStringLiteral(
        "Ctrl+C — копировать выделенные строки (все, если не выделено ни одной); "
        "Ctrl+V — добавить строки из буфера обмена: длина, тип датчика через табуляцию"));
    connect(copy, &QAction::triggered, this,
            [this] { reportFailures(this, [this] { copySegments(); }); });
    connect(paste, &QAction::triggered, this,
            [this] { reportFailures(this, [this] { pasteSegments(); }); });
}

void TForm1::copySegments() {
    QList<int> rows;
    for (const QModelIndex& index : StringGrid1->selectionModel()->selectedRows()) {
        // Grid rows count from the header; the empty rows of a short table are no
        // segments.
        if (index.row() + 1 <= SegmentCount_) {
            rows << index.row() + 1;
        }
    }
    if (rows.isEmpty()) {
        for (int row = 1; row <= SegmentCount_; ++row) {
            rows << row;
        }
    }
    std::sort(rows.begin(), rows.end());
    QList<QStringList> lines{gridRow(StringGrid1, 0)};
    for (const int row : rows) {
        lines << gridRow(StringGrid1, row);
    }
    // Beside the text, a table: the row numbers and lengths as numbers.
    auto* data = new QMimeData;
    data->setText(tabSeparatedText(lines));
    data->setHtml(htmlTable(lines, {}, {0, 1}));
    QGuiApplication::clipboard()->setMimeData(data);
}

void TForm1::pasteSegments() {
    PasteTarget target;
    target.header = gridRow(StringGrid1, 0);
    for (int i = 0; i < ComboBox5->count(); ++i) {
        target.typeNames << ComboBox5->itemText(i);
    }
    target.currentType = ComboBox5->currentText();
    target.room = calc::MaxSegments - SegmentCount_;
    std::visit(Overloaded{
                   [this](const QList<PastedSegment>& segments) {
                       for (const PastedSegment& segment : segments) {
                           appendSegment(segment.length, segment.type);
                       }
                       StringGrid1->selectGridRow(SegmentCount_);
                       showNextSegmentPrompt();
                   },
                   [this](const PasteRefusal& refusal) {
                       InputErrorDialog(this, refusal.reason, refusal.details);
                   },
               },
               parsePastedSegments(QGuiApplication::clipboard()->text(), target));
}

} // namespace ui
