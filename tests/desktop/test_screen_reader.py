#!/usr/bin/env python3
"""What a screen reader reads of tab 1, over the desktop's accessibility bus.

Run on a virtual display and a private D-Bus session:
    xvfb-run -a dbus-run-session -- python3 test_screen_reader.py PROGRAM
It starts the program with Qt's accessibility bridge on, reads the names of tab 1's
controls as the bus gives them, picks one Ex sensor, presses "Рассчитать" through
the bus and reads the result line."""

import os
import subprocess
import sys
import time

import pyatspi

NBSP = "\u00a0"
TITLE = "Программа для расчета длинны линии для ЛУМ-7"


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


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return " ".join(names)


def announced(node):
    return labels_of(node) or node.name


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "line-length":
            return app
    return None


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               QT_QPA_PLATFORM="xcb", LC_ALL="ru_RU.UTF-8", LANG="ru_RU.UTF-8")
    program = subprocess.Popen([sys.argv[1]], env=env)
    failures = []

    def check(condition, message):
        if not condition:
            failures.append(message)
            print("FAIL:", message)

    try:
        app = wait_for(find_app)
        check(app is not None, "the program did not appear on the accessibility bus")
        if app is None:
            return 1
        frame = wait_for(lambda: next((n for n in walk(app) if n.getRole() == pyatspi.ROLE_FRAME
                                       and n.name == TITLE), None))
        check(frame is not None, "no window titled %r" % TITLE)
        nodes = list(walk(frame))

        def by_role(role):
            return [n for n in nodes if n.getRole() == role and n.getState().contains(pyatspi.STATE_SHOWING)]

        combos = [announced(n) for n in by_role(pyatspi.ROLE_COMBO_BOX)]
        fields = [announced(n) for n in by_role(pyatspi.ROLE_TEXT)]
        buttons = [n.name for n in by_role(pyatspi.ROLE_PUSH_BUTTON)]
        print("lists:", combos)
        print("fields:", fields)
        print("buttons:", buttons)
        check(combos == ["Кол-во сигнализаторов ЛУМ-7-Ex, ЛУМ-7-И-Ex", "Кол-во сигнализаторов ЛУМ-7-XX"],
              "the count lists are not named by their labels")
        check(fields == ["Сопротивление кабеля"], "the resistance field is not named by its label")
        check(buttons == ["Рассчитать"], "the calculate button is not named by its caption")

        # One Ex sensor: open the first list where the bus says it is, one step down
        # and Enter on the keyboard.
        ex_list = by_role(pyatspi.ROLE_COMBO_BOX)[0]
        box = ex_list.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                        "click", "1"], check=True)
        time.sleep(0.5)
        subprocess.run(["xdotool", "key", "Down", "Return"], check=True)
        check(wait_for(lambda: ex_list.name == "1", 5), "the count list shows %r, not 1" % ex_list.name)
        button = by_role(pyatspi.ROLE_PUSH_BUTTON)[0]
        button.queryAction().doAction(0)

        expected = "Максимальная длина кабеля (Lmax) составит  6" + NBSP + "500,00 м"

        def result_line():
            return next((n.name for n in walk(frame) if n.getRole() == pyatspi.ROLE_LABEL
                         and n.name.startswith("Максимальная длина")), None)

        line = wait_for(result_line, 10)
        print("result line:", repr(line))
        check(line == expected, "the result line reads %r, not %r" % (line, expected))
    finally:
        program.terminate()
        program.wait(10)
    print("%d passed, %d failed" % (1 if not failures else 0, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
