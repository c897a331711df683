#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
"""Tab 1 on a Wayland compositor, driven by the keyboard and read over the
accessibility bus.

Run inside a private D-Bus session, with WAYLAND_DISPLAY naming a running weston whose
keyboard is that of the X display SEAT_DISPLAY (weston's X11 backend; the headless
one has no seat), and no DISPLAY, so that the program can only speak Wayland:
    dbus-run-session -- python3 test_wayland.py PROGRAM
It starts the program on Qt's Wayland platform, waits for its window, picks one Ex
sensor with the keyboard, presses "Рассчитать" and reads the result line; then it
ends the session as a desktop does (SIGTERM), and the program must end with exit
code 0."""

import locale
import os
import signal
import subprocess
import sys

import pyatspi

from desktop_session import TITLE, Failures, run, wait_for, walk

NBSP = "\u00a0"
EXPECTED = "Максимальная длина кабеля (Lmax) составит  6" + NBSP + "500,00 м"


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "line-length":
            return app
    return None


def main():
    if "DISPLAY" in os.environ or not os.environ.get("WAYLAND_DISPLAY"):
        print("FAIL: needs WAYLAND_DISPLAY and no DISPLAY, so that only Wayland can serve the window")
        return 1
    try:
        locale.setlocale(locale.LC_ALL, "ru_RU.UTF-8")
    except locale.Error:
        print("FAIL: the ru_RU.UTF-8 locale is not generated (./dev test generates it)")
        return 1
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               QT_QPA_PLATFORM="wayland", LC_ALL="ru_RU.UTF-8", LANG="ru_RU.UTF-8")
    program = subprocess.Popen([sys.argv[1]], env=env)
    failures = Failures()
    check = failures.check

    try:
        app = wait_for(find_app)
        if not check(app is not None, "the program did not appear on the accessibility bus"):
            return 1
        frame = wait_for(lambda: next((n for n in walk(app) if n.getRole() == pyatspi.ROLE_FRAME
                                       and n.name == TITLE), None))
        if not check(frame is not None, "no window titled %r" % TITLE):
            return 1
        check(wait_for(lambda: frame.getState().contains(pyatspi.STATE_SHOWING)), "the window is not shown")
        nodes = list(walk(frame))

        def shown(role, name=None):
            return [n for n in nodes if n.getRole() == role and n.getState().contains(pyatspi.STATE_SHOWING)
                    and (name is None or n.name == name)]

        ex_list = shown(pyatspi.ROLE_COMBO_BOX)[0]
        button = shown(pyatspi.ROLE_PUSH_BUTTON, "Рассчитать")[0]
        seat = dict(os.environ, DISPLAY=os.environ["SEAT_DISPLAY"])

        def key(name):
            subprocess.run(["xdotool", "key", name], check=True, env=seat)

        def focused():
            return next((n for n in nodes if n.getState().contains(pyatspi.STATE_FOCUSED)), None)

        def give_seat_to_compositor():
            subprocess.run(["xdotool", "search", "--class", "Weston Compositor", "windowfocus"],
                           check=True, env=seat)

        def is_active():
            return frame.getState().contains(pyatspi.STATE_ACTIVE)

        # The compositor's window on the X display takes the keyboard, and gives it to
        # the program's window, which it has activated. While the compositor's shell is
        # still starting, a window may be left inactive, or made active and then
        # inactive again when the shell's own surfaces come; its keys then go nowhere.
        # A user switches to it (Super+Tab), and so does the test, when it has to.
        def make_active(first_wait):
            if wait_for(is_active, first_wait):
                return True
            for _ in range(3):
                print("the window is not active; switching to it with Super+Tab", flush=True)
                key("super+Tab")
                if wait_for(is_active, 15):
                    return True
            return False

        def focus_by_tab(node):
            """Tab, each time once the focus has moved on from where the last one left it;
            a Tab that moves nothing because the window has lost its activation is
            pressed again once the window is active."""
            for _ in range(12):
                now = focused()
                if now == node:
                    return True
                key("Tab")
                if not wait_for(lambda: focused() not in (None, now), 10):
                    if is_active() or not make_active(0):
                        return False
            return focused() == node

        give_seat_to_compositor()
        active = make_active(15)
        check(active, "the window is not active")
        if active and check(focus_by_tab(ex_list), "Tab does not reach the first count list"):
            key("Down")
            check(wait_for(lambda: ex_list.name == "1", 30), "the count list shows %r, not 1" % ex_list.name)
        if active and check(focus_by_tab(button), "Tab does not reach the calculate button"):
            key("space")

        def result_line():
            return next((n.name for n in walk(frame) if n.getRole() == pyatspi.ROLE_LABEL
                         and n.name.startswith("Максимальная длина")), None)

        line = wait_for(result_line, 30)
        print("result line:", repr(line))
        check(line == EXPECTED, "the result line reads %r, not %r" % (line, EXPECTED))
    finally:
        if program.poll() is None:
            program.send_signal(signal.SIGTERM)
        status = program.wait(60)
    print("exit code:", status)
    check(status == 0, "the program ended with %d, not 0" % status)
    return failures.summary(1)


if __name__ == "__main__":
    sys.exit(run(main))
