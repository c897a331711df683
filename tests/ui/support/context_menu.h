// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// A control's context menu as a user meets it: opened with a right click, read, and
// an item chosen with the mouse.

#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QTimer>

#include <functional>

class QAction;
class QMenu;
class QWidget;

// Acts on the next popup menu the application shows, once, as soon as it is up. A
// menu opened by a click or a key runs an event loop of its own until it closes, so
// whatever reads, chooses or closes it must run from inside that loop, as this does.
class NextMenu {
public:
    explicit NextMenu(std::function<void(QMenu*)> act);
    NextMenu(const NextMenu&) = delete;
    NextMenu& operator=(const NextMenu&) = delete;

    // Whether the menu came and was acted on.
    bool seen() const;

private:
    QTimer watcher_;
    std::function<void(QMenu*)> act_;
    bool seen_ = false;
};

struct ContextMenu {
    // The items as the menu showed them, their shortcuts cut off; a separator is "".
    QStringList items;
    bool chosen = false; // the item was there, enabled, and was clicked
};

// Right-clicks the control at the point and chooses the item (its text without the
// mnemonic's "&"); an empty item only reads the menu and closes it.
ContextMenu chooseFromContextMenu(QWidget* control, QPoint at, const QString& item);

// Shift+F10 on the window, as a keyboard user opens the menu of the control with the
// focus; the item is taken with Down and Enter when it is enabled, and an empty item
// only reads the menu and closes it with Escape. Unlike a right click on a row, it
// leaves the table's selection as it was.
ContextMenu chooseFromKeyMenu(QWidget* window, const QString& item);

// A menu item's text as the menu shows it: its shortcut cut off, without the "&".
QString shownText(const QAction* action);

// Counts the menus the application shows while it lives. With Then::Close it closes
// each once it is up, from the event loop, as the user would with Escape.
class MenuCounter : public QObject {
public:
    enum class Then { Leave, Close };
    explicit MenuCounter(Then then = Then::Leave);
    ~MenuCounter() override;
    MenuCounter(const MenuCounter&) = delete;
    MenuCounter& operator=(const MenuCounter&) = delete;

    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Then then_;
};
