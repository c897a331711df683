// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The two kinds of box a user meets: the input-error box for an input the program
// refuses, and the exception box for anything that went wrong inside a handler. No
// exception may leave a handler into Qt's event loop.

#include "number_text/number_text.h"

#include <QString>

#include <exception>

class QWidget;

namespace ui {

// "Ошибка ввода данных", error icon, one OK button; waits until the user closes it.
void InputErrorDialog(QWidget* parent);
// The same box with the reason under its text, and what the reason quotes only in
// part (a long pasted line) behind its details button.
void InputErrorDialog(QWidget* parent, const QString& reason, const QString& details = {});

// What the exception box tells the user, and what it keeps behind its details button
// for whoever has to look into it.
struct FailureReport {
    QString message;
    QString details;
};

// The exception box: error icon, one OK button, the failure's message and details.
void showException(QWidget* parent, const FailureReport& report);

// The exception box for a text that is no number: the conversion error explains itself.
void showConversionError(QWidget* parent, const number_text::NumberConversionError& error);

// The report for the exception being handled: a conversion error explains itself;
// anything else is a fault of the program, said in Russian, its own text (a C++
// library's English, as a rule) kept for the details.
FailureReport currentFailure();

// Runs one event handler and reports what it throws, so that the window goes on: a
// fault of the program, since refusals are values the handler shows itself.
template <typename Handler> void reportFailures(QWidget* parent, Handler&& handler) {
    try {
        handler();
    } catch (...) {
        showException(parent, currentFailure());
    }
}

} // namespace ui
