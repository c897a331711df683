// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "version_option.h"

#include "line_length/identity.h"

#include <cstdio>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#endif

std::optional<int> answerVersionOption(int argc, char** argv) {
    bool asked = false;
    for (int i = 1; i < argc; ++i) {
        asked = asked || std::string_view(argv[i]) == "--version";
    }
    if (!asked) {
        return std::nullopt;
    }
#ifdef _WIN32
    // A window program started from a console has no standard output of its own unless
    // it is redirected: the line goes to the console it was started from.
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((out == nullptr || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (std::freopen("CONOUT$", "w", stdout) == nullptr) {
            return 1;
        }
    }
#endif
    // Written as it stands: no format, so no locale of the C library's touches it.
    const bool written = std::fputs("line-length " LINE_LENGTH_VERSION "\n", stdout) >= 0;
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}
