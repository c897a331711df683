// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/widgets/answer_notification.h"

#include "ui/widgets/accessible_roles.h"

#include <QAccessible>

namespace ui {

AnswerNotification::AnswerNotification(QWidget* line) : QWidget(line) {
    setObjectName(QStringLiteral("AnswerNotification"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    presentAs(this, QAccessible::Notification);
    hide();
}

void AnswerNotification::announce(const QString& text) {
    setAccessibleName(text);
    // Appearing is what is spoken, so an answer that repeats the last one is spoken too.
    hide();
    show();
#ifdef Q_OS_WIN
    QAccessibleValueChangeEvent event(this, text);
    QAccessible::updateAccessibility(&event);
#endif
}

} // namespace ui
