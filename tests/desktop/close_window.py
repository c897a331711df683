#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
"""Waits until a top-level window with the given title is shown on the X display,
then asks it to close as a window manager would (WM_DELETE_WINDOW).

close_window.py TITLE [SECONDS]; exit 0 when the window was found and asked. Before
closing it prints the window's class as a dock matches it to its desktop entry:
"wm_class: INSTANCE CLASS". The same as `x_window.py close TITLE [SECONDS]`."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import x_window  # noqa: E402

if __name__ == "__main__":
    sys.argv[1:1] = ["close"]
    sys.exit(x_window.main())
