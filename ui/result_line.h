// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The one line of answer under a tab's inputs: red when the answer breaks a limit,
// the desktop's window-text colour otherwise.

#include <QString>

class QLabel;

namespace ui {

enum class Answer { WithinLimits, LimitBroken };

void showAnswer(QLabel* line, const QString& text, Answer answer);

} // namespace ui
