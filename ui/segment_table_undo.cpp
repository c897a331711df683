// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/segment_table_undo.h"

#include "ui/error_reporting.h"
#include "ui/widgets/string_grid.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QLocale>
#include <QMessageBox>
#include <QScopedValueRollback>

#include <stdexcept>
#include <utility>

namespace ui {
namespace {

// Up to a hundred rows typed or pasted in go at once: asked first, and a stray Enter
// answers «Нет».
bool confirmClear(QWidget* parent, int rows) {
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("Очистить таблицу"),
        QStringLiteral("Удалить из таблицы все отрезки (строк: %1)?").arg(QLocale().toString(rows)),
        QMessageBox::Yes | QMessageBox::No, parent);
    box.setInformativeText(QStringLiteral("Вернуть их можно командой «Отменить очистку» в меню "
                                          "таблицы или клавишами Ctrl+Z, пока таблица не "
                                          "изменена иначе."));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

SegmentTableUndo::SegmentTableUndo(Table table) : QObject(table.grid), table_(std::move(table)) {
    StringGrid* grid = table_.grid;
    auto* separator = new QAction(grid);
    separator->setSeparator(true);
    undo_ = new QAction(grid);
    undo_->setObjectName(QStringLiteral("undoSegments"));
    // The table's key while it has the focus: in a numeric field Ctrl+Z stays the
    // field's own undo of its typing.
    undo_->setShortcut(QKeySequence::Undo);
    undo_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    undo_->setShortcutVisibleInContextMenu(true);
    clear_ = new QAction(QStringLiteral("Очистить таблицу"), grid);
    clear_->setObjectName(QStringLiteral("clearSegments"));
    grid->addActions({separator, undo_, clear_});
    grid->setToolTip(grid->toolTip() +
                     QStringLiteral("; Ctrl+Z — отменить последнюю вставку или очистку"));
    connect(undo_, &QAction::triggered, this,
            [this] { reportFailures(table_.grid->window(), [this] { undo(); }); });
    connect(clear_, &QAction::triggered, this,
            [this] { reportFailures(table_.grid->window(), [this] { clear(); }); });

    // Every change of the rows passes through the table's model, whoever makes it.
    const QAbstractItemModel* model = grid->model();
    connect(model, &QAbstractItemModel::dataChanged, this, &SegmentTableUndo::tableChanged);
    connect(model, &QAbstractItemModel::rowsInserted, this, &SegmentTableUndo::tableChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &SegmentTableUndo::tableChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &SegmentTableUndo::tableChanged);
    showState();
}

void SegmentTableUndo::recordPaste(const std::function<void()>& paste) {
    record(Change::Paste, paste);
}

void SegmentTableUndo::stopWatching() {
    disconnect(table_.grid->model(), nullptr, this, nullptr);
}

void SegmentTableUndo::record(Change change, const std::function<void()>& make) {
    const QList<SegmentRow> before = table_.rows();
    // A change that fails halfway leaves nothing to undo: the rows it left are no
    // state the record knows.
    last_.reset();
    {
        const QScopedValueRollback<bool> changing(changing_, true);
        make();
    }
    last_ = Record{change, before, table_.rows()};
    showState();
}

void SegmentTableUndo::clear() {
    const int count = table_.segmentCount();
    if (count < 1 || !confirmClear(table_.grid->window(), count)) {
        return;
    }
    record(Change::Clear, [this] { table_.replace({}); });
}

void SegmentTableUndo::undo() {
    if (!last_) {
        return;
    }
    const Record last = *std::exchange(last_, std::nullopt);
    showState();
    // Any other change has forgotten the record; rows that differ from what the change
    // left would be a fault of the program, and are not overwritten.
    if (table_.rows() != last.after) {
        throw std::logic_error("the segment table differs from what its last paste or clear left");
    }
    {
        const QScopedValueRollback<bool> changing(changing_, true);
        table_.replace(last.before);
    }
    showState();
}

void SegmentTableUndo::tableChanged() {
    if (!changing_ && last_) {
        last_.reset();
    }
    showState();
}

void SegmentTableUndo::showState() {
    undo_->setEnabled(last_.has_value());
    if (!last_) {
        undo_->setText(QStringLiteral("Отменить"));
    } else if (last_->change == Change::Paste) {
        undo_->setText(QStringLiteral("Отменить вставку"));
    } else {
        undo_->setText(QStringLiteral("Отменить очистку"));
    }
    clear_->setEnabled(table_.segmentCount() > 0);
}

} // namespace ui
