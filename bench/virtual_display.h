#pragma once

// A private X server for the start-up measurement, and the one thing the measurement
// needs from it: the moment a client's top-level window is mapped, as the server
// reports it to a client watching the root window (no polling of the program).

#include <xcb/xcb.h>

#include <sys/types.h>

class VirtualDisplay {
public:
    // Starts Xvfb on a free display number and connects to it; DISPLAY is set for the
    // programs started afterwards.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ready() const { return connection_ != nullptr; }

    // Waits for the next top-level window to be mapped and returns it; 0 after the
    // timeout.
    xcb_window_t waitForTopLevelMap(int timeoutMs);
    // Waits until the window has been destroyed, as it is when its program ends.
    bool waitForDestruction(xcb_window_t window, int timeoutMs);

private:
    bool waitForEvent(int timeoutMs, xcb_generic_event_t*& event);

    pid_t server_ = -1;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
};
