// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/new_answer.h"

#include "ui/answer_notification.h"

#include <QLabel>
#include <QScrollArea>

namespace ui {
namespace {

// Scrolls the nearest enclosing scroll area until the label is in view, then has a notification
// object announce the label's text; a label outside any scroll area is still announced.
void scrollIntoView(QLabel* line) {
    for (QWidget* ancestor = line->parentWidget(); ancestor != nullptr;
         ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(ancestor)) {
            area->ensureWidgetVisible(line);
            return;
        }
    }
}

} // namespace

void presentNewAnswer(QLabel* line) {
    scrollIntoView(line);
    auto* notification =
        line->findChild<AnswerNotification*>(QString(), Qt::FindDirectChildrenOnly);
    // A notification already among the label's direct children is reused, so a repeated answer
    // does not add another.
    if (notification == nullptr) {
        notification = new AnswerNotification(line);
    }
    notification->announce(line->text());
}

} // namespace ui
