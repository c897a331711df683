#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# The installer's and the uninstaller's own boxes, driven with the keyboard as a user
# answers them, on a virtual display: Cancel asks before leaving the wizard (No stays,
# Yes leaves having changed nothing); a running program is met with the question to
# close it, where Cancel leaves having changed nothing and Retry, once the program is
# closed, goes on to the wizard; the uninstaller asks the same. Through the wizard's
# pages the install is made, and the finish page's "Запустить" starts the program in
# the install folder.
# Windows are found by title on the X display and waited for with a deadline; one that
# vanishes while being looked at is only looked for again (x_window).
#   test_installer_dialogs.sh SETUP_EXE PROBE_PLUGIN_DIR RUN_COMMAND_EXE
set -euo pipefail
source "$(dirname "$0")/installer_lib.sh"
on_display "$0" "$@"
setup="$1"
probe_dir="$2"
run_command="$3"
need xdotool /usr/bin/python3
# The boxes in Wine's own system font, as they are laid out for.
[ -f /usr/share/wine/fonts/tahoma.ttf ] || fail "Wine's fonts are missing (fonts-wine)"
new_prefix
state >"$scratch/clean"

x() { x_window "$@"; }
# A window of the title, other than those given: shown TITLE [--not ID]...
shown() { x wait "$1" 60 "${@:2}" || fail "no window «$1» ($*)"; }
gone() { x gone "$1" 30 || fail "window $1 stayed"; }
# answer WINDOW KEY...: the keys typed into that window until it closes. Under load
# Wine may hand the focus to another of its windows (the program's, just shown) after
# it was given to this one, and the keys go there; so they are typed again while the
# window stays. Only keys that do no harm when typed twice are given this way: a key
# for a window that has closed meanwhile reaches no other.
answer() {
    local window="$1" deadline=$((SECONDS + 120))
    shift
    while x focus "$window" 30 >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || fail "window $window did not answer to $*"
        xdotool key "$@" || fail "xdotool key $* failed"
        ! x gone "$window" 10 2>/dev/null || return 0
    done
    x gone "$window" 10 || fail "window $window could not be given the keyboard"
}
# expect_exit PID EXPECTED WHAT: waits, with a deadline, for a process to end.
expect_exit() {
    local status=0 deadline=$((SECONDS + 60))
    while kill -0 "$1" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$3 did not end"
        sleep 0.1
    done
    wait "$1" || status=$?
    [ "$status" -eq "$2" ] || fail "$3 exited with $status, not $2"
}
# cancel_wizard PID WIZARD: Cancel, then Yes to the question (No is its default; Yes is
# Tab and Space, which typed twice would come back to No: then the wizard stays and
# Cancel is asked again).
cancel_wizard() {
    local box deadline=$((SECONDS + 180))
    while kill -0 "$1" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the wizard could not be cancelled"
        box="$(x wait "$INSTALLER_TITLE" 0 --not "$2" 2>/dev/null)" || {
            x focus "$2" 30 >/dev/null 2>&1 && xdotool key Escape
            box="$(x wait "$INSTALLER_TITLE" 10 --not "$2" 2>/dev/null)" || continue
        }
        x focus "$box" 30 >/dev/null 2>&1 && xdotool key Tab space
        x gone "$box" 10 >/dev/null 2>&1 || continue
        x gone "$2" 10 >/dev/null 2>&1 || true
    done
}

# Cancel in the wizard: asked, No (Enter) stays, Yes leaves.
"$wine" "$setup" &
installer=$!
wizard="$(shown "$INSTALLER_TITLE")"
wizard_size="$(x size "$wizard")"
box=""
deadline=$((SECONDS + 120))
until [ -n "$box" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "Cancel in the wizard asked nothing"
    x focus "$wizard" 30 >/dev/null || fail "could not give the keyboard to the wizard"
    xdotool key Escape
    box="$(x wait "$INSTALLER_TITLE" 10 --not "$wizard" 2>/dev/null)" || box=""
done
[ "$(x size "$box")" != "$wizard_size" ] || fail "Cancel opened another wizard, not a question"
answer "$box" Return
kill -0 "$installer" 2>/dev/null || fail "«No» to the Cancel question ended the installer"
x wait "$INSTALLER_TITLE" 0 >/dev/null || fail "«No» to the Cancel question closed the wizard"
cancel_wizard "$installer" "$wizard"
expect_exit "$installer" 1 "the installer, cancelled"
expect_unchanged "$scratch/clean" "a cancelled install"
echo "Cancel: asked; No stayed in the wizard, Yes left it, nothing installed"

run_setup 0 "$setup" /S
"$wineserver" -w
state >"$scratch/installed"
(cd "$default_folder" && exec "$wine" ./line-length.exe) &
app=$!
shown "$PROGRAM_TITLE" >/dev/null

# The installer over the running program: Cancel leaves.
"$wine" "$setup" &
installer=$!
box="$(shown "$INSTALLER_TITLE")"
[ "$(x size "$box")" != "$wizard_size" ] || fail "the installer went to its wizard, the program running"
answer "$box" Escape
expect_exit "$installer" "$EXIT_RUNNING" "the installer, cancelled at the running-program question"
expect_unchanged "$scratch/installed" "an install cancelled at the running-program question"
echo "running, install: asked; Cancel left, nothing changed"

# The uninstaller too.
"$wine" "$run_command" "$(entry_value UninstallString)" &
uninstaller=$!
box="$(shown "$UNINSTALLER_TITLE")"
answer "$box" Escape
expect_exit "$uninstaller" "$EXIT_RUNNING" "the uninstaller, cancelled at the running-program question"
expect_unchanged "$scratch/installed" "an uninstall cancelled at the running-program question"
echo "running, uninstall: asked; Cancel left, nothing changed"

# Retry once the program is closed: on to the wizard, through its pages (the welcome,
# the licences, the components, the folder) with Enter, as a user takes the defaults;
# the probe is passed on to the program the finish page starts.
probe_state="$scratch/probe.txt"
WINEQT_QPA_GENERIC_PLUGINS="linelengthprobe:$("$wine" winepath -w "$probe_state" 2>/dev/null)" \
    WINEQT_PLUGIN_PATH="$("$wine" winepath -w "$probe_dir" 2>/dev/null)" "$wine" "$setup" &
installer=$!
box="$(shown "$INSTALLER_TITLE")"
stop_program
# Enter typed twice would reach the wizard's first page: Next, which the pages below
# are taken through with anyway.
answer "$box" Return
wizard="$(shown "$INSTALLER_TITLE" --not "$box")"
[ "$(x size "$wizard")" = "$wizard_size" ] || fail "Retry, the program closed, did not go on to the wizard"
echo "running, install: Retry after closing the program went on to the wizard"
touch "$scratch/before-wizard"
# Enter is Next on every page, "Установить" on the folder's and "Готово" (with
# "Запустить" ticked) on the finish page; pressed while the files are written it does
# nothing, and on the list of what was done it moves on to the finish page. So it is
# pressed until the installer has ended, a key that goes astray only costing a round.
deadline=$((SECONDS + 120))
while kill -0 "$installer" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the wizard did not finish"
    x focus "$wizard" 2 >/dev/null 2>&1 && xdotool key Return
    x gone "$wizard" 2 >/dev/null 2>&1 || true
done
expect_exit "$installer" 0 "the installer, finished"
wait_for_probe title "$PROGRAM_TITLE" 60
[ "$(probe_value folder)" = "$default_windows_folder" ] ||
    fail "started by the finish page, the program runs in «$(probe_value folder)»"
echo "finish page: the program started in $(probe_value folder)"
# Started by the installer, which has ended: its end is that of the prefix's processes.
stop_started_program
[ "$default_folder/uninstall.exe" -nt "$scratch/before-wizard" ] || fail "the wizard installed nothing"
[ "$(entry_value DisplayVersion)" != "" ] || fail "the wizard's install registered no version"
echo "1 passed, 0 failed"
