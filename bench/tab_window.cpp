// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// What the toolkit alone charges for the program's frame: a main window of the same
// size holding a tab control with the program's two tabs, both empty. Started against
// the bare window, it shows the part of the program's start-up that no change to the
// program's own controls can take away.

#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(929, 817);
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    auto* tabs = new QTabWidget(client);
    tabs->setGeometry(8, 8, 921, 801);
    tabs->addTab(new QWidget, QStringLiteral("Вариант1"));
    tabs->addTab(new QWidget, QStringLiteral("Вриант2"));
    window.show();
    return QApplication::exec();
}
