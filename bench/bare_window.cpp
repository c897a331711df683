// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// The yardstick: a bare Qt window with one label, of the program's window size.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Вариант1"));
    window.resize(929, 817);
    window.show();
    return QApplication::exec();
}
