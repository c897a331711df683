#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# Runs one of the desktop test scripts in a desktop of its own (private_desktop.sh: a
# virtual display and per-user folders no other test shares) with a private D-Bus
# session, whose accessibility bus is started on demand.
#   run_on_desktop.sh [--screen WIDTHxHEIGHT] SCRIPT ARGUMENTS...
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
screen=1280x1024
if [ "${1:-}" = "--screen" ]; then
    screen="$2"
    shift 2
fi
for tool in dbus-run-session xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (./dev test installs it)" >&2; exit 1; }
done
# Debian's own Python, which has the Debian packages' modules (python3-pyatspi).
python=/usr/bin/python3
[ -x "$python" ] || python=python3
script="$1"
shift
exec "$here/private_desktop.sh" --screen "$screen" \
    dbus-run-session -- "$python" "$here/$script" "$@"
