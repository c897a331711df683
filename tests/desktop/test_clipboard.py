#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
"""The clipboard between the real program and the rest of an X desktop: rows put on
the clipboard by another program (as a spreadsheet does, also with the user's header
and digit groups) pasted into the table, the table and both answers copied out and
read back by another program, and the copied table pasted back in; from the keyboard,
the table's menu opened with Shift+F10 and the Menu key (once each), and each tab's
answer copied with Ctrl+Shift+C from a field; after the check, the chain copied with
its working from the table's menu; a paste undone with Ctrl+Z, and the table cleared
from its menu (Enter at the question keeps the rows) and brought back. Another
program's side is xclip; the HTML of the copied table and of the working is read into
sheets by LibreOffice Calc itself (soffice, headless, started once for both), which
must find numbers in their cells.

    run_on_desktop.sh test_clipboard.py PROGRAM"""

import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zipfile

import pyatspi

from desktop_session import (TITLE, Failures, Program, announced, expect, run, wait_for, walk,
                             xdotool)
from x_window import GONE
from Xlib import X

RUSSIAN = "ru_RU.UTF-8"
EX, XX = "ЛУМ-7-Ex-XX,ЛУМ-7-И-Ex-XX", "ЛУМ-7-XX"
HEADER = "№\tДлина\tТип датчика\n"
# As Excel puts two rows on the clipboard: CR LF line ends, the second row's type
# cell empty (the type list's choice, Ex, is taken for it).
SPREADSHEET = "100\t%s\r\n2,5\t\r\n" % XX
# As Calc puts a range on the clipboard whose first row the user wrote as titles and
# whose lengths have the number format (Ctrl+Shift+1): a no-break space between groups.
CALC_WITH_HEADER = "Длина, м\tТип\n1\u00a0500,50\t%s\n" % XX
ACCEPTABLE = "Данный вариант подключения допустим"
# The four rows pasted and pasted again below, checked at 10 Ом/км and copied with their
# working: the report's figures, the power unit's line last.
WORKING = ("№\tДлина\tТип датчика\tНапряжение на датчике, В\tТок в отрезке, А\n"
           "1\t100\t%s\t11,05\t0,953\n2\t2,5\t%s\t11,01\t0,772\n"
           "3\t100\t%s\t10,02\t0,500\n4\t2,5\t%s\t10,00\t0,300\n"
           "Блок питания должен дать\t\t\t12,96\t0,953\n" % (XX, EX, XX, EX))
# As Calc reads its HTML: every figure a number of the value shown (Calc shows it in its
# own general format, «10» for «10,00»), the empty cells of the last line left out.
WORKING_SHEET = [
    [("string", None, "№"), ("string", None, "Длина"), ("string", None, "Тип датчика"),
     ("string", None, "Напряжение на датчике, В"), ("string", None, "Ток в отрезке, А")],
    [("float", "1", "1"), ("float", "100", "100"), ("string", None, XX),
     ("float", "11.05", "11,05"), ("float", "0.953", "0,953")],
    [("float", "2", "2"), ("float", "2.5", "2,5"), ("string", None, EX),
     ("float", "11.01", "11,01"), ("float", "0.772", "0,772")],
    [("float", "3", "3"), ("float", "100", "100"), ("string", None, XX),
     ("float", "10.02", "10,02"), ("float", "0.5", "0,5")],
    [("float", "4", "4"), ("float", "2.5", "2,5"), ("string", None, EX),
     ("float", "10", "10"), ("float", "0.3", "0,3")],
    [("string", None, "Блок питания должен дать"), ("float", "12.96", "12,96"),
     ("float", "0.953", "0,953")],
]


def clipboard(selection="clipboard"):
    """The clipboard's text (or the primary selection's, which the middle button
    pastes) as another program reads it, or None while nobody owns it."""
    result = subprocess.run(["xclip", "-selection", selection, "-o"], capture_output=True,
                            timeout=10)
    return result.stdout.decode("utf-8") if result.returncode == 0 else None


def offer(text):
    """Puts the text on the clipboard from another program; xclip keeps serving it
    in the background until another owner takes the clipboard."""
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode("utf-8"),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=10)
    return expect(lambda: clipboard() == text, "the clipboard to hold the offered %r" % text, 10)


def clipboard_target(target):
    """The clipboard's content of the target (a MIME type) as bytes, or None."""
    result = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", target],
                            capture_output=True, timeout=10)
    return result.stdout if result.returncode == 0 else None


ODF = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
}


def sheet_rows(content):
    """A sheet's rows of cells that hold something, each cell as (type, value, text)."""
    rows = []
    for row in content.iter("{%s}table-row" % ODF["table"]):
        cells = []
        for cell in row.findall("table:table-cell", ODF):
            kind = cell.get("{%s}value-type" % ODF["office"])
            if kind is not None:
                shown = "\n".join("".join(p.itertext()) for p in cell.findall("text:p", ODF))
                cells.append((kind, cell.get("{%s}value" % ODF["office"]), shown))
        if cells:
            rows.append(cells)
    return rows


def calc_cells(htmls):
    """The cells LibreOffice Calc makes of each HTML table, row by row, each as (type,
    value, text shown): soffice converts them headless into .ods files, all in one
    start, in the users' Russian locale and with a profile of its own. Returns (a list
    of rows for each table, None) or (None, why)."""
    with tempfile.TemporaryDirectory() as folder:
        sources = []
        for number, html in enumerate(htmls):
            sources.append(os.path.join(folder, "table%d.html" % number))
            with open(sources[-1], "wb") as file:
                file.write(html)
        result = subprocess.run(
            ["soffice", "-env:UserInstallation=file://%s/profile" % folder, "--headless",
             "--infilter=HTML (StarCalc)", "--convert-to", "ods", "--outdir", folder] + sources,
            env=dict(os.environ, LANG=RUSSIAN, LC_ALL=RUSSIAN), capture_output=True, timeout=180)
        tables = []
        for source in sources:
            sheet = source[:-len(".html")] + ".ods"
            if result.returncode != 0 or not os.path.exists(sheet):
                return None, "soffice made no sheet of %s (exit code %d): %s" % (
                    os.path.basename(source), result.returncode,
                    result.stderr.decode("utf-8", "replace")[-500:])
            with zipfile.ZipFile(sheet) as archive:
                tables.append(sheet_rows(ElementTree.fromstring(archive.read("content.xml"))))
    return tables, None


def popups(d):
    """The popups (menus, lists, tooltips) mapped on the display."""
    shown = 0
    for window in d.screen().root.query_tree().children:
        try:
            attributes = window.get_attributes()
            shown += attributes.override_redirect and attributes.map_state == X.IsViewable
        except GONE:
            continue
    return shown


def menu_from_key(program, key, then):
    """Presses the key, waits for the menu and counts the popups on the screen; then
    presses the keys of then and waits until the menu has gone. Returns the count."""
    d = program.display
    xdotool("key", key)
    opened = wait_for(lambda: popups(d), 10)
    xdotool("key", *then)
    wait_for(lambda: popups(d) == 0, 10)
    return opened


def copied_with_ctrl_c(expected):
    """Ctrl+C in the control with the focus, read back: once the program has handled
    it, it has handled every key before it, so that a menu those keys would still
    open is on the screen by then (and would have taken the key)."""
    offer("своё")
    xdotool("key", "ctrl+c")
    return wait_for(lambda: clipboard() == expected, 10)


def copied_with_answer_key(program, expected):
    """Ctrl+Shift+C with the focus in the shown tab's resistance field, the answer's
    line never focused, over what another program put on the clipboard."""
    offer("своё")
    program.click(program.control(pyatspi.ROLE_TEXT, "Сопротивление кабеля"))
    xdotool("key", "ctrl+shift+c")
    return wait_for(lambda: clipboard() == expected, 10)


def table_rows(table):
    """The table's segment rows as (№, length, type), read over the bus."""
    cells = table.queryTable()
    rows = []
    for row in range(cells.nRows):
        values = tuple(cells.getAccessibleAt(row, column).name for column in range(3))
        if values[0]:
            rows.append(values)
    return rows


def box_texts(program):
    """The texts of any message box the program shows, to say why a paste was refused."""
    texts = []
    for node in walk(program.app):
        if node.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
            texts += [n.name for n in walk(node) if n.getRole() == pyatspi.ROLE_LABEL and n.name]
    return texts


def question(program):
    """The buttons of the box the program shows, by their names, once it is on the
    screen; empty while there is none."""
    for node in walk(program.app):
        if (node.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
                and node.getState().contains(pyatspi.STATE_SHOWING)):
            return {n.name: n for n in walk(node) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    return {}


def clear_from_menu(program, table):
    """«Очистить таблицу», the menu's last item, from Shift+F10 on the table; the
    question's buttons once it has come. The display has no window manager to give
    the window back its focus after a box, so the table is clicked first."""
    program.click(table)
    opened = menu_from_key(program, "shift+F10", ["Up", "Return"])
    return opened, wait_for(lambda: question(program), 10)


def main():
    path = sys.argv[1]
    failures = Failures()
    for tool in ("xclip", "xdotool", "soffice"):
        if subprocess.run(["which", tool], capture_output=True).returncode != 0:
            failures.check(False, "%s is not installed (./dev test installs it)" % tool)
            return failures.summary(0)

    program = Program(path, LANG=RUSSIAN, LC_ALL=RUSSIAN)
    cases = 20
    status = None
    try:
        if not failures.check(program.frame is not None, "the window did not appear on the bus"):
            return failures.summary(cases)

        # Tab 1: the answer with its digit groups parted by no-break spaces.
        ex_list = program.showing(pyatspi.ROLE_COMBO_BOX)[0]
        # The first list gets the focus from Shift+Tab out of the field, so that Down
        # changes it without a popup.
        program.click(program.control(pyatspi.ROLE_TEXT, "Сопротивление кабеля"))
        xdotool("key", "shift+Tab", "shift+Tab", "Down")
        failures.check(wait_for(lambda: ex_list.name == "1", 10),
                       "the Ex count shows %r, not 1" % ex_list.name)
        program.press(program.control(pyatspi.ROLE_PUSH_BUTTON, "Рассчитать"))
        answer = "Максимальная длина кабеля (Lmax) составит  6\u00a0500,00 м"
        line = wait_for(lambda: next((n for n in program.showing(pyatspi.ROLE_LABEL)
                                      if n.name == answer), None), 10)
        if failures.check(line is not None, "tab 1 does not show %r" % answer):
            program.click(line)
            xdotool("key", "ctrl+c")
            copied = wait_for(lambda: clipboard() == answer, 10)
            failures.check(copied, "tab 1's answer reads %r on the clipboard, not %r"
                           % (clipboard(), answer))
            # Selected with the keyboard, it is also the desktop's primary selection.
            xdotool("key", "ctrl+a")
            failures.check(wait_for(lambda: clipboard("primary") == answer, 10),
                           "tab 1's selected answer reads %r as the primary selection, not %r"
                           % (clipboard("primary"), answer))
            # From the resistance field, with the answer's line never focused.
            failures.check(copied_with_answer_key(program, answer),
                           "Ctrl+Shift+C in tab 1's field copied %r, not %r"
                           % (clipboard(), answer))

        # Tab 2: rows from a spreadsheet into the table.
        program.switch_to("Вриант2")
        offer(SPREADSHEET)
        table = program.control(pyatspi.ROLE_TABLE, "Отрезки кабеля")
        program.click(table)
        xdotool("key", "ctrl+v")
        pasted = wait_for(lambda: program.showing_named(pyatspi.ROLE_TEXT, "L3="), 10)
        expected = [("1", "100", XX), ("2", "2,5", EX)]
        failures.check(pasted and table_rows(table) == expected,
                       "the pasted rows are %r, not %r" % (table_rows(table), expected))

        # The whole table out, as a spreadsheet reads it.
        xdotool("key", "ctrl+a", "ctrl+c")
        text = HEADER + "".join("\t".join(row) + "\n" for row in expected)
        failures.check(wait_for(lambda: clipboard() == text, 10),
                       "the table reads %r on the clipboard, not %r" % (clipboard(), text))

        # The same copy as a table, which Calc pastes without its text import dialog;
        # read into a sheet below, together with the working's.
        targets = (clipboard_target("TARGETS") or b"").decode("utf-8", "replace").split()
        failures.check("text/html" in targets,
                       "the table's copy offers %r, no text/html" % targets)
        table_html = clipboard_target("text/html")

        # And back in: the copied rows are appended, the header and numbers dropped.
        xdotool("key", "ctrl+v")
        again = wait_for(lambda: program.showing_named(pyatspi.ROLE_TEXT, "L5="), 10)
        doubled = expected + [("3", "100", XX), ("4", "2,5", EX)]
        failures.check(again and table_rows(table) == doubled,
                       "after pasting the copy the rows are %r, not %r"
                       % (table_rows(table), doubled))

        # The table's menu from the keyboard, the pointer away from the window (no
        # tooltip): Shift+F10 and its first item, «Копировать», take the selected row
        # (the last one pasted); the Menu key opens the same menu.
        xdotool("mousemove", "1", "1")
        last = HEADER + "\t".join(doubled[-1]) + "\n"
        for key, then in (("shift+F10", ["Down", "Return"]), ("Menu", ["Escape"])):
            opened = menu_from_key(program, key, then)
            if key == "shift+F10":
                failures.check(wait_for(lambda: clipboard() == last, 10),
                               "«Копировать» from Shift+F10's menu copied %r, not %r"
                               % (clipboard(), last))
            failures.check(opened == 1 and copied_with_ctrl_c(last) and popups(program.display) == 0,
                           "%s on the table opened %d popups, and after it the table's Ctrl+C "
                           "copied %r, not %r with no popup" % (key, opened, clipboard(), last))

        program.press(program.control(pyatspi.ROLE_PUSH_BUTTON, "Расcчитать"))
        verdict = wait_for(lambda: next((n for n in program.showing(pyatspi.ROLE_LABEL)
                                         if n.name == ACCEPTABLE), None), 10)
        if failures.check(verdict is not None, "tab 2 does not show %r" % ACCEPTABLE):
            program.click(verdict)
            xdotool("key", "ctrl+c")
            failures.check(wait_for(lambda: clipboard() == ACCEPTABLE, 10),
                           "tab 2's verdict reads %r on the clipboard" % clipboard())
            failures.check(copied_with_answer_key(program, ACCEPTABLE),
                           "Ctrl+Shift+C in tab 2's field copied %r, not %r"
                           % (clipboard(), ACCEPTABLE))

        # The chain with its working, from the table's menu: its second item once there
        # is an answer, «Копировать с расчётом».
        program.click(table)
        xdotool("mousemove", "1", "1")
        menu_from_key(program, "shift+F10", ["Down", "Down", "Return"])
        failures.check(wait_for(lambda: clipboard() == WORKING, 10),
                       "«Копировать с расчётом» copied %r, not %r" % (clipboard(), WORKING))
        working_html = clipboard_target("text/html")

        # Both copies as Calc reads them: numbers where the table and the working have
        # numbers, shown in the Russian way, the header, the types and the label text.
        tables, why = calc_cells([table_html, working_html]) if table_html and working_html \
            else (None, "a copy gives no text/html")
        sheet = [[("string", None, "№"), ("string", None, "Длина"),
                  ("string", None, "Тип датчика")],
                 [("float", "1", "1"), ("float", "100", "100"), ("string", None, XX)],
                 [("float", "2", "2"), ("float", "2.5", "2,5"), ("string", None, EX)]]
        rows = tables[0] if tables else None
        failures.check(rows == sheet, "Calc reads the copied table as %r, not %r%s"
                       % (rows, sheet, "" if why is None else " (%s)" % why))
        rows = tables[1] if tables else None
        failures.check(rows == WORKING_SHEET, "Calc reads the copied working as %r, not %r%s"
                       % (rows, WORKING_SHEET, "" if why is None else " (%s)" % why))

        # The user's header is skipped, and the grouped length kept as the check reads it.
        offer(CALC_WITH_HEADER)
        program.click(table)
        xdotool("key", "ctrl+v")
        grouped = wait_for(lambda: program.showing_named(pyatspi.ROLE_TEXT, "L6="), 10)
        with_calc = doubled + [("5", "1500,50", XX)]
        failures.check(grouped and table_rows(table) == with_calc,
                       "after pasting Calc's range with a header the rows are %r, not %r "
                       "(boxes: %r)" % (table_rows(table), with_calc, box_texts(program)))

        # Ctrl+Z in the table takes that paste back. «Очистить таблицу» asks first, and
        # Enter there answers «Нет»; «Да» clears the table, and Ctrl+Z brings it back.
        xdotool("key", "ctrl+z")
        undone = wait_for(lambda: program.showing_named(pyatspi.ROLE_TEXT, "L5="), 10)
        failures.check(undone and table_rows(table) == doubled,
                       "after Ctrl+Z the rows are %r, not %r" % (table_rows(table), doubled))
        opened, buttons = clear_from_menu(program, table)
        asked = sorted(buttons) == ["Да", "Нет"]
        if asked:
            xdotool("key", "Return")
            wait_for(lambda: not question(program), 10)
        failures.check(opened == 1 and asked and not question(program)
                       and table_rows(table) == doubled,
                       "«Очистить таблицу» opened %d menus and a box with %r; after Enter the "
                       "rows are %r, not %r" % (opened, sorted(buttons), table_rows(table),
                                                doubled))
        # «Да» from the keyboard: Tab from «Нет» to it, and the space bar.
        opened, buttons = clear_from_menu(program, table)
        if "Да" in buttons:
            xdotool("key", "Tab")
            wait_for(lambda: buttons["Да"].getState().contains(pyatspi.STATE_FOCUSED), 10)
            xdotool("key", "space")
        cleared = wait_for(lambda: program.showing_named(pyatspi.ROLE_TEXT, "L1="), 10)
        failures.check(cleared and table_rows(table) == [],
                       "after «Да» the rows are %r, none expected" % table_rows(table))
        wait_for(lambda: not question(program), 10)
        program.click(table)
        xdotool("key", "ctrl+z")
        back = wait_for(lambda: program.showing_named(pyatspi.ROLE_TEXT, "L5="), 10)
        failures.check(back and table_rows(table) == doubled,
                       "after the clear's Ctrl+Z the rows are %r, not %r"
                       % (table_rows(table), doubled))
    finally:
        # Closed as a window manager closes it; it must end cleanly.
        subprocess.run([sys.executable, "-m", "x_window", "close", TITLE],
                       stdout=subprocess.DEVNULL, timeout=60)
        try:
            status = program.process.wait(20)
        except subprocess.TimeoutExpired:
            program.process.kill()
            status = program.process.wait(10)
    print("exit code:", status)
    failures.check(status == 0, "the program ended with %r, not 0" % status)
    return failures.summary(cases + 1)


if __name__ == "__main__":
    sys.exit(run(main))
