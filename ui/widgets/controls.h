// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// Controls placed at fixed coordinates of their page, as the window was designed.

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {

QLabel* makeLabel(QWidget* page, const char* name, const QString& text, int left, int top);
QComboBox* makeList(QWidget* page, const char* name, const QStringList& items, int left, int top,
                    int width, int height);
QLineEdit* makeField(QWidget* page, const char* name, const QString& text, int left, int top,
                     int width, int height);
QPushButton* makeButton(QWidget* page, const char* name, const QString& caption, int left, int top,
                        int width, int height);

// Gives the control its page's font as its own. A style sheet (the user's -stylesheet, or
// the red of an answer) sets a named control in the application's font unless the
// control has one of its own, and clearing the sheet leaves it there.
void keepPageFont(QWidget* control);

// A name a few pixels wider than the list's field is set with its letters a fraction of
// a pixel closer, rather than have its end cut off.
void fitItemsToField(QComboBox* list);

QStringList countItems(int last);

} // namespace ui
