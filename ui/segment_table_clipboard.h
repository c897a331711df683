// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The segment table on the clipboard: Ctrl+C or «Копировать» copies its rows out as a
// spreadsheet takes them, Ctrl+V or «Вставить строки» appends rows from a spreadsheet,
// all or nothing. Both are the table's, while it has the focus, and in its menu.

#include "ui/segment_clipboard.h"

#include <QObject>

#include <functional>

class QAction;
class QComboBox;

namespace ui {

class StringGrid;

class SegmentTableClipboard : public QObject {
public:
    // What the clipboard needs of the window: the table, the type list that names the
    // types a row may have, how many rows are segments, and where pasted rows go (the
    // window appends them as «Добавить» does).
    struct Table {
        StringGrid* grid = nullptr;
        const QComboBox* types = nullptr;
        std::function<int()> segmentCount;
        std::function<void(const QList<PastedSegment>&)> append;
    };

    explicit SegmentTableClipboard(Table table);

    // «Вставить строки», for the menu's other copy to stand before it.
    QAction* pasteAction() const { return paste_; }

private:
    void copy() const;
    void paste() const;

    Table table_;
    QAction* paste_ = nullptr;
};

} // namespace ui
