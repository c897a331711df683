// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui_test_main.h"

#include <QLocale>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ui_test {

bool russianCLocaleIsActive() {
#ifdef Q_OS_WIN
    // Windows has no LC_ALL: the regional settings of the user (Wine takes them from
    // LANG) are what Qt and the C runtime follow.
    const QLocale system = QLocale::system();
    if (system.name() == QStringLiteral("ru_RU") && system.decimalPoint() == QStringLiteral(",")) {
        return true;
    }
    std::fprintf(stderr, "FAIL: the test needs Russian regional settings, but they are %s\n",
                 qPrintable(system.name()));
    return false;
#else
    const char* wanted = "ru_RU.UTF-8";
    const char* asked = std::getenv("LC_ALL");
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    const char* point = std::localeconv()->decimal_point;
    if (asked != nullptr && std::strcmp(asked, wanted) == 0 && numeric != nullptr &&
        std::strcmp(numeric, wanted) == 0 && std::strcmp(point, ",") == 0) {
        return true;
    }
    std::fprintf(stderr,
                 "FAIL: the test needs the C library running in %s (LC_ALL=%s), but its numeric "
                 "locale is \"%s\" with the decimal point \"%s\"; generate the locale "
                 "(./dev test does it with locale-gen)\n",
                 wanted, asked != nullptr ? asked : "(unset)", numeric != nullptr ? numeric : "?",
                 point);
    return false;
#endif
}

} // namespace ui_test
