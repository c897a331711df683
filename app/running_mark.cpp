// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "running_mark.h"

#ifdef _WIN32

#include <windows.h>

// A second copy of the program opens the same mutex, which is as it should be: the
// installer waits until no copy holds it. Failing to create it only loses the warning,
// so the program starts anyway.
RunningMark::RunningMark() : handle_(CreateMutexW(nullptr, FALSE, Name)) {}

RunningMark::~RunningMark() {
    if (handle_ != nullptr) {
        CloseHandle(handle_);
    }
}

#else

RunningMark::RunningMark() = default;
RunningMark::~RunningMark() = default;

#endif
