// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "context_menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {} // namespace

// Opens context menus by mouse or keyboard and drives them from inside the event loop a menu runs.
// Both choosers set up a NextMenu before sending the opening event, because that event may not
// return until the menu closes; its timer then finds the popup and runs the callback that records
// the items and picks one. Items are matched by shownText, under which "&Copy\tCtrl+C" reads
// "Copy". MenuCounter works apart from this, through an event filter on the application.
QString shownText(const QAction* action) {
    QString text = action->text().section(QLatin1Char('\t'), 0, 0);
    text.remove(QLatin1Char('&'));
    return text;
}

MenuCounter::MenuCounter(Then then) : then_(then) {
    qApp->installEventFilter(this);
}

MenuCounter::~MenuCounter() {
    qApp->removeEventFilter(this);
}

bool MenuCounter::eventFilter(QObject* watched, QEvent* event) {
    if (auto* menu = qobject_cast<QMenu*>(watched); menu && event->type() == QEvent::Show) {
        ++shown;
        if (then_ == Then::Close) {
            // Queued, because the filter runs before the menu has handled its own Show event; a
            // direct close would come in the middle of showing it.
            QMetaObject::invokeMethod(menu, &QMenu::close, Qt::QueuedConnection);
        }
    }
    return false;
}

NextMenu::NextMenu(std::function<void(QMenu*)> act) : act_(std::move(act)) {
    watcher_.setInterval(5);
    QObject::connect(&watcher_, &QTimer::timeout, [this] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible()) {
            return;
        }
        // Stopped before the callback runs, since simulated clicks and keys can process events and
        // another tick would then act on a second popup.
        watcher_.stop();
        seen_ = true;
        act_(menu);
    });
    watcher_.start();
}

bool NextMenu::seen() const {
    return seen_;
}

ContextMenu chooseFromContextMenu(QWidget* control, QPoint at, const QString& item) {
    ContextMenu seen;
    const NextMenu next([&](QMenu* menu) {
        QAction* wanted = nullptr;
        for (QAction* action : menu->actions()) {
            seen.items << (action->isSeparator() ? QString() : shownText(action));
            if (!action->isSeparator() && shownText(action) == item && action->isEnabled()) {
                wanted = action;
            }
        }
        if (wanted != nullptr) {
            seen.chosen = true;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(wanted).center());
        }
        // Still open when the item was absent, disabled or empty; closing it lets the menu's event
        // loop end.
        if (menu->isVisible()) {
            menu->close();
        }
    });
    // Through the window, as the platform delivers a click: the toolkit turns the
    // right button into the context-menu event there, on press or on release as the
    // desktop has it.
    QWidget* top = control->window();
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, control->mapTo(top, at));
    return seen;
}

ContextMenu chooseFromKeyMenu(QWidget* window, const QString& item) {
    ContextMenu seen;
    const NextMenu next([&](QMenu* menu) {
        // Down steps over separators and disabled items.
        int steps = 0;
        int wanted = 0;
        for (QAction* action : menu->actions()) {
            seen.items << (action->isSeparator() ? QString() : shownText(action));
            if (!action->isSeparator() && action->isEnabled()) {
                ++steps;
                // The position counts enabled items from 1, and the first match wins. With Copy, a
                // separator, a disabled Paste and Delete, choosing Delete gives 2, so Down is
                // pressed twice.
                if (wanted == 0 && !item.isEmpty() && shownText(action) == item) {
                    wanted = steps;
                }
            }
        }
        if (wanted == 0) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        seen.chosen = true;
        for (int step = 0; step < wanted; ++step) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(window->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    // The menu may open only after the key call has returned, so next has to stay alive and the
    // event loop has to run until its timer has seen the popup.
    if (!QTest::qWaitFor([&next] { return next.seen(); }, 2000)) {
        QTest::qFail("Shift+F10 opened no menu", __FILE__, __LINE__);
    }
    return seen;
}
