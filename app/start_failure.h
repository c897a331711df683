// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// Without a window system to talk to (no display, no compositor, an unknown platform
// plugin) the toolkit ends the program from inside QApplication's constructor with an
// abort, which a desktop reports as a crash and a terminal as a core dump. While a
// guard lives, that ending is replaced by one line the user can read (on Windows,
// which has no console, in a message box) and an ordinary failure exit code; another
// fatal message is reported as what it is. The toolkit offers no way to ask beforehand
// whether a platform plugin will start, so the guard listens for its fatal message.

#include <QString>

class StartFailureGuard {
public:
    // What the program returns when it cannot open its window.
    static constexpr int ExitCode = 1;
    // What it returns after a failure inside the running program, reported in a box.
    static constexpr int InternalFailureExitCode = 2;

    StartFailureGuard();
    ~StartFailureGuard();
    StartFailureGuard(const StartFailureGuard&) = delete;
    StartFailureGuard& operator=(const StartFailureGuard&) = delete;

    // The line for the user when there is no window system.
    static void reportNoWindowSystem();
    // The line for any other failure before the window exists, with what failed.
    static void reportStartFailure(const QString& what);
};
