// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// A control's context menu as a user meets it: opened with a right click, read, and
// an item chosen with the mouse.

#include <QPoint>
#include <QStringList>

class QWidget;

struct ContextMenu {
    // The items as the menu showed them, their shortcuts cut off; a separator is "".
    QStringList items;
    bool chosen = false; // the item was there, enabled, and was clicked
};

// Right-clicks the control at the point and chooses the item (its text without the
// mnemonic's "&"); an empty item only reads the menu and closes it.
ContextMenu chooseFromContextMenu(QWidget* control, QPoint at, const QString& item);
