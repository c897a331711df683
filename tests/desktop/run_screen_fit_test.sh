#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# Runs test_screen_fit.py on a virtual display of one of the sizes users have (the
# small screens of laptops and projectors, or one with room for the designed window),
# with a panel of the given height along the bottom (0: none); the lines the desktop's
# own programs write to the log are left out.
#   run_screen_fit_test.sh PROGRAM WIDTHxHEIGHT PANEL_HEIGHT
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
command -v openbox >/dev/null || { echo "FAIL: openbox is not installed (./dev test installs it)"; exit 1; }
program="$1"
screen="$2"
panel="$3"
echo "== $screen screen, panel $panel px"
"$here/run_on_desktop.sh" --screen "$screen" test_screen_fit.py "$program" "$panel" 2>&1 |
    grep -av -e '^Openbox-Message' -e '^dbus-daemon' -e '^SpiRegistry'
exit "${PIPESTATUS[0]}"
