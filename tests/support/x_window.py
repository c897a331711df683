#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
"""The X windows of a test on a virtual display, the program's under a window manager
(the desktop tests) and those of a Windows program under Wine (the Wine tests), waited
for by their state, never for a fixed time. CTest puts this folder on PYTHONPATH.

One answer to "is it shown": the window is mapped and so are all its ancestors
(IsViewable), wherever it is in the tree: a window manager reparents a program's window
into its frame, Wine leaves it a child of the root. A window may vanish between being
listed and being asked about (a box closing, a wizard page replaced, a frame
replaced): any X error about one window means that it is not, or no longer, shown, and
the next poll looks again.

As a program (exit 1 when the deadline passes, saying what was waited for):
    python3 -m x_window wait TITLE [SECONDS] [--not ID]...
                            prints the id of a shown window titled TITLE, other than
                            the IDs given
    python3 -m x_window list TITLE      prints the ids of those shown now
    python3 -m x_window close TITLE [SECONDS]
                            waits until a window titled TITLE is shown, prints its class
                            as a dock matches it to its desktop entry ("wm_class:
                            INSTANCE CLASS"), and asks it to close as a window manager
                            does (WM_DELETE_WINDOW), again every second until it has gone
                            (at most CLOSE_SECONDS after the first ask)
    python3 -m x_window gone ID [SECONDS]   exits 0 once ID is no longer shown
    python3 -m x_window focus ID [SECONDS]  gives ID the keyboard focus, and exits 0 once
                                            the X server reports it there
    python3 -m x_window size ID             prints "WIDTH HEIGHT"
    python3 -m x_window shot ID FILE        writes what it shows as a PPM picture
SECONDS is 20 unless given.

As a module, with an Xlib display `d`:
    wait_for(what, seconds)               polls what() until it gives a true value
    shown(window)                         the one answer above
    shown_windows(d, title=.., wm_class=..) every shown window that matches
    find_window(d, title=.., wm_class=..) the first of them, or None
    popup_shown(d)                        a shown popup (a list, a menu) or None
    close_until_gone(d, window, seconds)  asks until the window is gone; False if it stays"""

import argparse
import sys
import time

from Xlib import X, display, error, protocol

# What X answers about a window that has gone.
GONE = (error.XError,)
POLL = 0.05
SECONDS = 20
CLOSE_SECONDS = 30
# A program that is busy, or a box asked before its dialog loop runs (Wine drops such a
# request), misses one ask; a window manager's user would click the cross again.
ASK_AGAIN = 1.0


def wait_for(what, seconds=SECONDS):
    deadline = time.monotonic() + seconds
    while True:
        found = what()
        if found or time.monotonic() >= deadline:
            return found
        time.sleep(POLL)


def connect():
    d = display.Display()
    # Errors from requests whose reply is not awaited (set_input_focus) arrive later;
    # they are expected for vanished windows and must not end the program.
    d.set_error_handler(lambda *args: None)
    return d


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


def shown(window):
    try:
        return window.get_attributes().map_state == X.IsViewable
    except GONE:
        return False


def shown_windows(d, title=None, wm_class=None):
    found = []
    for window in windows(d):
        try:
            if title is not None and title_of(d, window) != title:
                continue
            if wm_class is not None and (window.get_wm_class() or ("", ""))[1] != wm_class:
                continue
        except GONE:
            continue
        if shown(window):
            found.append(window)
    return found


def find_window(d, title=None, wm_class=None):
    found = shown_windows(d, title=title, wm_class=wm_class)
    return found[0] if found else None


def popup_shown(d):
    """A popup is a top-level window the window manager leaves alone (override-redirect)."""
    try:
        children = d.screen().root.query_tree().children
    except GONE:
        return None
    for window in children:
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
        if wait_for(lambda: not shown(window), ASK_AGAIN):
            return True
        if time.monotonic() >= deadline:
            return False


def has_focus(d, window):
    """Gives the window the keyboard focus; true once the server reports it there, on
    the window or on a child of it (Wine hands it to a button of a box)."""
    if not shown(window):
        return False
    try:
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        d.sync()
        focus = d.get_input_focus().focus
        while focus not in (None, X.NONE, X.PointerRoot) and focus.id != window.id:
            parent = focus.query_tree().parent
            if parent is None or parent.id == d.screen().root.id:
                return False
            focus = parent
    except GONE:
        return False
    return getattr(focus, "id", None) == window.id


def picture(window):
    """What the window shows, as a PPM picture; None if it has gone."""
    try:
        geometry = window.get_geometry()
        image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
    except GONE:
        return None
    # 32 bits a pixel, blue, green, red and one unused, on a 24-bit display.
    pixels = image.data
    rgb = bytearray()
    for i in range(0, geometry.width * geometry.height * 4, 4):
        rgb += bytes((pixels[i + 2], pixels[i + 1], pixels[i]))
    return b"P6\n%d %d\n255\n" % (geometry.width, geometry.height) + bytes(rgb)


def close(d, title, seconds):
    window = wait_for(lambda: find_window(d, title=title), seconds)
    if window is None:
        print("no window titled %r was shown within %g s" % (title, seconds), file=sys.stderr)
        return 1
    try:
        instance, wm_class = window.get_wm_class() or ("", "")
    except GONE:
        print("the window %r vanished before it could be asked" % title, file=sys.stderr)
        return 1
    print("wm_class: %s %s" % (instance, wm_class), flush=True)
    if not close_until_gone(d, window):
        print("the window %r was still shown %g s after it was asked to close"
              % (title, CLOSE_SECONDS), file=sys.stderr)
        return 1
    print("window shown; asked it to close; it has gone", flush=True)
    return 0


def arguments(argv):
    parser = argparse.ArgumentParser(prog="x_window", description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    for name in ("wait", "list", "close"):
        command = commands.add_parser(name)
        command.add_argument("title")
        if name != "list":
            command.add_argument("seconds", type=float, nargs="?", default=SECONDS)
        if name == "wait":
            command.add_argument("--not", dest="excluded", action="append", default=[],
                                 type=lambda text: int(text, 0), metavar="ID")
    for name in ("gone", "focus", "size", "shot"):
        command = commands.add_parser(name)
        command.add_argument("window", type=lambda text: int(text, 0), metavar="ID")
        if name in ("gone", "focus"):
            command.add_argument("seconds", type=float, nargs="?", default=SECONDS)
        if name == "shot":
            command.add_argument("file")
    return parser.parse_args(argv)


def main(argv=None):
    args = arguments(sys.argv[1:] if argv is None else argv)
    d = connect()
    if args.command == "close":
        return close(d, args.title, args.seconds)
    if args.command == "list":
        for window in shown_windows(d, title=args.title):
            print(hex(window.id))
        return 0
    if args.command == "wait":
        found = wait_for(lambda: [w for w in shown_windows(d, title=args.title)
                                  if w.id not in args.excluded], args.seconds)
        if not found:
            print("no window titled %r was shown in %g s" % (args.title, args.seconds),
                  file=sys.stderr)
            return 1
        print(hex(found[0].id))
        return 0
    window = d.create_resource_object("window", args.window)
    if args.command == "gone":
        if not wait_for(lambda: not shown(window), args.seconds):
            print("window %s was still shown after %g s" % (hex(args.window), args.seconds),
                  file=sys.stderr)
            return 1
        return 0
    if args.command == "focus":
        if not wait_for(lambda: has_focus(d, window), args.seconds):
            print("window %s did not take the focus in %g s" % (hex(args.window), args.seconds),
                  file=sys.stderr)
            return 1
        return 0
    if args.command == "size":
        try:
            geometry = window.get_geometry()
        except GONE:
            print("window %s is not there" % hex(args.window), file=sys.stderr)
            return 1
        print(geometry.width, geometry.height)
        return 0
    shot = picture(window)
    if shot is None:
        print("window %s is not there" % hex(args.window), file=sys.stderr)
        return 1
    with open(args.file, "wb") as out:
        out.write(shot)
    return 0


if __name__ == "__main__":
    sys.exit(main())
