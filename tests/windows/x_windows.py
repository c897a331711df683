#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
"""The top-level windows of a Windows program under Wine, as the installer tests see
them on the X display, and the keyboard focus given to one of them.

A window may vanish between being listed and being asked about (a box closing, a
wizard page being replaced): any X error on one window only means that window is not
(or no longer) there, and the question is asked again until the deadline.

  x_windows.py wait TITLE SECONDS [--not ID]...   print the id of a shown window with
                                                  that title, other than the IDs given
  x_windows.py list TITLE                         print the ids of those shown now
  x_windows.py gone ID SECONDS                    exit 0 once ID is no longer shown
  x_windows.py focus ID SECONDS                   give ID the keyboard focus, and exit
                                                  0 once the X server reports it there
  x_windows.py size ID                            print "WIDTH HEIGHT"
  x_windows.py shot ID FILE                       write what it shows as a PPM picture
Exit 1 when the deadline passes, saying what was waited for."""

import os
import sys

from Xlib import X, display, error

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))

from x_window import title_of, wait_for  # noqa: E402


def connect():
    d = display.Display()
    # Errors from requests whose reply is not awaited (set_input_focus) arrive later;
    # they are expected for vanished windows and must not end the program.
    d.set_error_handler(lambda *args: None)
    return d


def shown(d, window):
    return window.get_attributes().map_state == X.IsViewable


def shown_with_title(d, title):
    found = []
    try:
        children = d.screen().root.query_tree().children
    except error.XError:
        return found
    for window in children:
        try:
            if shown(d, window) and title_of(d, window) == title:
                found.append(window.id)
        except (error.XError, error.ConnectionClosedError):
            continue
    return found


def is_shown(d, wid):
    try:
        return shown(d, d.create_resource_object("window", wid))
    except error.XError:
        return False


def main(argv):
    command = argv[1]
    d = connect()
    if command == "list":
        for wid in shown_with_title(d, argv[2]):
            print(hex(wid))
        return 0
    if command == "wait":
        title, seconds = argv[2], float(argv[3])
        excluded = {int(argv[i + 1], 0) for i in range(4, len(argv) - 1) if argv[i] == "--not"}
        found = wait_for(
            lambda: [w for w in shown_with_title(d, title) if w not in excluded], seconds)
        if not found:
            print("no window titled %r was shown in %g s" % (title, seconds), file=sys.stderr)
            return 1
        print(hex(found[0]))
        return 0
    wid = int(argv[2], 0)
    if command == "gone":
        seconds = float(argv[3])
        if not wait_for(lambda: not is_shown(d, wid), seconds):
            print("window %s was still shown after %g s" % (hex(wid), seconds), file=sys.stderr)
            return 1
        return 0
    if command == "focus":
        seconds = float(argv[3])

        def focused():
            if not is_shown(d, wid):
                return None
            try:
                window = d.create_resource_object("window", wid)
                window.set_input_focus(X.RevertToParent, X.CurrentTime)
                d.sync()
                focus = d.get_input_focus().focus
            except error.XError:
                return None
            # Wine may hand the focus to a child of its window (a button of a box).
            while focus not in (None, X.NONE, X.PointerRoot) and getattr(focus, "id", 0) != wid:
                try:
                    parent = focus.query_tree().parent
                except error.XError:
                    return None
                if parent is None or parent.id == d.screen().root.id:
                    return None
                focus = parent
            return getattr(focus, "id", 0) == wid

        if not wait_for(focused, seconds):
            print("window %s did not take the focus in %g s" % (hex(wid), seconds), file=sys.stderr)
            return 1
        return 0
    if command == "shot":
        try:
            window = d.create_resource_object("window", wid)
            geometry = window.get_geometry()
            image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
        except error.XError:
            print("window %s is not there" % hex(wid), file=sys.stderr)
            return 1
        # 32 bits a pixel, blue, green, red and one unused, on a 24-bit display.
        pixels = image.data
        rgb = bytearray()
        for i in range(0, geometry.width * geometry.height * 4, 4):
            rgb += bytes((pixels[i + 2], pixels[i + 1], pixels[i]))
        with open(argv[3], "wb") as out:
            out.write(b"P6\n%d %d\n255\n" % (geometry.width, geometry.height) + bytes(rgb))
        return 0
    if command == "size":
        try:
            geometry = d.create_resource_object("window", wid).get_geometry()
        except error.XError:
            print("window %s is not there" % hex(wid), file=sys.stderr)
            return 1
        print(geometry.width, geometry.height)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
