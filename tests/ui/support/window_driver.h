// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// Drives the window as a user does: mouse clicks on buttons and list items, keys
// typed into fields, paste from the clipboard.

#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;
struct FormControls;

namespace driver {

void click(QPushButton* button);
// Opens the drop-down list with the mouse and chooses the item with the keyboard.
void pick(QComboBox* list, const QString& item);
// Empties the field with the keyboard (select all, backspace), then types the text.
void retype(QLineEdit* field, const QString& text);
// Empties the field, then pastes the text with Ctrl+V.
void repaste(QLineEdit* field, const QString& text);

// An answer on tab 1 or 2, within the power unit's limits or beyond them (red): on tab
// 1 one sensor or a full house of both groups, on tab 2 a chain of one segment.
void answer(const FormControls& controls, int tab, bool limitBroken);

} // namespace driver
