#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
"""A screen reader speaks the new answer on both tabs, as a blind user hears it, and
the rows of the conductor choice.

    run_on_desktop.sh test_answer_spoken.py PROGRAM

It starts the program in a Russian session under a window manager, starts the screen
reader Orca beside it with a debug log, and drives each tab from the keyboard: the
focus on «Рассчитать» (tab 1) or «Расcчитать» (tab 2), then Space. The answer appears
in a line that has no focus; the test requires Orca to say it, reading what Orca logs
as "SPEECH OUTPUT:".

Orca writes its log through a file buffer and flushes it only as the buffer fills, so
while the test waits for a line it presses Shift now and then, a key that neither the
program nor Orca acts on but that Orca logs at length, which pushes the earlier lines
out to the file.

Then F3 opens «Подбор сечения» on tab 2, with the focus in its table on the thinnest
conductor that passes: Orca must name the dialog, say the next conductor's row on Down
and the marked row, as marked, on Up."""

import fcntl
import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi
from Xlib import X, display

from desktop_session import Failures, Program, run, wait_for, xdotool

NBSP = "\u00a0"
SESSION = "ru_RU.UTF-8"
TITLE = "Программа для расчета длинны линии для ЛУМ-7"


class ScreenReader:
    """Orca with preferences and a debug log of its own, in the program's session."""

    def __init__(self, scratch):
        self.log = os.path.join(scratch, "orca.log")
        home = os.path.join(scratch, "home")
        env = dict(os.environ, LANG=SESSION, LC_ALL=SESSION, XDG_CONFIG_HOME=home + "/config",
                   XDG_DATA_HOME=home + "/data", XDG_CACHE_HOME=home + "/cache")
        self.output = open(os.path.join(scratch, "orca.out"), "w")
        self.process = subprocess.Popen(
            ["orca", "--user-prefs", os.path.join(scratch, "prefs"), "--debug-file", self.log],
            env=env, stdout=self.output, stderr=subprocess.STDOUT)

    def spoken(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return [line.split("SPEECH OUTPUT: ", 1)[1].strip() for line in log
                        if "SPEECH OUTPUT: " in line]
        except FileNotFoundError:
            return []

    def recent(self):
        """What Orca said last, without the Shift presses of the waiting."""
        return [line for line in self.spoken() if "shift" not in line.lower()][-8:]

    def size(self):
        try:
            return os.path.getsize(self.log)
        except FileNotFoundError:
            return 0

    def wait_to_say(self, text, seconds=90):
        """The first utterance that holds the text, once Orca has logged it."""
        def said():
            return next((line for line in self.spoken() if text in line), None)

        deadline_rounds = int(seconds / 5)
        for _ in range(max(deadline_rounds, 1)):
            found = wait_for(said, 2)
            if found:
                return found
            if self.process.poll() is not None:
                return None
            # Flush what Orca holds back: its log grows by a Shift's record.
            before = self.size()
            xdotool("key", "shift")
            wait_for(lambda: self.size() > before, 3)
        return said()

    def ended(self):
        """Why Orca is not there to speak, if it has ended (one Orca runs per user: a
        second one, beside the desktop's own, ends at once)."""
        if self.process.poll() is None:
            return ""
        self.output.flush()
        with open(self.output.name, encoding="utf-8", errors="replace") as output:
            last = output.read().strip().splitlines()[-5:]
        return "; Orca ended with code %d: %s" % (self.process.returncode, " | ".join(last))

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.output.close()


def other_orcas():
    """The Orca processes of this user, found as Orca finds them."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True,
                           text=True)
    return found.stdout.split()


def take_screen_reader(seconds=180):
    """Orca runs once per user, and a second one ends at once: the lock that tests of
    the same user hold while their Orca runs, also those of another test run beside
    this one (CTest's own lock keeps apart only the tests of one run). The open lock
    file once it is held (closing it lets go), or None if it was not within `seconds`."""
    lock = open(os.path.join(tempfile.gettempdir(), "line-length-orca-%d.lock" % os.getuid()), "a")

    def taken():
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return True
        except BlockingIOError:
            return False

    if wait_for(taken, seconds):
        return lock
    lock.close()
    return None


def start_window_manager(d):
    manager = subprocess.Popen(["openbox"], stderr=subprocess.DEVNULL)
    check = d.intern_atom("_NET_SUPPORTING_WM_CHECK")
    if not wait_for(lambda: d.screen().root.get_full_property(check, X.AnyPropertyType), 30):
        manager.terminate()
        return None
    return manager


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def focus(node):
    """Moves the keyboard focus to the control without acting on it, and waits for it."""
    node.queryComponent().grabFocus()
    return wait_for(lambda: focused(node), 20)


def find(program, role, name):
    """The control once it is in view (a page just opened may still be coming up)."""
    found = wait_for(lambda: program.showing_named(role, name), 20)
    if not found:
        raise LookupError("no %s named %r in view" % (pyatspi.Role(role), name))
    return found[0]


def main():
    failures = Failures()
    check = failures.check
    for tool in ("orca", "openbox", "xdotool"):
        if shutil.which(tool) is None:
            check(False, "%s is not installed (./dev test installs it)" % tool)
            return failures.summary(0)
    d = display.Display()
    manager = start_window_manager(d)
    if not check(manager is not None, "openbox did not start"):
        return failures.summary(0)
    scratch = tempfile.mkdtemp(prefix="answer-spoken-")
    # Under the leak checker of the sanitizer build, what Qt's accessibility bridge
    # loses of the keys sent to Orca is Qt's own (lsan_screen_reader.supp). The
    # window tests run the program's own code under the same checker.
    leaks = "suppressions=" + os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                           "lsan_screen_reader.supp")
    if os.environ.get("LSAN_OPTIONS"):
        leaks += ":" + os.environ["LSAN_OPTIONS"]
    program = Program(sys.argv[1], LC_ALL=SESSION, LANG=SESSION, LSAN_OPTIONS=leaks)
    reader = None
    turn = None
    cases = 3
    status = None
    try:
        if not check(program.frame is not None, "the window did not appear on the bus"):
            return failures.summary(cases)
        turn = take_screen_reader()
        if not check(turn is not None, "another test's Orca kept the screen reader for 3 min"):
            return failures.summary(cases)
        reader = ScreenReader(scratch)
        # Orca has found the window once it names it.
        named = reader.wait_to_say(TITLE)
        # An Orca that takes no lock (a test of an older checkout) may have started at the
        # same moment, and ours ended at once (both may have, each seeing the other): ours
        # starts again once no other runs.
        for _ in range(3):
            if named or reader.process.poll() is None:
                break
            print("Orca did not stay%s; starting it again once no other Orca of this user "
                  "runs (now: %s)" % (reader.ended(), other_orcas() or "none"), flush=True)
            reader.stop()
            reader = None
            if not check(wait_for(lambda: not other_orcas(), 120),
                         "another Orca of this user ran on for 2 min: %s" % other_orcas()):
                return failures.summary(cases)
            reader = ScreenReader(scratch)
            named = reader.wait_to_say(TITLE)
        if not check(named, "Orca did not name the window; it said %r%s"
                     % (reader.recent(), reader.ended())):
            return failures.summary(cases)

        # Tab 1: one Ex sensor, 10 Ом/км, Space on «Рассчитать». The count list is
        # reached as the keyboard reaches it, back from the resistance field.
        ex_list = find(program, pyatspi.ROLE_COMBO_BOX, "Кол-во сигнализаторов ЛУМ-7-Ex, ЛУМ-7-И-Ex")
        check(focus(find(program, pyatspi.ROLE_TEXT, "Сопротивление кабеля")),
              "the resistance field took no focus")
        xdotool("key", "shift+Tab", "shift+Tab")
        check(wait_for(lambda: focused(ex_list), 20), "Shift+Tab did not reach the Ex count list")
        xdotool("key", "Down")
        check(wait_for(lambda: ex_list.name == "1", 20), "the Ex count list shows %r, not 1" % ex_list.name)
        calculate = find(program, pyatspi.ROLE_PUSH_BUTTON, "Рассчитать")
        if check(focus(calculate), "«Рассчитать» took no focus"):
            xdotool("key", "space")
            answer = "Максимальная длина кабеля (Lmax) составит  6" + NBSP + "500,00 м"
            said = reader.wait_to_say(answer)
            print("tab 1:", repr(said))
            check(said, "Orca did not say the answer of tab 1 %r; it said %r"
                  % (answer, reader.recent()))

        # Tab 2: one segment of 100 m, Space on «Расcчитать».
        program.switch_to("Вриант2")
        length = find(program, pyatspi.ROLE_TEXT, "L1=")
        check(focus(length), "the length field took no focus")
        xdotool("type", "100")
        check(wait_for(lambda: length.queryText().getText(0, -1) == "100", 20),
              "the length field reads %r" % length.queryText().getText(0, -1))
        program.press(find(program, pyatspi.ROLE_PUSH_BUTTON, "Добавить"))
        check(wait_for(lambda: program.showing_named(pyatspi.ROLE_TEXT, "L2="), 20),
              "the segment was not added")
        check_button = find(program, pyatspi.ROLE_PUSH_BUTTON, "Рас" + "c" + "читать")
        if check(focus(check_button), "«Расcчитать» took no focus"):
            xdotool("key", "space")
            answer = "Данный вариант подключения допустим"
            said = reader.wait_to_say(answer)
            print("tab 2:", repr(said))
            check(said, "Orca did not say the answer of tab 2 %r; it said %r"
                  % (answer, reader.recent()))

        # The conductor choice for that chain: every conductor passes, so the thinnest,
        # 0,35 mm², is marked and current. Orca names the dialog and its table; Down
        # reads the next conductor's row whole (one 100 m segment at 36 Ом/км: 10 V +
        # 2 × 0,036 × 100 × 0,3 A = 12,16 V), Up the marked one again, said as marked.
        xdotool("key", "F3")
        opened = reader.wait_to_say("Подбор сечения")
        print("conductor choice:", repr(opened))
        if check(opened, "Orca did not name the conductor choice; it said %r" % reader.recent()):
            xdotool("key", "Down")
            next_row = reader.wait_to_say("0,5 мм²; Сопротивление, Ом/км: 36; Вариант подключения: "
                                          "допустим; Напряжение блока, В: 12,16; Ток, А: 0,300")
            print("next row:", repr(next_row))
            check(next_row, "Orca did not say the next row; it said %r" % reader.recent())
            xdotool("key", "Up")
            marked = reader.wait_to_say("0,35 мм², самое тонкое подходящее")
            print("marked row:", repr(marked))
            check(marked, "Orca did not say the marked row as marked; it said %r" % reader.recent())
        xdotool("key", "Escape")
    except LookupError as missing:
        check(False, str(missing))
    finally:
        if reader is not None:
            reader.stop()
        if turn is not None:
            turn.close()
        status = program.close()
        manager.terminate()
        manager.wait()
    check(status == 0, "the program ended with exit code %r" % status)
    if failures.messages:
        print("Orca's log is kept in", scratch)
    else:
        shutil.rmtree(scratch, ignore_errors=True)
    return failures.summary(cases + 1)


if __name__ == "__main__":
    sys.exit(run(main))
