// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/widgets/list_keys_from_field.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace ui {

// Watches a text field's key presses and turns a few of them into operations on a combo box,
// letting the rest through to the field. The filter is the field's child and goes with it, but the
// list is held by plain pointer and must exist whenever a key arrives.
ListKeysFromField::ListKeysFromField(QLineEdit* field, QComboBox* list)
    : QObject(field), list_(list) {}

void ListKeysFromField::install(QLineEdit* field, QComboBox* list) {
    field->installEventFilter(new ListKeysFromField(field, list));
}

bool ListKeysFromField::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // The arrows of the keypad are the same keys.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool open = (key->key() == Qt::Key_Down && modifiers == Qt::AltModifier) ||
                      (key->key() == Qt::Key_F4 && modifiers == Qt::NoModifier);
    if (open) {
        list_->showPopup();
        return true;
    }
    if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && modifiers == Qt::NoModifier) {
        const int step = key->key() == Qt::Key_Up ? -1 : 1;
        // Stops at the ends instead of wrapping: with 3 items, Down at index 2 gives clamp(3, 0,
        // 2) = 2.
        list_->setCurrentIndex(std::clamp(list_->currentIndex() + step, 0, list_->count() - 1));
        return true;
    }
    return false;
}

} // namespace ui
