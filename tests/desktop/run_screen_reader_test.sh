#!/usr/bin/env bash
# Runs test_screen_reader.py on a virtual display with a private D-Bus session, whose
# accessibility bus is started on demand.   run_screen_reader_test.sh PROGRAM
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# Debian's own Python, which has the Debian packages' modules (python3-pyatspi).
python=/usr/bin/python3
[ -x "$python" ] || python=python3
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
    dbus-run-session -- "$python" "$here/test_screen_reader.py" "$1"
