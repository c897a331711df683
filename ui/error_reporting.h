#pragma once

// The two kinds of box a user meets: the input-error box for an input the program
// refuses, and the standard exception box for anything that went wrong inside a
// handler. No exception may leave a handler into Qt's event loop.

#include <QString>

#include <exception>

class QWidget;

namespace ui {

// "Ошибка ввода данных", error icon, one OK button; waits until the user closes it.
void InputErrorDialog(QWidget* parent);

// The standard exception box: error icon, one OK button, the failure's own message.
void showException(QWidget* parent, const QString& message);

// The message the exception box shows for the exception being handled: a
// conversion error explains itself, other failures give their text, unknown
// ones none.
QString currentExceptionMessage();

// Runs one event handler and reports what it throws, so that the window goes on.
template <typename Handler> void reportFailures(QWidget* parent, Handler&& handler) {
    try {
        handler();
    } catch (...) {
        showException(parent, currentExceptionMessage());
    }
}

} // namespace ui
