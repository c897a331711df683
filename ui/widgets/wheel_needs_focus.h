// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The wheel changes a list (or the page shown) only while that control has the
// keyboard focus, as on Windows: a wheel turned over it on the way elsewhere scrolls
// the page that holds it, where the page scrolls, and changes nothing. Nor does the
// wheel give these controls the focus.

#include <QObject>

#include <initializer_list>

class QWidget;

namespace ui {

class WheelNeedsFocus : public QObject {
    Q_OBJECT

public:
    explicit WheelNeedsFocus(QObject* parent = nullptr);

    // One filter, owned by parent, for all the controls.
    static void install(std::initializer_list<QWidget*> controls, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui
