// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// Runs a command line as Windows runs a registered one (Apps & features its uninstall
// command): the line as it is, unsplit and unquoted, and waits for it. Exits with its
// exit code: run_command.exe "COMMAND LINE".

#include <cstdio>
#include <string>
#include <windows.h>

int wmain(int count, wchar_t* arguments[]) {
    if (count != 2) {
        std::fputs("usage: run_command.exe \"COMMAND LINE\"\n", stderr);
        return 2;
    }
    std::wstring line = arguments[1];
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "run_command: cannot start it (error %lu)\n", GetLastError());
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}
