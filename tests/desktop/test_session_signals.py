# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
"""The session ends the program with a signal: SIGTERM at logout, SIGINT from the
terminal it was started in, SIGHUP when that terminal goes. Each time the program must
end as when its window is closed, with exit code 0, not be killed by the signal; with
"box", also while a box is open over the window, its details shown: a paste of the
longest line the table reads (262,144 characters) that is no number. A megabyte's
details once froze the program, and the signal then did not end it.
    run_on_desktop.sh test_session_signals.py PROGRAM SIGNAL [box]"""

import signal
import subprocess
import sys

import pyatspi

from desktop_session import Failures, Program, run, wait_for, walk, xdotool

DETAILS = "Показать подробности..."


def offer(text):
    """Puts the text on the clipboard from another program, as a spreadsheet would."""
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode("utf-8"),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=10)


def box_button(program, name):
    """The named button of a box open over the window, or None."""
    for node in walk(program.app):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name and \
                node.getState().contains(pyatspi.STATE_SHOWING):
            return node
    return None


def open_box_with_details(program, failures):
    if subprocess.run(["which", "xclip"], capture_output=True).returncode != 0:
        return failures.check(False, "xclip is not installed (./dev test installs it)")
    program.switch_to("Вриант2")
    offer("x" * 262144)
    program.click(program.control(pyatspi.ROLE_TABLE, "Отрезки кабеля"))
    xdotool("key", "ctrl+v")
    details = wait_for(lambda: box_button(program, DETAILS), 30)
    if not failures.check(details is not None, "no box with «%s» after the paste" % DETAILS):
        return False
    program.press(details)
    # The button turns into «Скрыть подробности...» once the details are laid out.
    shown = wait_for(lambda: box_button(program, "Скрыть подробности..."), 30)
    return failures.check(shown is not None, "the box's details did not open")


def main():
    path, name = sys.argv[1], sys.argv[2]
    with_box = len(sys.argv) > 3 and sys.argv[3] == "box"
    number = getattr(signal, name)
    failures = Failures()
    program = Program(path, LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8")
    status = None
    try:
        # The window on the accessibility bus: the event loop runs, the signals are armed.
        if failures.check(program.frame is not None, "the window did not appear") and \
                (not with_box or open_box_with_details(program, failures)):
            program.process.send_signal(number)
            try:
                status = program.process.wait(30)
            except subprocess.TimeoutExpired:
                failures.check(False, "the program did not end within 30 s of %s" % name)
    finally:
        if program.process.poll() is None:
            program.process.kill()
            program.process.wait(10)
    if status is not None:
        print("exit code after %s: %d" % (name, status))
        failures.check(status == 0, "the program ended with %d after %s, not 0" % (status, name))
    return failures.summary(1)


if __name__ == "__main__":
    sys.exit(run(main))
