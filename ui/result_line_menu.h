// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// A result line the user can take the answer from: selected with the mouse or, once
// clicked, the keyboard; copied with the desktop's copy key or from the line's
// context menu. What is copied is the text as shown, the no-break spaces between
// digit groups included, so that a spreadsheet or a document gets the same figure.

class QLabel;

namespace ui {

// The line's context menu is the standard one of a read-only text (copy, select
// all) followed, after a separator, by the line's own actions (QWidget::actions()),
// so that further commands on the answer are added as actions of the label.
void makeResultLineCopyable(QLabel* line);

} // namespace ui
