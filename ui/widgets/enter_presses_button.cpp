// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/widgets/enter_presses_button.h"

#include <QKeyEvent>
#include <QPushButton>

namespace ui {

EnterPressesButton::EnterPressesButton(QObject* parent) : QObject(parent) {}

void EnterPressesButton::install(std::initializer_list<QPushButton*> buttons, QObject* parent) {
    auto* filter = new EnterPressesButton(parent);
    for (QPushButton* button : buttons) {
        button->installEventFilter(filter);
    }
}

bool EnterPressesButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* button = qobject_cast<QPushButton*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (button == nullptr || !enter || modifiers != Qt::NoModifier || !button->hasFocus()) {
        return false;
    }
    // Held down, the key presses once, as Space does: a held Enter must not add a row
    // at every repeat.
    if (!key->isAutoRepeat()) {
        button->click();
    }
    return true;
}

} // namespace ui
