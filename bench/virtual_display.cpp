// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "virtual_display.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>

// Runs a private Xvfb and turns its X events into timestamps. The constructor starts the server,
// reads the display number from a pipe, connects and subscribes to the root window's child events;
// connection_ is set last, so it stays null if an earlier step gave up. For each program
// waitForShown comes first and stores the window in shown_, then waitForGone looks for that
// window's destruction. Both take events from one queue through waitForEvent, and an event taken
// by one is lost to the other.
VirtualDisplay::VirtualDisplay() {
    int numberPipe[2];
    if (pipe(numberPipe) != 0) {
        return;
    }
    // The same screen as the desktop tests use; Xvfb writes its display number to the
    // pipe once it accepts clients.
    const std::string fd = std::to_string(numberPipe[1]);
    const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen",  "0",
                          "1280x1024x24", "-nolisten",  "tcp",      "-noreset", nullptr};
    // No pipeAs is given, so Xvfb inherits the write end under its own number, the one passed
    // after -displayfd.
    server_ = startProgram(argv, numberPipe);
    if (server_ < 0) {
        close(numberPipe[0]);
        std::fprintf(stderr, "cannot start Xvfb\n");
        return;
    }
    std::string number;
    char c = 0;
    // "99" and a newline give display ":99". If Xvfb exits first, read returns 0, since
    // startProgram closed our write end, and number may stay empty.
    while (read(numberPipe[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(numberPipe[0]);
    if (number.empty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return;
    }
    const std::string display = ":" + number;
    setenv("DISPLAY", display.c_str(), 1);
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        std::fprintf(stderr, "cannot connect to Xvfb on %s\n", display.c_str());
        return;
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Without a window manager the programs' windows are the root's children, and
    // their creation, mapping and destruction are reported here.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t selected =
        xcb_change_window_attributes_checked(connection, root_, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t* error = xcb_request_check(connection, selected)) {
        std::free(error);
        xcb_disconnect(connection);
        return;
    }
    // Damage tells when a program first draws into its window, which is when the
    // window shows its contents rather than nothing.
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (damage == nullptr || !damage->present) {
        std::fprintf(stderr, "the X server has no Damage extension\n");
        xcb_disconnect(connection);
        return;
    }
    // The server assigns extension event codes at run time, so the base is kept for waitForShown
    // to add XCB_DAMAGE_NOTIFY to.
    damageEvent_ = damage->first_event;
    std::free(xcb_damage_query_version_reply(
        connection,
        xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    connection_ = connection;
}

VirtualDisplay::~VirtualDisplay() {
    if (connection_ != nullptr) {
        xcb_disconnect(connection_);
    }
    // The test matters: server_ is -1 when nothing was started, and kill with -1 would signal
    // every process we may signal.
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
}

// On true the caller owns the event and must free it; on false event is null. Events already
// queued are handed out even after the deadline.
bool VirtualDisplay::waitForEvent(long long deadlineNs, xcb_generic_event_t*& event) {
    while ((event = xcb_poll_for_event(connection_)) == nullptr) {
        if (xcb_connection_has_error(connection_)) {
            return false;
        }
        // Whole milliseconds: 0.9 ms left counts as 0 and ends the wait. A negative timeout would
        // make poll block without limit.
        const long long leftMs = (deadlineNs - monotonicNs()) / 1000000;
        if (leftMs <= 0) {
            return false;
        }
        // Sleeps in the kernel until the server writes; no busy wait.
        pollfd readable{xcb_get_file_descriptor(connection_), POLLIN, 0};
        ::poll(&readable, 1, static_cast<int>(leftMs));
    }
    return true;
}

Screen::Shown VirtualDisplay::waitForShown(int timeoutMs) {
    const long long deadline = monotonicNs() + timeoutMs * 1000000LL;
    Shown shown;
    xcb_window_t window = 0;
    xcb_generic_event_t* event = nullptr;
    while ((window == 0 || shown.firstFrameNs == 0) && waitForEvent(deadline, event)) {
        const long long now = monotonicNs();
        // The top bit marks events sent by another client, so 0x93 and 0x13 are both a map
        // notification.
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from its creation, before anything can be drawn into it.
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (created->parent == root_ && !created->override_redirect) {
                // This level reports once, when the damage stops being empty. It is never
                // subtracted here, so later drawing brings no further events.
                xcb_damage_create(connection_, xcb_generate_id(connection_), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                // Polling for events does not send buffered requests; unflushed, the damage watch
                // might not exist when the program draws.
                xcb_flush(connection_);
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            // Override-redirect windows (tooltips, menus) are not the program's window.
            if (window == 0 && map->event == root_ && !map->override_redirect) {
                window = map->window;
                shown.mappedNs = now;
            }
        } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
            const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            if (window != 0 && drawn->drawable == window) {
                shown.firstFrameNs = now;
            }
        }
        std::free(event);
    }
    shown.ok = shown.firstFrameNs != 0;
    shown_ = window;
    return shown;
}

bool VirtualDisplay::waitForGone(int timeoutMs) {
    const long long deadline = monotonicNs() + timeoutMs * 1000000LL;
    xcb_generic_event_t* event = nullptr;
    while (waitForEvent(deadline, event)) {
        bool destroyed = false;
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY) {
            destroyed = reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window == shown_;
        }
        std::free(event);
        if (destroyed) {
            return true;
        }
    }
    return false;
}
