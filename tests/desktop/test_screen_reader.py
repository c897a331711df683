#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
"""What a screen reader reads of tab 1, over the desktop's accessibility bus.

    run_on_desktop.sh test_screen_reader.py PROGRAM

It starts the program in a Russian session with Qt's accessibility bridge on, reads
the names of tab 1's controls as the bus gives them, picks one Ex sensor, presses
"Рассчитать" through the bus and reads the result line."""

import locale
import sys

import pyatspi

from desktop_session import Failures, Program, announced, run, wait_for

NBSP = "\u00a0"
SESSION = "ru_RU.UTF-8"


def main():
    failures = Failures()
    try:
        locale.setlocale(locale.LC_ALL, SESSION)
    except locale.Error:
        failures.check(False, "the locale %s is not generated on this machine (locale-gen)" % SESSION)
        return failures.summary(0)
    program = Program(sys.argv[1], LC_ALL=SESSION, LANG=SESSION)
    try:
        if not failures.check(program.frame is not None, "the window did not appear on the bus"):
            return failures.summary(1)
        combos = [announced(n) for n in program.showing(pyatspi.ROLE_COMBO_BOX)]
        fields = [announced(n) for n in program.showing(pyatspi.ROLE_TEXT)]
        buttons = [n.name for n in program.showing(pyatspi.ROLE_PUSH_BUTTON)]
        print("lists:", combos)
        print("fields:", fields)
        print("buttons:", buttons)
        failures.check(combos == ["Кол-во сигнализаторов ЛУМ-7-Ex, ЛУМ-7-И-Ex", "Кол-во сигнализаторов ЛУМ-7-XX"],
                       "the count lists are not named by their labels")
        failures.check(fields == ["Сопротивление кабеля"], "the resistance field is not named by its label")
        failures.check(buttons == ["Рассчитать"], "the calculate button is not named by its caption")

        ex_list = program.showing(pyatspi.ROLE_COMBO_BOX)[0]
        failures.check(program.pick(ex_list, 1, "1"), "the count list shows %r, not 1" % ex_list.name)
        program.press(program.showing(pyatspi.ROLE_PUSH_BUTTON)[0])

        expected = "Максимальная длина кабеля (Lmax) составит  6" + NBSP + "500,00 м"

        def result_line():
            return next((n.name for n in program.showing(pyatspi.ROLE_LABEL)
                         if n.name.startswith("Максимальная длина")), None)

        line = wait_for(result_line, 30)
        print("result line:", repr(line))
        failures.check(line == expected, "the result line reads %r, not %r" % (line, expected))
    finally:
        program.close(failures)
    return failures.summary(2)


if __name__ == "__main__":
    sys.exit(run(main))
