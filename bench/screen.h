// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// Where the start-up measurement shows the programs: a display server of its own that
// reports, without polling the program, when a program's top-level window is mapped
// and when its first frame is drawn.

class Screen {
public:
    struct Shown {
        bool ok = false;
        long long mappedNs = 0;     // CLOCK_MONOTONIC when the map was reported
        long long firstFrameNs = 0; // and when the first drawing into the window was
    };

    virtual ~Screen() = default;
    virtual bool ready() const = 0;
    // Waits for the next program's top-level window to be mapped and drawn into.
    virtual Shown waitForShown(int timeoutMs) = 0;
    // After its program has ended: waits until the window is gone from the screen.
    virtual bool waitForGone(int timeoutMs) = 0;
};

#include <sys/types.h>

long long monotonicNs();

// Starts a program (found on PATH when the name has no slash) with its standard output
// and error sent to /dev/null, except that the write end of `pipe`, if given, is kept
// open in it, as standard stream `pipeAs` when that is one. The parent's copy of the
// write end is closed. -1 when the program cannot be started.
pid_t startProgram(const char* const argv[], const int* pipe = nullptr, int pipeAs = -1);
