// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The numeric fields take only digits, backspace and one decimal separator of the
// user's locale from the keyboard. A key press and an input method's commit (a
// composed character, a dead key, an IME's text) are both typing and are judged
// alike. The keypad's decimal key types the locale's separator, whichever character
// the keyboard layout gives it. Keys that type nothing (arrows, Home, End) and the
// toolkit's editing and moving shortcuts keep their usual meaning; pasted text is not
// judged here, the conversion reports what it cannot read.

#include <QObject>

namespace ui {

class NumericKeyFilter : public QObject {
    Q_OBJECT

public:
    explicit NumericKeyFilter(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui
