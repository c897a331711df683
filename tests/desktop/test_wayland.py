#!/usr/bin/env python3
"""Tab 1 on a Wayland compositor, read and driven over the accessibility bus.

Run inside a private D-Bus session with WAYLAND_DISPLAY naming a running compositor
and no X display:
    dbus-run-session -- python3 test_wayland.py PROGRAM
It starts the program on Qt's Wayland platform, waits for its window, picks one Ex
sensor in the first list, presses "Рассчитать" and reads the result line; then it ends
the session as a desktop does (SIGTERM), and the program must end with exit code 0."""

import locale
import os
import signal
import subprocess
import sys
import time

import pyatspi

NBSP = "\u00a0"
TITLE = "Программа для расчета длинны линии для ЛУМ-7"
EXPECTED = "Максимальная длина кабеля (Lmax) составит  6" + NBSP + "500,00 м"


def wait_for(what, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = what()
        if found:
            return found
        time.sleep(0.1)
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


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
    failures = []

    def check(condition, message):
        if not condition:
            failures.append(message)
            print("FAIL:", message)
        return condition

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
        lists = [n for n in nodes if n.getRole() == pyatspi.ROLE_COMBO_BOX
                 and n.getState().contains(pyatspi.STATE_SHOWING)]
        ex_list = lists[0]
        ex_list.queryComponent().grabFocus()
        time.sleep(0.5)
        print("active", frame.getState().contains(pyatspi.STATE_ACTIVE), "focused", ex_list.getState().contains(pyatspi.STATE_FOCUSED))
        outer = dict(os.environ, DISPLAY=os.environ["OUTER_DISPLAY"])
        subprocess.run("xdotool search --name Weston windowfocus --sync; xdotool key Tab sleep 0.5", shell=True, env=outer)
        print("active", frame.getState().contains(pyatspi.STATE_ACTIVE), "focused", ex_list.getState().contains(pyatspi.STATE_FOCUSED), [ (n.getRoleName(), n.name) for n in walk(frame) if n.getState().contains(pyatspi.STATE_FOCUSED)])
        subprocess.run(["xdotool", "key", "Down"], check=True, env=outer)
        check(wait_for(lambda: ex_list.name == "1", 5), "the count list shows %r, not 1" % ex_list.name)
        button = next(n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Рассчитать")
        button.queryAction().doAction(0)

        def result_line():
            return next((n.name for n in walk(frame) if n.getRole() == pyatspi.ROLE_LABEL
                         and n.name.startswith("Максимальная длина")), None)

        line = wait_for(result_line, 10)
        print("result line:", repr(line))
        check(line == EXPECTED, "the result line reads %r, not %r" % (line, EXPECTED))
    finally:
        if program.poll() is None:
            program.send_signal(signal.SIGTERM)
        status = program.wait(10)
    print("exit code:", status)
    if not failures:
        check(status == 0, "the program ended with %d, not 0" % status)
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
