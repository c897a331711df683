// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// A new answer in a tab's result line, brought to the user. The focus stays on the
// button that asked for it, so neither the scrolling that follows the focus (on a small
// or scaled screen the line may lie below the part in view) nor a screen reader, which
// speaks what has the focus, would show or say the answer.

class QLabel;

namespace ui {

// Call once the line shows its new text, every time, since an answer that repeats the
// last one is still the answer to what the user just asked.
void presentNewAnswer(QLabel* line);

} // namespace ui
