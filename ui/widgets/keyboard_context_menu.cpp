// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/widgets/keyboard_context_menu.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ui {

KeyboardContextMenu::KeyboardContextMenu(QObject* parent) : QObject(parent) {}

void KeyboardContextMenu::install(std::initializer_list<QWidget*> controls, QObject* parent) {
    auto* filter = new KeyboardContextMenu(parent);
    for (QWidget* control : controls) {
        control->installEventFilter(filter);
    }
}

bool KeyboardContextMenu::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    if (control == nullptr || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F10 ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier) {
        return false;
    }
    // The request the toolkit makes of the focused control for the Menu key: from the
    // keyboard, at the centre of its text cursor (or current item).
    const QPoint at = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at),
                              key->modifiers());
    QCoreApplication::sendEvent(control, &request);
    return true;
}

} // namespace ui
