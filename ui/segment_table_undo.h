// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// «Очистить таблицу» and «Отменить» (Ctrl+Z) in the segment table's menu: a paste of a
// hundred rows, or a clear, is undone in one step instead of a hundred presses of
// «Удалить» or «Добавить». One step back is kept, the last paste or clear, and only
// while the table stays as that change left it: «Добавить», «Удалить» or any other
// change forgets it, so that an undo never puts back rows that were not there.
//
// Qt's undo framework is left out of the Windows build's Qt, and one step needs none.

#include "ui/tab_answers.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

class QAction;

namespace ui {

class StringGrid;

class SegmentTableUndo : public QObject {
public:
    // What the undo needs of the window: the table, how many of its rows are segments
    // and what they hold, and a way to make it hold given rows as a fresh window's
    // table would after «Добавить» for each (the window keeps SegmentCount and the
    // prompt in step).
    struct Table {
        StringGrid* grid = nullptr;
        std::function<int()> segmentCount;
        std::function<QList<SegmentRow>()> rows;
        std::function<void(const QList<SegmentRow>&)> replace;
    };

    explicit SegmentTableUndo(Table table);

    // Runs a paste into the table; «Отменить вставку» then takes it back.
    void recordPaste(const std::function<void()>& paste);
    // The window is going: the end of the table's model is no change to record, and
    // the window can no longer be asked.
    void stopWatching();

private:
    enum class Change { Paste, Clear };
    struct Record {
        Change change = Change::Paste;
        QList<SegmentRow> before;
        QList<SegmentRow> after;
    };

    void record(Change change, const std::function<void()>& make);
    void clear();
    void undo();
    void tableChanged();
    void showState();

    Table table_;
    QAction* undo_ = nullptr;
    QAction* clear_ = nullptr;
    std::optional<Record> last_;
    // The table is being changed by a paste, a clear or an undo, which keep the record.
    bool changing_ = false;
};

} // namespace ui
