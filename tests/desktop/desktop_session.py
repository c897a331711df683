# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
"""The program as a user has it on an X desktop: started as its own process, found on
the accessibility bus, driven with the mouse and keyboard (xdotool) and read back
through what the bus and the screen show.

Run the scripts that use it in a desktop of their own (a virtual display, per-user
folders) with a private D-Bus session:
    run_on_desktop.sh [--screen WIDTHxHEIGHT] SCRIPT ...

Nothing here waits for a fixed time: each step waits, with a generous deadline for a
loaded machine, for the state it leads to (a window mapped, a popup shown or gone, a
text on the bus). A wait that must end in its state (expect) and runs out says so in
a FAIL line naming what it waited for, and the test goes on to judge what it can; a
script's main run by run() ends in such a line, not a traceback, when a helper
program does not end or fails, or a control is not there."""

import os
import shlex
import signal
import subprocess
import traceback

import pyatspi
from Xlib import X, display

from x_window import popup_shown, wait_for

__all__ = ["TITLE", "Failures", "Program", "announced", "expect", "run", "wait_for", "walk",
           "xdotool"]

TITLE = "Программа для расчета длинны линии для ЛУМ-7"


# The waits of this run that ran out: each fails the run, whatever main returns.
timed_out = []


def expect(what, waited_for, seconds=20):
    """Waits until what() gives a true value and returns it; at the deadline prints a
    FAIL line that says what was waited for (`waited_for`, e.g. "the list to open"),
    fails the run, and returns the last value for the test to judge."""
    found = wait_for(what, seconds)
    if not found:
        message = "waited %g s for %s, in vain" % (seconds, waited_for)
        timed_out.append(message)
        print("FAIL:", message, flush=True)
    return found


def run(main):
    """A test script's main, its exit code for sys.exit: 1 also when a wait ran out,
    and a FAIL line, not a traceback, when it stops on a helper program or a control."""
    try:
        status = main()
    except subprocess.TimeoutExpired as expired:
        print("FAIL: waited %g s for `%s` to end, in vain"
              % (expired.timeout, shlex.join(map(str, expired.cmd))), flush=True)
        status = 1
    except subprocess.CalledProcessError as failed:
        print("FAIL: `%s` ended with %d" % (shlex.join(map(str, failed.cmd)), failed.returncode),
              flush=True)
        status = 1
    except LookupError as missing:
        print("FAIL:", missing, flush=True)
        status = 1
    except Exception:  # noqa: BLE001 the test's own fault: said so, with where it was
        traceback.print_exc()
        print("FAIL: the test stopped on the error above", flush=True)
        status = 1
    return 1 if timed_out else status


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return " ".join(names)


def announced(node):
    """What a screen reader says for a control: its label's text, else its own name."""
    return labels_of(node) or node.name


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


class Failures:
    def __init__(self):
        self.messages = []

    def check(self, condition, message):
        if not condition:
            self.messages.append(message)
            print("FAIL:", message, flush=True)
        return condition

    def summary(self, cases):
        failed = len(self.messages) + len(timed_out)
        print("%d passed, %d failed" % (max(cases - failed, 0), failed))
        return 1 if failed else 0


class Program:
    """The program started with the given environment on top of this one's."""

    def __init__(self, path, **environment):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   QT_QPA_PLATFORM="xcb", **environment)
        self.process = subprocess.Popen([path], env=env)
        self.display = display.Display()
        self.app = wait_for(self._find_app)
        self.frame = None
        if self.app is not None:
            self.frame = wait_for(lambda: next(
                (n for n in walk(self.app) if n.getRole() == pyatspi.ROLE_FRAME and n.name == TITLE),
                None))

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "line-length":
                return app
        return None

    def close(self, failures=None):
        """Ends the program as a desktop session ends (SIGTERM), which it must answer
        by closing its window with exit code 0: with `failures`, a test's record, any
        other end is recorded there. Returns the exit code."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
        try:
            status = self.process.wait(60)
        except subprocess.TimeoutExpired:
            self.process.kill()
            status = self.process.wait()
            if failures is not None:
                failures.check(False, "the program did not end within 60 s of SIGTERM")
            return status
        print("exit code:", status, flush=True)
        if failures is not None:
            failures.check(status == 0, "the program ended with %d, not 0" % status)
        return status

    def showing(self, role):
        """The controls of a role on the page in view, in the order of the window."""
        return [n for n in walk(self.frame)
                if n.getRole() == role and n.getState().contains(pyatspi.STATE_SHOWING)]

    def showing_named(self, role, name):
        return [n for n in self.showing(role) if announced(n) == name]

    def control(self, role, name):
        found = self.showing_named(role, name)
        if not found:
            raise LookupError("no %s named %r in view" % (pyatspi.Role(role), name))
        return found[0]

    @staticmethod
    def centre(node):
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x + box.width // 2, box.y + box.height // 2

    def click(self, node):
        x, y = self.centre(node)
        xdotool("mousemove", str(x), str(y), "click", "1")

    def pick(self, combo, index, item):
        """Opens the list with the mouse, steps to the index-th item with the keyboard
        and waits until the list shows the item and its popup has gone."""
        self.click(combo)
        if not wait_for(lambda: popup_shown(self.display), 20):
            return False
        xdotool("key", "Home", *(["Down"] * index), "Return")
        shown = wait_for(lambda: combo.name == item, 20)
        return wait_for(lambda: popup_shown(self.display) is None, 20) and shown

    def retype(self, field, text):
        """Clicks into the field, selects all of its text and types the new text over it."""
        self.click(field)
        name = announced(field)
        expect(lambda: field.getState().contains(pyatspi.STATE_FOCUSED),
               "the field %r to take the keyboard focus" % name)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "20", text)
        expect(lambda: field.queryText().getText(0, -1) == text,
               "the field %r to read %r" % (name, text))
        return field.queryText().getText(0, -1)

    def press(self, button):
        button.queryAction().doAction(0)

    def switch_to(self, page_name):
        self.click(self.control(pyatspi.ROLE_PAGE_TAB, page_name))
        expect(lambda: self.showing(pyatspi.ROLE_PUSH_BUTTON),
               "the page %r to show its buttons" % page_name, 30)

    def red_pixels(self, node):
        """How many pixels of the control are drawn in a clearly red colour."""
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if box.width <= 0 or box.height <= 0:
            return 0
        image = self.display.screen().root.get_image(box.x, box.y, box.width, box.height,
                                                     X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        red = 0
        for i in range(0, len(data) - 3, 4):
            b, g, r = data[i], data[i + 1], data[i + 2]
            if r > 160 and g < 90 and b < 90:
                red += 1
        return red
