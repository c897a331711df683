// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// When the session ends (SIGTERM at logout, or on a desktop without a window manager
// that can close windows, such as a bare Wayland compositor), SIGINT from a terminal
// or SIGHUP when that terminal goes, the program ends as it does when its window is
// closed, with exit code 0, instead of being killed. Nothing is kept between runs, so
// nothing is lost either way; the difference is an ordinary end. Should the window
// not come round to it within 5 s of the first signal, the program ends there and
// then, with 128 + the signal's number as a program killed by it. POSIX only.

class QObject;

// Arms the signals for as long as `context` lives; then the handlers that were there
// before (the default ones, which end the program) are back.
void endOnSessionSignals(QObject* context);
