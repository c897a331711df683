#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# The Windows program has no console: started where no platform plugin can start, it
# must show its Russian start-up line in a message box of its own, after the toolkit's
# English box, and exit with code 1 once the user has closed both. Under Wine on a
# virtual display, in a fresh prefix.
#   test_start_failure_box.sh EMULATOR... PROGRAM
set -uo pipefail
source "$(dirname "$0")/installer_lib.sh"
on_display "$0" "$@"
new_prefix

line="не удалось подключиться к графической среде, окно программы не может быть открыто"
caption="$PRODUCT"
# Wine's message box channel logs the text a program puts into its box.
WINEDEBUG=+msgbox "$@" -platform nosuch >"$scratch/out" 2>"$scratch/err" </dev/null &
app=$!
# The toolkit's box first, titled with the program's name, then ours.
x_window close line-length 120 || {
    sed 's/^/    stderr: /' "$scratch/err" | tail -n 20
    fail "the toolkit's box did not appear"
}
x_window close "$caption" 60 || {
    sed 's/^/    stderr: /' "$scratch/err" | tail -n 20
    fail "no message box titled «$caption» appeared"
}
wait "$app"
status=$?
app=""
[ "$status" -eq 1 ] || fail "exit code $status after the box, not 1"
# The logged text has each non-ASCII character as \NNNN, and only its beginning.
shown="$(/usr/bin/python3 -c '
import re, sys
for entry in open(sys.argv[1], encoding="utf-8", errors="replace"):
    if "msgbox" in entry:
        print(re.sub(r"\\([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), entry), end="")
' "$scratch/err")"
grep -qF "${line:0:40}" <<<"$shown" || {
    printf '    msgbox: %s\n' "$shown"
    fail "the box does not show the start-up line"
}
grep -qF "line-length: $line" "$scratch/err" || fail "the start-up line is not on standard error"
echo "ok: the box «$caption» showed the start-up line; exit code 1"
