#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# Runs test_wayland.py against weston, the reference Wayland compositor. Weston's
# headless backend has no keyboard or pointer, so nothing could pick a count there;
# its X11 backend on a virtual display gives it a seat. The program is given no X
# display: it can only speak Wayland.   run_wayland_test.sh PROGRAM
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# Debian's own Python, which has the Debian packages' modules (python3-pyatspi).
python=/usr/bin/python3
[ -x "$python" ] || python=python3
for tool in weston dbus-run-session xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (./dev test installs it)"; exit 1; }
done
# Under the leak checker of the sanitizer build, what Qt's Wayland plugin holds at the
# end is its own; the program's leaks are still reported.
export LSAN_OPTIONS="suppressions=$here/lsan_wayland.supp:fast_unwind_on_malloc=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Weston's socket is in the runtime folder of the test's own desktop.
"$here/private_desktop.sh" bash -c '
    socket=line-length-test
    weston --backend=x11-backend.so --use-pixman --width=1280 --height=1024 --idle-time=0 \
        --no-config --socket="$socket" --log="$XDG_RUNTIME_DIR/weston.log" &
    compositor=$!
    for _ in $(seq 300); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
    if [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
        echo "FAIL: weston did not start"; cat "$XDG_RUNTIME_DIR/weston.log"; exit 1
    fi
    SEAT_DISPLAY="$DISPLAY" WAYLAND_DISPLAY="$socket" env -u DISPLAY \
        dbus-run-session -- "$1" "$2" "$3" 2>&1 | grep -v -e "^dbus-daemon" -e "^SpiRegistry"
    status=${PIPESTATUS[0]}
    kill "$compositor"; wait "$compositor"
    if [ "$status" -ne 0 ]; then echo "weston log:"; sed "s/^/    /" "$XDG_RUNTIME_DIR/weston.log"; fi
    exit "$status"' _ "$python" "$here/test_wayland.py" "$1"
