// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// A program whose event loop never comes round to the session's end: its one handler
// waits for good, as a handler stuck in endless work would. It says "frozen" once it
// is stuck.

#include "session_end.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    endOnSessionSignals(&application);
    QTimer::singleShot(0, &application, [] {
        std::fputs("frozen\n", stdout);
        std::fflush(stdout);
        for (;;) {
            ::pause();
        }
    });
    return QCoreApplication::exec();
}
