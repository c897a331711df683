// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// Ctrl+Shift+C anywhere on a tab copies the tab's answer: the result line takes the
// focus only from a click, so that the page's Tab order stays as designed, and a user
// of the keyboard alone copies the answer so. What is copied is the whole answer as
// the line shows it, as the line's own copy gives it when nothing is selected.

#include <QList>

class QLabel;
class QTabWidget;

namespace ui {

// lines holds each page's result line, in the order of the pages. The key works with
// the focus on the page or on its tab.
void addAnswerCopyKey(QTabWidget* tabs, const QList<const QLabel*>& lines);

} // namespace ui
