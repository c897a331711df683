// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// A private X server: the map is reported to a client watching the root window, the
// first frame by the Damage extension.

#include "screen.h"

#include <sys/types.h>
#include <xcb/xcb.h>

class VirtualDisplay : public Screen {
public:
    // Starts Xvfb on a free display number and connects to it; DISPLAY is set for the
    // programs started afterwards.
    VirtualDisplay();
    ~VirtualDisplay() override;
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ready() const override { return connection_ != nullptr; }
    Shown waitForShown(int timeoutMs) override;
    // Waits until the last window shown has been destroyed.
    bool waitForGone(int timeoutMs) override;

private:
    bool waitForEvent(long long deadlineNs, xcb_generic_event_t*& event);

    pid_t server_ = -1;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    int damageEvent_ = 0;
    xcb_window_t shown_ = 0;
};
