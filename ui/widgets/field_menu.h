// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// A text field's context menu with commands of the program after the toolkit's own
// editing items, so that what the field's value can be chosen with is offered where
// the value is typed.

#include <QList>

class QAction;
class QLineEdit;

namespace ui {

void addToFieldMenu(QLineEdit* field, const QList<QAction*>& actions);

} // namespace ui
