# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# Qt's headers are most of what a source of the window, or a window test, compiles. Read
# once per target into a precompiled header (once for all the window tests), they are no
# longer read again for each source: a build of everything takes 40 % less. Only the
# headers most of the sources include: a precompiled header of all of Qt Widgets costs
# more to load into each source than it saves. clang-tidy reads no GCC precompiled
# header: ./dev tidy configures with CMAKE_DISABLE_PRECOMPILE_HEADERS.
set(LINE_LENGTH_WIDGETS_HEADERS
    <QString> <QLocale> <QWidget> <QLabel> <QLineEdit> <QComboBox> <QPushButton> <QAction>
    <QKeyEvent>)
set(LINE_LENGTH_WINDOW_TEST_HEADERS
    ${LINE_LENGTH_WIDGETS_HEADERS} <QTest> <QApplication> <QTabWidget> <QClipboard>)
