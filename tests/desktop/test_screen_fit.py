#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
"""The window on the screen it is given, under a real window manager (openbox).

Run on a virtual display of the size to test and a private D-Bus session:
    run_on_desktop.sh --screen 1024x768 test_screen_fit.py PROGRAM [PANEL_HEIGHT]
With PANEL_HEIGHT a panel reserves that many pixels at the bottom of the screen.

From X it reads where the window manager framed the window: the frame must lie within
the available area, at the designed place and size (frame at 308,116, client area
929 x 817) along each axis where the screen has room for them, and as long as the
area along an axis where it has not. Short in one direction only, the window is longer
in the other by the scroll bar's thickness, so that a single bar shows. Over the accessibility bus it reads where every
control of both pages is, scrolls the window's scroll bars with the mouse wheel, and
requires each control to be wholly in view at one end of the scrolling, and never to
move against its page."""

import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi
from Xlib import X, Xatom, Xutil, display

from desktop_session import TITLE, Failures, Program, run, wait_for, walk, xdotool
from x_window import GONE, find_window

POSITION = (308, 116)
CLIENT = (929, 817)

failures = Failures()
check = failures.check


def need(tool):
    if shutil.which(tool) is None:
        print("FAIL: %s is not installed (./dev test installs it)" % tool)
        sys.exit(1)


# --- X: the window manager, a panel, the frame --------------------------------------

def start_window_manager(d, scratch):
    """Openbox, once it has started: it runs its start-up command when it manages the
    screen, which is later than it first names itself on the root window."""
    started = os.path.join(scratch, "openbox-started")
    manager = subprocess.Popen(["openbox", "--startup", "touch " + started],
                               stderr=subprocess.DEVNULL)
    check_atom = d.intern_atom("_NET_SUPPORTING_WM_CHECK")
    root = d.screen().root
    if not wait_for(lambda: os.path.exists(started)
                    and root.get_full_property(check_atom, X.AnyPropertyType), 60):
        print("FAIL: openbox did not start")
        sys.exit(1)
    return manager


def add_panel(d, height):
    """A dock along the bottom edge that reserves `height` pixels, as a taskbar does."""
    screen = d.screen()
    width, full = screen.width_in_pixels, screen.height_in_pixels
    panel = screen.root.create_window(0, full - height, width, height, 0, screen.root_depth,
                                      background_pixel=screen.black_pixel)
    panel.change_property(d.intern_atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                          [d.intern_atom("_NET_WM_WINDOW_TYPE_DOCK")])
    panel.change_property(d.intern_atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, [0, 0, 0, height])
    panel.change_property(d.intern_atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                          [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1])
    # Where it asks to be, not where the manager would place a new window.
    panel.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.USSize, x=0, y=full - height,
                              width=width, height=height)
    panel.map()
    d.sync()
    return panel


def work_area(d):
    prop = d.screen().root.get_full_property(d.intern_atom("_NET_WORKAREA"), X.AnyPropertyType)
    return tuple(prop.value[:4]) if prop else None


def framed_window(d):
    """(frame, client) rectangles of the program's window once the manager framed it."""
    root = d.screen().root
    extents = d.intern_atom("_NET_FRAME_EXTENTS")
    client = find_window(d, title=TITLE)
    if client is None:
        return None
    try:
        if client.get_full_property(extents, X.AnyPropertyType) is None:
            return None
        top = client
        while top.query_tree().parent != root:
            top = top.query_tree().parent
        frame = top.get_geometry()
        inner = client.get_geometry()
        origin = client.translate_coords(root, 0, 0)
    except GONE:
        return None  # reframed meanwhile: the next look finds the new frame
    return ((frame.x, frame.y, frame.width, frame.height),
            (-origin.x, -origin.y, inner.width, inner.height))


def settled_frame(d, area):
    """The frame once it is where it belongs: the program fits itself to the real frame
    after the manager framed it, so the first frames seen may still move. What it shows
    at the deadline is judged."""
    last = [None]

    def placed():
        last[0] = framed_window(d) or last[0]
        return last[0] is not None and not frame_problems(*last[0], area)

    wait_for(placed, 30)
    return last[0]


# The widest a scroll bar is drawn in; while the bars are not yet known, a frame that
# grew by up to this much along one axis is taken as placed.
MAX_BAR = 24


def frame_problems(frame, client, area, bars=None):
    """`bars`: the extents of the window's scroll bars in view, or None while unknown."""
    fx, fy, fw, fh = frame
    ax, ay, aw, ah = area
    problems = []
    if not (ax <= fx and ay <= fy and fx + fw <= ax + aw and fy + fh <= ay + ah):
        problems.append("the frame %r does not lie within the available area %r" % (frame, area))
    # The frame the window manager puts round the designed client area.
    designed = (CLIENT[0] + (fw - client[2]), CLIENT[1] + (fh - client[3]))
    cut = (designed[0] > aw, designed[1] > ah)
    # The thickness of the bar that scrolls each axis: a vertical bar's width scrolls
    # the height, a horizontal one's height the width.
    thickness = [0, 0]
    for x, y, w, h in bars or ():
        if h > w:
            thickness[1] = w
        else:
            thickness[0] = h
    grown = [False, False]
    for axis, name, start, length, area_start, area_length in (
            (0, "width", fx, fw, ax, aw), (1, "height", fy, fh, ay, ah)):
        # Cut along the other axis only, the window grows along this one by the bar
        # that scrolls the other, where the area has room for it.
        other = 1 - axis
        grows = cut[other] and not cut[axis]
        if bars is None:
            extra = client[2 + axis] - CLIENT[axis] if grows else 0
            if not 0 <= extra <= MAX_BAR:
                extra = 0
        else:
            extra = thickness[other] if grows else 0
        if designed[axis] + extra > area_length:
            extra = 0
        grown[axis] = extra > 0
        wanted = designed[axis] + extra
        if POSITION[axis] + wanted <= area_start + area_length and POSITION[axis] >= area_start:
            if not (start == POSITION[axis] and client[2 + axis] == CLIENT[axis] + extra):
                problems.append("there is room for the designed %s and %d pixels of scroll bar, "
                                "yet the frame is at %d and the client area %d long"
                                % (name, extra, start, client[2 + axis]))
        elif length != min(wanted, area_length):
            problems.append("the frame is %d long in %s where the area gives %d"
                            % (length, name, area_length))
    if bars is not None and cut[0] != cut[1] and not (len(bars) == 1 and any(grown)):
        # One direction is short and the window grew in the other: one bar scrolls it.
        problems.append("the window is short in one direction only, yet shows %d scroll bars"
                        % len(bars))
    return problems


def check_frame(frame, client, area, bars):
    print("frame", frame, "client", client, "available area", area, "scroll bars", bars)
    for problem in frame_problems(frame, client, area, bars):
        check(False, problem)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def inside(inner, outer):
    return (outer[0] <= inner[0] and outer[1] <= inner[1] and inner[0] + inner[2] <= outer[0] + outer[2]
            and inner[1] + inner[3] <= outer[1] + outer[3])


def intersection(a, b):
    left, top = max(a[0], b[0]), max(a[1], b[1])
    right, bottom = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return (left, top, max(0, right - left), max(0, bottom - top))


class Window:
    def __init__(self, frame):
        nodes = list(walk(frame))
        tab_list = next(n for n in nodes if n.getRole() == pyatspi.ROLE_PAGE_TAB_LIST)
        self.tab_list = tab_list
        self.tabs = [tab_list.getChildAtIndex(i) for i in range(tab_list.childCount)
                     if tab_list.getChildAtIndex(i).getRole() == pyatspi.ROLE_PAGE_TAB]
        page_control = tab_list.parent
        self.stack = next(page_control.getChildAtIndex(i) for i in range(page_control.childCount)
                          if page_control.getChildAtIndex(i).getRole() == pyatspi.ROLE_LAYERED_PANE)
        # The page control stands in the client area, which scrolls in the viewport.
        self.viewport = page_control.parent.parent
        scroll_area = self.viewport.parent
        self.scroll_bars = [n for n in walk(scroll_area) if n.getRole() == pyatspi.ROLE_SCROLL_BAR
                            and not self.in_stack(n)]

    def in_stack(self, node):
        while node is not None:
            if node == self.stack:
                return True
            node = node.parent
        return False

    def page(self):
        return next(self.stack.getChildAtIndex(i) for i in range(self.stack.childCount)
                    if showing(self.stack.getChildAtIndex(i)))

    def shown_bars(self):
        return [bar for bar in self.scroll_bars if showing(bar)]

    def scroll(self, down):
        """The mouse wheel on each scroll bar, as far as it goes."""
        for bar in self.shown_bars():
            x, y, w, h = extents(bar)
            # The wheel turns what is under the pointer. The server moves the pointer
            # before it takes the clicks sent after the move, so nothing waits for the
            # move (xdotool's --sync would wait long for one to where the pointer is).
            xdotool("mousemove", str(x + w // 2), str(y + h // 2),
                    "click", "--repeat", "30", "--delay", "10", "5" if down else "4")
            value = bar.queryValue()
            end = value.maximumValue if down else value.minimumValue
            check(wait_for(lambda: value.currentValue == end, 30),
                  "the wheel did not scroll the bar at %r to its end" % (extents(bar),))


def check_controls_reachable(window, screen, page_name):
    page = window.page()
    controls = [page.getChildAtIndex(i) for i in range(page.childCount)]
    places = [set() for _ in controls]
    in_view = [False for _ in controls]
    for down in (False, True):
        window.scroll(down)
        visible = intersection(extents(window.viewport), screen)
        origin = extents(page)
        for i, control in enumerate(controls):
            box = extents(control)
            places[i].add((box[0] - origin[0], box[1] - origin[1], box[2], box[3]))
            in_view[i] = in_view[i] or inside(box, visible)
        if not window.shown_bars():
            break
    for i, control in enumerate(controls):
        label = "%s %r on %s" % (control.getRoleName(), control.name, page_name)
        check(len(places[i]) == 1, "%s moved against its page while scrolling: %r" % (label, places[i]))
        check(in_view[i], "%s cannot be brought into view" % label)
    print("%s: %d controls, %d of them brought into view" % (page_name, len(controls), sum(in_view)))


def main():
    for tool in ("openbox", "xdotool"):
        need(tool)
    program_path = sys.argv[1]
    panel_height = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    d = display.Display()
    scratch = tempfile.mkdtemp()
    manager = start_window_manager(d, scratch)
    if panel_height:
        add_panel(d, panel_height)
        screen_height = d.screen().height_in_pixels
        if not wait_for(lambda: work_area(d) and work_area(d)[3] == screen_height - panel_height, 60):
            print("FAIL: the panel did not reserve its place in the work area (%r)" % (work_area(d),))
            return 1
    screen = (0, 0, d.screen().width_in_pixels, d.screen().height_in_pixels)
    area = work_area(d) or screen
    print("screen %dx%d" % screen[2:])

    program = Program(program_path)
    try:
        placed = settled_frame(d, area)
        if not check(placed is not None, "the window was not shown and framed"):
            return 1
        if not check(program.frame is not None, "the window is not on the accessibility bus"):
            return 1
        window = Window(program.frame)
        # The frame and the bars together: the window may still be growing by a bar's
        # width, its bars still going from two to one; what shows at the deadline is judged.
        seen = [placed, []]

        def whole():
            seen[0] = framed_window(d) or seen[0]
            seen[1] = [extents(bar) for bar in window.shown_bars()]
            return not frame_problems(*seen[0], area, seen[1])

        wait_for(whole, 30)
        (frame, client), bars = seen
        check_frame(frame, client, area, bars)
        if inside(frame, area) and client[2:] == CLIENT:
            check(not window.shown_bars(), "scroll bars show though the window has its designed size")
        for tab in window.tabs:
            window.scroll(down=False)
            program.click(tab)
            # The list of page tabs is named after the open page.
            check(wait_for(lambda: window.tab_list.name == tab.name, 30),
                  "a click did not open the page %r" % tab.name)
            check_controls_reachable(window, screen, tab.name)
    finally:
        program.close(failures)
        manager.terminate()
        manager.wait(60)
        shutil.rmtree(scratch, ignore_errors=True)
    return failures.summary(1)


if __name__ == "__main__":
    sys.exit(run(main))
