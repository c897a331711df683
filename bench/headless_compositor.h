// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// A private Wayland compositor (weston, headless) that logs every request its clients
// make. A toplevel is mapped when its surface is first committed with a buffer, which
// is also its first frame: the log line of that commit is the end mark.

#include "screen.h"

#include <map>
#include <string>
#include <sys/types.h>

class HeadlessCompositor : public Screen {
public:
    // Starts weston on a socket of its own in a runtime folder of its own; the programs
    // started afterwards connect to it.
    HeadlessCompositor();
    ~HeadlessCompositor() override;
    HeadlessCompositor(const HeadlessCompositor&) = delete;
    HeadlessCompositor& operator=(const HeadlessCompositor&) = delete;

    bool ready() const override { return log_ >= 0; }
    Shown waitForShown(int timeoutMs) override;
    bool waitForGone(int timeoutMs) override;

private:
    bool readLine(long long deadlineNs, std::string& line);

    pid_t server_ = -1;
    int log_ = -1;
    std::string pending_;
    std::string folder_;
};
