// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/chain_working_copy.h"

#include "ui/error_reporting.h"
#include "ui/html_table.h"
#include "ui/widgets/string_grid.h"

#include <QAction>
#include <QEvent>

#include <utility>

namespace ui {

ChainWorkingCopy::ChainWorkingCopy(StringGrid* grid, QAction* before, Working working)
    : QObject(grid), working_(std::move(working)) {
    action_ = new QAction(QStringLiteral("Копировать с расчётом"), grid);
    action_->setObjectName(QStringLiteral("copyChainWorking"));
    action_->setEnabled(false);
    grid->insertAction(before, action_);
    // The menu is made of the grid's actions when it opens; whether there is a working
    // is asked then, of the inputs as they stand. The request comes to the viewport
    // from the mouse and to the grid from the keyboard; the viewport's filter is
    // installed after the scroll area's own, so it sees the request first.
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
    connect(action_, &QAction::triggered, this,
            [this, grid] { reportFailures(grid->window(), [this] { copy(); }); });
}

bool ChainWorkingCopy::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) {
        action_->setEnabled(working_().has_value());
    }
    return QObject::eventFilter(watched, event);
}

void ChainWorkingCopy::copy() const {
    const std::optional<QList<QStringList>> lines = working_();
    if (!lines) {
        return;
    }
    // The power unit's line in bold, as a total; the row numbers and lengths as the
    // table's copy gives them, the figures with their digit groups read.
    QList<bool> bold(lines->size(), false);
    bold.last() = true;
    copyTable(*lines, bold, {0, 1}, {3, 4});
}

} // namespace ui
