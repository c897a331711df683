// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// While the program runs it holds a named mutex in the user's session, so that its
// installer and uninstaller can tell that its files are in use and ask the user to
// close it first, instead of replacing or removing half of them (Windows refuses to
// overwrite or delete a running program's exe and DLLs). Windows only; elsewhere the
// mark is nothing, as the package manager there replaces files that are in use.

class RunningMark {
public:
    // The name the installer looks for; per session, as the installation is per user.
    static constexpr const wchar_t* Name = L"Local\\line-length-running";

    RunningMark();
    // Trivial only where there is no mutex to release; it closes the handle on Windows.
    ~RunningMark(); // NOLINT(performance-trivially-destructible)
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    [[maybe_unused]] void* handle_ = nullptr;
};
