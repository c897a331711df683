// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// «Копировать с расчётом» in the segment table's menu: the chain with the working of
// its check (the voltage at each sensor, the current in each segment, what the power
// unit must give) for a spreadsheet or a document, in the figures the report prints.
// There is a working only while the tab's answer is the answer to the table and the
// resistance as they stand; otherwise the item is there but unavailable, greyed and
// said so by a screen reader, so that the user finds it and knows «Расcчитать» comes
// first.

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class QAction;

namespace ui {

class StringGrid;

class ChainWorkingCopy : public QObject {
public:
    // The lines to copy (chainWorkingLines), or none while there is no working.
    using Working = std::function<std::optional<QList<QStringList>>()>;

    // The item goes into the grid's menu before `before` (none: at its end).
    ChainWorkingCopy(StringGrid* grid, QAction* before, Working working);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void copy() const;

    QAction* action_ = nullptr;
    Working working_;
};

} // namespace ui
