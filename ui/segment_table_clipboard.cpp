// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/segment_table_clipboard.h"

#include "calc/chain_check.h"
#include "ui/chain_working.h"
#include "ui/error_reporting.h"
#include "ui/html_table.h"
#include "ui/overloaded.h"
#include "ui/tab_texts.h"
#include "ui/widgets/string_grid.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QItemSelectionModel>

#include <algorithm>
#include <utility>
#include <variant>

namespace ui {
namespace {

// Takes a row in the grid's own count, where 0 is the header and 1 the first segment.
// StringGrid::cell wants the column first, then the row.
QStringList gridRow(const StringGrid* grid, int row) {
    QStringList cells;
    for (int column = 0; column < grid->columnCount(); ++column) {
        cells << grid->cell(column, row);
    }
    return cells;
}

} // namespace

// The grid is the parent of this object and of both actions, so Qt deletes them with it. The base
// is initialised before table_, so table.grid is read before the parameter is moved from.
SegmentTableClipboard::SegmentTableClipboard(Table table)
    : QObject(table.grid), table_(std::move(table)) {
    StringGrid* grid = table_.grid;
    // The shortcuts are the table's while it has the focus; the item view's own copy
    // key would copy the current cell alone.
    auto* copy = new QAction(QStringLiteral("Копировать"), grid);
    copy->setObjectName(QStringLiteral("copySegments"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    paste_ = new QAction(QStringLiteral("Вставить строки"), grid);
    QAction* paste = paste_;
    paste->setObjectName(QStringLiteral("pasteSegments"));
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    for (QAction* action : {copy, paste}) {
        action->setShortcutVisibleInContextMenu(true);
    }
    grid->addActions({copy, paste});
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    grid->setToolTip(QStringLiteral(
        "Ctrl+C — копировать выделенные строки (все, если не выделено ни одной); "
        "Ctrl+V — добавить строки из буфера обмена: длина, тип датчика через табуляцию"));
    // Inside the lambda the plain name copy would mean the local action, so this-> is needed to
    // reach the method; paste below is the same.
    connect(copy, &QAction::triggered, this,
            [this] { reportFailures(table_.grid->window(), [this] { this->copy(); }); });
    connect(paste, &QAction::triggered, this,
            [this] { reportFailures(table_.grid->window(), [this] { this->paste(); }); });
}

// Collects grid rows, puts them in table order and copies them under the header row. With 3
// segments, model rows 0 to 2 become grid rows 1 to 3, and a selected model row 3 is dropped
// because 4 > 3.
void SegmentTableClipboard::copy() const {
    const int count = table_.segmentCount();
    QList<int> rows;
    for (const QModelIndex& index : table_.grid->selectionModel()->selectedRows()) {
        // Grid rows count from the header; the empty rows of a short table are no
        // segments.
        if (index.row() + 1 <= count) {
            rows << index.row() + 1;
        }
    }
    // Also reached when only empty rows were selected: the whole table is then copied. With no
    // segments the header goes out alone.
    if (rows.isEmpty()) {
        for (int row = 1; row <= count; ++row) {
            rows << row;
        }
    }
    // The selection model promises no table order for its rows.
    std::sort(rows.begin(), rows.end());
    QList<QStringList> lines{tab_texts::segmentTableHeader()};
    for (const int row : rows) {
        lines << gridRow(table_.grid, row);
    }
    // Beside the text, a table: the row numbers and lengths as numbers.
    copyTable(lines, {}, {0, 1});
}

// Gathers what the parser checks the text against, then acts on its result: the rows are appended
// in one call, or a refusal is shown and the table stays as it was.
void SegmentTableClipboard::paste() const {
    PasteTarget target;
    target.header = tab_texts::segmentTableHeader();
    target.workingHeader = chainWorkingHeader();
    target.supplyLineLabel = supplyLineLabel();
    for (int i = 0; i < table_.types->count(); ++i) {
        target.typeNames << table_.types->itemText(i);
    }
    target.currentType = table_.types->currentText();
    // Counted afresh at each paste, since rows may have come or gone since the last one.
    target.room = calc::MaxSegments - table_.segmentCount();
    std::visit(Overloaded{
                   [this](const QList<PastedSegment>& segments) { table_.append(segments); },
                   [this](const PasteRefusal& refusal) {
                       InputErrorDialog(table_.grid->window(), refusal.reason, refusal.details);
                   },
               },
               parsePastedSegments(QGuiApplication::clipboard()->text(), target));
}

} // namespace ui
