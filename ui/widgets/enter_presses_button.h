// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// Return and the keypad's Enter press the push button that has the keyboard focus,
// as on the desktops the users come from; Space already does. A button without the
// focus is never pressed by them: the window has no default button.

#include <QObject>

#include <initializer_list>

class QPushButton;

namespace ui {

class EnterPressesButton : public QObject {
    Q_OBJECT

public:
    explicit EnterPressesButton(QObject* parent = nullptr);

    // One filter, owned by parent, for all the buttons.
    static void install(std::initializer_list<QPushButton*> buttons, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui
