#!/usr/bin/env python3
"""Waits until a top-level window with the given title is shown on the X display,
then asks it to close as a window manager would (WM_DELETE_WINDOW).

close_window.py TITLE [SECONDS]; exit 0 when the window was found and asked. Before
closing it prints the window's class as a dock matches it to its desktop entry:
"wm_class: INSTANCE CLASS"."""

import sys
import time

from Xlib import X, display, error, protocol


def title_of(d, window):
    for name in ("_NET_WM_NAME", "WM_NAME"):
        prop = window.get_full_property(d.intern_atom(name), X.AnyPropertyType)
        if prop and prop.value:
            value = prop.value
            return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
    return None


def find(d, title):
    for window in d.screen().root.query_tree().children:
        try:
            if window.get_attributes().map_state == X.IsViewable and title_of(d, window) == title:
                return window
        except error.BadWindow:
            continue
    return None


def main():
    title = sys.argv[1]
    deadline = time.monotonic() + (float(sys.argv[2]) if len(sys.argv) > 2 else 20)
    d = display.Display()
    while time.monotonic() < deadline:
        window = find(d, title)
        if window is not None:
            instance, wm_class = window.get_wm_class() or ("", "")
            print("wm_class: %s %s" % (instance, wm_class))
            delete = d.intern_atom("WM_DELETE_WINDOW")
            event = protocol.event.ClientMessage(
                window=window, client_type=d.intern_atom("WM_PROTOCOLS"), data=(32, [delete, X.CurrentTime, 0, 0, 0]))
            window.send_event(event)
            d.flush()
            print("window shown; asked it to close")
            return 0
        time.sleep(0.05)
    print("no window titled %r was shown" % title, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
