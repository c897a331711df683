// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The program's own widgets as assistive technology should see them: Qt takes a widget
// of a class it does not know for a plain container, which screen readers pass over.

#include <QAccessible>

class QWidget;

namespace ui {

// `widget` presents itself in `role` from now on; call before it is first shown.
void presentAs(QWidget* widget, QAccessible::Role role);

} // namespace ui
