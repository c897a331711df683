#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
"""The X windows of a desktop test, waited for by their state, never for a fixed time.

As a program:
    x_window.py shown CLASS [SECONDS]   waits until a window of the WM_CLASS class CLASS
                                        is mapped; prints "wm_class: INSTANCE CLASS"
    x_window.py close TITLE [SECONDS]   waits until a window titled TITLE is mapped, prints
                                        its class as above, and asks it to close as a
                                        window manager does (WM_DELETE_WINDOW), again
                                        every second until it is no longer shown
Both exit 0 when the window was found (and, for close, has gone), 1 when it was not
shown within SECONDS (20) or was still shown CLOSE_SECONDS (30) after the first ask.

As a module, with an Xlib display `d`:
    wait_for(what, seconds)              polls what() until it gives a true value
    find_window(d, title=.., wm_class=..) the first mapped window that matches, or None
    popup_shown(d)                       a mapped popup (a list, a menu) or None
    ask_to_close(d, window)
    close_until_gone(d, window, seconds)  asks until the window is gone; False if it stays

A window may vanish between being listed and being asked about (X's BadWindow); such a
window is taken as not shown, and the next poll looks again."""

import sys
import time

from Xlib import X, display, error, protocol

GONE = (error.BadWindow, error.BadDrawable, error.BadMatch)
POLL = 0.05
CLOSE_SECONDS = 30
# A program that is busy, or a box asked before its dialog loop runs (Wine drops such a
# request), misses one ask; a window manager's user would click the cross again.
ASK_AGAIN = 1.0


def wait_for(what, seconds=20):
    deadline = time.monotonic() + seconds
    while True:
        found = what()
        if found or time.monotonic() >= deadline:
            return found
        time.sleep(POLL)


def title_of(d, window):
    for name in ("_NET_WM_NAME", "WM_NAME"):
        prop = window.get_full_property(d.intern_atom(name), X.AnyPropertyType)
        if prop and prop.value:
            value = prop.value
            return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
    return None


def windows(d, parent=None):
    """Every window below the root, parents first; what vanished meanwhile is left out."""
    parent = parent or d.screen().root
    try:
        children = parent.query_tree().children
    except GONE:
        return
    for child in children:
        yield child
        yield from windows(d, child)


def mapped(window):
    try:
        return window.get_attributes().map_state == X.IsViewable
    except GONE:
        return False


def find_window(d, title=None, wm_class=None):
    for window in windows(d):
        try:
            if title is not None and title_of(d, window) != title:
                continue
            if wm_class is not None and (window.get_wm_class() or ("", ""))[1] != wm_class:
                continue
        except GONE:
            continue
        if mapped(window):
            return window
    return None


def popup_shown(d):
    """A popup is a top-level window the window manager leaves alone (override-redirect)."""
    for window in d.screen().root.query_tree().children:
        try:
            attributes = window.get_attributes()
            if attributes.override_redirect and attributes.map_state == X.IsViewable:
                return window
        except GONE:
            continue
    return None


def ask_to_close(d, window):
    delete = d.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(
        window=window, client_type=d.intern_atom("WM_PROTOCOLS"),
        data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event)
    d.flush()


def close_until_gone(d, window, seconds=CLOSE_SECONDS):
    deadline = time.monotonic() + seconds
    while True:
        ask_to_close(d, window)
        if wait_for(lambda: not mapped(window), ASK_AGAIN):
            return True
        if time.monotonic() >= deadline:
            return False


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("shown", "close"):
        print(__doc__, file=sys.stderr)
        return 2
    command, name = sys.argv[1], sys.argv[2]
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 20
    d = display.Display()
    match = {"wm_class": name} if command == "shown" else {"title": name}
    window = wait_for(lambda: find_window(d, **match), seconds)
    if window is None:
        print("no window %s %r was shown within %g s"
              % ("of class" if command == "shown" else "titled", name, seconds), file=sys.stderr)
        return 1
    try:
        instance, wm_class = window.get_wm_class() or ("", "")
        print("wm_class: %s %s" % (instance, wm_class), flush=True)
        if command == "close":
            if not close_until_gone(d, window):
                print("the window %r was still shown %g s after it was asked to close"
                      % (name, CLOSE_SECONDS), file=sys.stderr)
                return 1
            print("window shown; asked it to close; it has gone", flush=True)
    except GONE:
        print("the window %r vanished before it could be asked" % name, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
