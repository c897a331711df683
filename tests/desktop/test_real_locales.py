#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
"""Both tabs of the real program, started as a user starts it in a desktop session
of the given locale (LANG and LC_ALL in its environment), driven with the mouse and
keyboard, given a grouped length on the clipboard as the locale's spreadsheet copies
it, and read back from the accessibility bus and the screen.

    run_on_desktop.sh test_real_locales.py PROGRAM LOCALE

The same table of cases runs in every locale; only the separators differ."""

import locale
import subprocess
import sys

import pyatspi

from desktop_session import Failures, Program, announced, run, wait_for, xdotool
from test_clipboard import offer, table_rows

# What the program writes for these locales (Qt's and CLDR's data): the decimal
# separator, which the user also types, the separator between groups of digits, and the
# grouping: the first group's size, the size of those after it, and the fewest digits
# before the first separator for any grouping at all.
SEPARATORS = {
    "ru_RU.UTF-8": (",", "\u00a0", (3, 3, 1)),
    "de_DE.UTF-8": (",", ".", (3, 3, 1)),
    "en_US.UTF-8": (".", ",", (3, 3, 1)),
    "hi_IN.UTF-8": (".", ",", (3, 2, 1)),
    "es_ES.UTF-8": (",", ".", (3, 3, 2)),
    "pl_PL.UTF-8": (",", "\u00a0", (3, 3, 2)),
}

LENGTH = "Максимальная длина кабеля (Lmax) составит  %s м"
POWER_EXCEEDED = ("Допустимая мощность превышена! Уменьшите количество сигнализаторов или "
                  "увеличьте сечение кабеля")
ACCEPTABLE = "Данный вариант подключения допустим"
NOT_ACCEPTABLE = ("Недопустимый вариант подключения! Уменьшите длину кабеля или увеличьте его "
                  "сечение.")
ANSWERS = ("Максимальная длина", "Допустимая мощность", "Данный вариант", "Недопустимый")

# Tab 1: Ex count, XX count, resistance as typed ("." is the locale's separator), and
# the length written with " " for the group and "." for the decimal separator, or
# None for the power-limit answer. Neighbouring answers differ, so that each is new.
LUMPED = [
    ("3", "2", "10", "1 083.33"),
    ("1", "12", "16", "265.63"),  # the stored length is 265.625 exactly
    ("1", "0", "0.1", "650 000.00"),
    ("0", "25", "10", None),
    ("2", "4", "8", "1 015.62"),
    ("1", "0", "10", "6 500.00"),
]
EX, XX = 0, 1  # places in the type list
TYPES = ("ЛУМ-7-Ex-XX,ЛУМ-7-И-Ex-XX", "ЛУМ-7-XX")
# Tab 2: the rows, power unit first (length as typed, type), the resistance, and
# whether the chain is acceptable.
CHAINS = [
    ([("1000", EX)] * 3, "10", False),
    ([("500.0", EX), ("500", XX)], "10.0", True),
]
# A length as a spreadsheet of the locale copies it, digit groups and all (Spanish and
# Polish group five digits too), pasted with its type; the table holds it without the
# groups, and the chain of this one row at 10 ohms per kilometre is not acceptable.
PASTED_LENGTH = "12 345.00"


def localised(text, point):
    return text.replace(".", point)


def written_length(length, point, group, grouping):
    """A length of the table ("1 083.33") as the locale writes it."""
    integer, fraction = length.replace(" ", "").split(".")
    first, higher, least = grouping
    groups = []
    if len(integer) >= first + least:
        groups.append(integer[-first:])
        integer = integer[:-first]
        while len(integer) > higher:
            groups.append(integer[-higher:])
            integer = integer[:-higher]
    groups.append(integer)
    return group.join(reversed(groups)) + point + fraction


def result_line(program):
    return next((n for n in program.showing(pyatspi.ROLE_LABEL)
                 if n.name.startswith(ANSWERS)), None)


def read_answer(program, expected):
    """The result line once it shows the expected answer, or what it shows instead."""
    line = wait_for(lambda: (lambda n: n if n is not None and n.name == expected else None)(
        result_line(program)), 30) or result_line(program)
    return line, (line.name if line is not None else None)


def check_colour(failures, program, line, red, what):
    # The label is painted after its text is set: the screen is read until it shows the
    # colour expected, and what it shows at the deadline is judged.
    def painted():
        pixels = program.red_pixels(line)
        return pixels > 50 if red else pixels == 0

    wait_for(painted, 20)
    pixels = program.red_pixels(line)
    if red:
        failures.check(pixels > 50, "%s: the answer is not drawn in red (%d red pixels)" % (what, pixels))
    else:
        failures.check(pixels == 0, "%s: the answer has %d red pixels" % (what, pixels))


def main():
    path, name = sys.argv[1], sys.argv[2]
    failures = Failures()
    point, group, grouping = SEPARATORS[name]
    # The locale must exist on this machine: without it the C library would quietly
    # run the program in the "C" locale, and the test would prove nothing.
    try:
        locale.setlocale(locale.LC_ALL, name)
    except locale.Error:
        failures.check(False, "the locale %s is not generated on this machine (locale-gen)" % name)
        return failures.summary(0)
    conventions = locale.localeconv()
    if not failures.check(conventions["decimal_point"] == point,
                          "the C library's decimal point in %s is %r, not %r"
                          % (name, conventions["decimal_point"], point)):
        return failures.summary(0)

    if subprocess.run(["which", "xclip"], capture_output=True).returncode != 0:
        failures.check(False, "xclip is not installed (./dev test installs it)")
        return failures.summary(0)

    program = Program(path, LANG=name, LC_ALL=name)
    cases = len(LUMPED) + len(CHAINS) + 1
    try:
        if not failures.check(program.frame is not None, "the window did not appear on the bus"):
            return failures.summary(cases)

        for n_ex, n_xx, resistance, length in LUMPED:
            what = "%s Ex, %s XX at %s" % (n_ex, n_xx, resistance)
            ex_list, xx_list = program.showing(pyatspi.ROLE_COMBO_BOX)
            failures.check(program.pick(ex_list, int(n_ex), n_ex), "%s: the Ex list is not at %s" % (what, n_ex))
            failures.check(program.pick(xx_list, int(n_xx), n_xx), "%s: the XX list is not at %s" % (what, n_xx))
            typed = program.retype(program.control(pyatspi.ROLE_TEXT, "Сопротивление кабеля"),
                                   localised(resistance, point))
            failures.check(typed == localised(resistance, point),
                           "%s: the field reads %r after typing" % (what, typed))
            program.press(program.control(pyatspi.ROLE_PUSH_BUTTON, "Рассчитать"))
            expected = POWER_EXCEEDED if length is None else LENGTH % written_length(length, point, group, grouping)
            line, shown = read_answer(program, expected)
            print("%s: %r" % (what, shown), flush=True)
            if failures.check(shown == expected, "%s: the result line reads %r, not %r"
                              % (what, shown, expected)):
                check_colour(failures, program, line, length is None, what)

        program.switch_to("Вриант2")
        for rows, resistance, acceptable in CHAINS:
            what = "chain %s at %s" % (rows, resistance)
            for number, (length, kind) in enumerate(rows, start=1):
                # The length field is named by its prompt, which names the next row.
                length_field = program.control(pyatspi.ROLE_TEXT, "L%d=" % number)
                program.retype(length_field, localised(length, point))
                failures.check(program.pick(program.showing(pyatspi.ROLE_COMBO_BOX)[0], kind, TYPES[kind]),
                               "%s: the type list is not at %s" % (what, TYPES[kind]))
                program.press(program.control(pyatspi.ROLE_PUSH_BUTTON, "Добавить"))
                failures.check(wait_for(lambda: announced(length_field) == "L%d=" % (number + 1), 30),
                               "%s: row %d was not added" % (what, number))
            program.retype(program.control(pyatspi.ROLE_TEXT, "Сопротивление кабеля"),
                           localised(resistance, point))
            program.press(program.control(pyatspi.ROLE_PUSH_BUTTON, "Расcчитать"))
            expected = ACCEPTABLE if acceptable else NOT_ACCEPTABLE
            line, shown = read_answer(program, expected)
            print("%s: %r" % (what, shown), flush=True)
            if failures.check(shown == expected, "%s: the verdict reads %r, not %r"
                              % (what, shown, expected)):
                check_colour(failures, program, line, not acceptable, what)
            for number in range(len(rows), 0, -1):
                program.press(program.control(pyatspi.ROLE_PUSH_BUTTON, "Удалить"))
                failures.check(wait_for(lambda: program.showing_named(pyatspi.ROLE_TEXT, "L%d=" % number), 30),
                               "%s: row %d was not deleted" % (what, number))

        grouped = written_length(PASTED_LENGTH, point, group, grouping)
        what = "pasted %r" % grouped
        offer("%s\t%s\n" % (grouped, TYPES[XX]))
        table = program.control(pyatspi.ROLE_TABLE, "Отрезки кабеля")
        program.click(table)
        xdotool("key", "ctrl+v")
        held = [("1", localised(PASTED_LENGTH.replace(" ", ""), point), TYPES[XX])]
        pasted = wait_for(lambda: program.showing_named(pyatspi.ROLE_TEXT, "L2="), 30)
        if failures.check(pasted and table_rows(table) == held,
                          "%s: the table holds %r, not %r" % (what, table_rows(table), held)):
            program.retype(program.control(pyatspi.ROLE_TEXT, "Сопротивление кабеля"), "10")
            program.press(program.control(pyatspi.ROLE_PUSH_BUTTON, "Расcчитать"))
            line, shown = read_answer(program, NOT_ACCEPTABLE)
            print("%s: %r" % (what, shown), flush=True)
            failures.check(shown == NOT_ACCEPTABLE, "%s: the verdict reads %r, not %r"
                           % (what, shown, NOT_ACCEPTABLE))
    finally:
        program.close(failures)
    return failures.summary(cases + 1)


if __name__ == "__main__":
    sys.exit(run(main))
