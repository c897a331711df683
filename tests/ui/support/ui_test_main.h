// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The main of every window test. The tests run under the Russian locale of a real
// desktop session (LC_ALL=ru_RU.UTF-8 from CTest), which Qt hands on to the C
// library when the application starts; a machine that lacks the generated locale
// would silently give the "C" locale, and the test must then fail, not pass.

#include "app/bundled_fonts.h"

#include <QApplication>
#include <QTest>

namespace ui_test {

// True when the C library's numeric locale is the Russian one the test runs under;
// otherwise says why on standard error.
bool russianCLocaleIsActive();

} // namespace ui_test

#define UI_TEST_MAIN(TestObject)                                                                   \
    int main(int argc, char* argv[]) {                                                             \
        QApplication app(argc, argv);                                                              \
        if (!ui_test::russianCLocaleIsActive()) {                                                  \
            return 1;                                                                              \
        }                                                                                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        ui::loadBundledFonts();                                                                    \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
