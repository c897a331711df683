// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// Shift+F10 opens a control's context menu, as the Menu key does: the key that
// keyboards without a Menu key (most laptops) have for it, and the one Windows users
// know. The menu is the control's own, opened where the Menu key opens it (at the
// text cursor, the current row), so that both keys give one and the same menu.
//
// On Windows the system itself turns Shift+F10 into a context-menu request: the
// toolkit hands the key to the system unread (unless a shortcut claims it) and gets
// the request back, so the filter never sees the key there and the menu opens once.

#include <QObject>

#include <initializer_list>

class QWidget;

namespace ui {

class KeyboardContextMenu : public QObject {
    Q_OBJECT

public:
    explicit KeyboardContextMenu(QObject* parent = nullptr);

    // One filter, owned by parent, for all the controls.
    static void install(std::initializer_list<QWidget*> controls, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui
