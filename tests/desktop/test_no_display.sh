#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# Started where no window system answers, the program says so in one line and ends
# with its failure code, not with a crash.   test_no_display.sh PROGRAM
set -uo pipefail
program="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
chmod 700 "$scratch"

expected="line-length: не удалось подключиться к графической среде, окно программы не может быть открыто"
failed=0
passed=0

# name | environment | arguments
cases=(
    "no X display|QT_QPA_PLATFORM=xcb|"
    "no display, the default platform||"
    "unknown platform plugin||-platform nosuch"
    "no Wayland compositor|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere XDG_RUNTIME_DIR=$scratch|"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name environment arguments <<<"$entry"
    # shellcheck disable=SC2086 # the fields are lists of words
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE $environment \
        "$program" $arguments >"$scratch/out" 2>"$scratch/err" </dev/null
    status=$?
    ours="$(grep '^line-length:' "$scratch/err")"
    problem=""
    if [ "$status" -gt 128 ]; then
        problem="ended by signal $((status - 128))"
    elif [ "$status" -ne 1 ]; then
        problem="exit code $status, not 1"
    elif [ "$ours" != "$expected" ]; then
        problem="its own message on standard error is not the one line expected"
    elif [ "$(tail -n 1 "$scratch/err")" != "$expected" ]; then
        problem="its message is not the last line on standard error"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL: $name: $problem"
        sed 's/^/    stderr: /' "$scratch/err"
        failed=$((failed + 1))
    else
        echo "ok: $name (exit $status)"
        passed=$((passed + 1))
    fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
