#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# Runs a command in a desktop of its own, so that desktop tests run side by side:
# a virtual X display that no other test shares, and a home, configuration, cache,
# data and runtime folder of its own. The X server picks its display number itself
# (-displayfd), taking the first whose sockets it can bind, so that servers started at
# the same moment never pick the same one; xvfb-run -a guesses a free number from the
# lock files first, and two guesses at once can meet. With its own folders, no per-user
# state meets another test's: the accessibility bus's and a compositor's sockets in
# the runtime folder, Orca's and the window manager's settings, the font cache.
#   private_desktop.sh [--screen WIDTHxHEIGHT] COMMAND ARGUMENTS...
set -euo pipefail
screen=1280x1024
if [ "${1:-}" = "--screen" ]; then
    screen="$2"
    shift 2
fi
for tool in Xvfb xauth mcookie; do
    command -v "$tool" >/dev/null ||
        { echo "FAIL: $tool is not installed (./dev test installs xvfb and xauth)" >&2; exit 1; }
done

scratch="$(mktemp -d "${TMPDIR:-/tmp}/desktop.XXXXXX")"
server=""
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP
mkdir -m 700 "$scratch/home" "$scratch/runtime"

# The server reads its cookie from the file once, at its start, whatever display the
# entry names; clients look for the entry of their display, added once it is known.
auth="$scratch/Xauthority"
cookie="$(mcookie)"
: >"$auth"
xauth -q -f "$auth" add :0 . "$cookie"
# The server writes its display number into the pipe once it takes connections.
mkfifo "$scratch/ready"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -auth "$auth" \
    3>"$scratch/ready" >"$scratch/xvfb.log" 2>&1 &
server=$!
number=""
read -r -t 120 number <"$scratch/ready" || true
if ! [[ "$number" =~ ^[0-9]+$ ]]; then
    echo "FAIL: the virtual display did not start within 2 min" >&2
    sed 's/^/    Xvfb: /' "$scratch/xvfb.log" >&2
    exit 1
fi
xauth -q -f "$auth" add ":$number" . "$cookie"

status=0
env DISPLAY=":$number" XAUTHORITY="$auth" HOME="$scratch/home" \
    XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/home/.config" \
    XDG_CACHE_HOME="$scratch/home/.cache" XDG_DATA_HOME="$scratch/home/.local/share" \
    XDG_STATE_HOME="$scratch/home/.local/state" \
    "$@" || status=$?
exit "$status"
