#!/usr/bin/env bash
# The installer's and the uninstaller's own boxes, driven with the keyboard as a user
# answers them, on a virtual display: Cancel asks before leaving the wizard (No stays,
# Yes leaves having changed nothing); a running program is met with the question to
# close it, where Cancel leaves having changed nothing and Retry, once the program is
# closed, goes on to the wizard; the uninstaller asks the same. Through the wizard's
# pages the install is made, and the finish page's "Запустить" starts the program in
# the install folder.
# Windows are found by title on the X display and waited for with a deadline; one that
# vanishes while being looked at is only looked for again (x_windows.py).
#   test_installer_dialogs.sh SETUP_EXE PROBE_PLUGIN_DIR CLOSE_WINDOW_PY X_WINDOWS_PY
#       RUN_COMMAND_EXE
set -euo pipefail
source "$(dirname "$0")/installer_lib.sh"
on_display "$0" "$@"
setup="$1"
probe_dir="$2"
close_window="$3"
x_windows="$4"
run_command="$5"
need xdotool /usr/bin/python3
# The boxes in Wine's own system font, as they are laid out for.
[ -f /usr/share/wine/fonts/tahoma.ttf ] || fail "Wine's fonts are missing (fonts-wine)"
new_prefix
state >"$scratch/clean"

x() { /usr/bin/python3 "$x_windows" "$@"; }
# press WINDOW KEY...: the keys typed into that window, as the user types them.
press() {
    local window="$1"
    shift
    x focus "$window" 30 || fail "could not give the keyboard to window $window"
    xdotool key "$@" || fail "xdotool key $* failed"
}
# A window of the title, other than those given: shown TITLE [--not ID]...
shown() { x wait "$1" 60 "${@:2}" || fail "no window «$1» ($*)"; }
gone() { x gone "$1" 30 || fail "window $1 stayed"; }

# expect_exit PID EXPECTED WHAT
expect_exit() {
    local status=0
    wait "$1" || status=$?
    [ "$status" -eq "$2" ] || fail "$3 exited with $status, not $2"
}

# Cancel in the wizard: asked, No stays, Yes leaves.
"$wine" "$setup" &
installer=$!
wizard="$(shown "$INSTALLER_TITLE")"
wizard_size="$(x size "$wizard")"
press "$wizard" Escape
box="$(shown "$INSTALLER_TITLE" --not "$wizard")"
[ "$(x size "$box")" != "$wizard_size" ] || fail "Cancel opened another wizard, not a question"
press "$box" Tab space
gone "$box"
kill -0 "$installer" 2>/dev/null || fail "«No» to the Cancel question ended the installer"
press "$wizard" Escape
box="$(shown "$INSTALLER_TITLE" --not "$wizard")"
press "$box" Return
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
press "$box" Escape
expect_exit "$installer" "$EXIT_RUNNING" "the installer, cancelled at the running-program question"
expect_unchanged "$scratch/installed" "an install cancelled at the running-program question"
echo "running, install: asked; Cancel left, nothing changed"

# The uninstaller too.
"$wine" "$run_command" "$(entry_value UninstallString)" &
uninstaller=$!
box="$(shown "$UNINSTALLER_TITLE")"
press "$box" Escape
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
stop_program "$close_window"
press "$box" Return
gone "$box"
wizard="$(shown "$INSTALLER_TITLE" --not "$box")"
[ "$(x size "$wizard")" = "$wizard_size" ] || fail "Retry, the program closed, did not go on to the wizard"
echo "running, install: Retry after closing the program went on to the wizard"
touch "$scratch/before-wizard"
press "$wizard" Return Return Return Return
# The finish page follows the list of what was done. Enter there means "Готово" with
# "Запустить" ticked; pressed while the files are written it does nothing, and on the
# list of what was done it moves on to the finish page: it is pressed until the
# installer has ended.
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
/usr/bin/python3 "$close_window" "$PROGRAM_TITLE" 30 >/dev/null || fail "could not close the program's window"
# Started by the installer, which has ended: its end is that of the prefix's processes.
"$wineserver" -w
[ "$default_folder/uninstall.exe" -nt "$scratch/before-wizard" ] || fail "the wizard installed nothing"
[ "$(entry_value DisplayVersion)" != "" ] || fail "the wizard's install registered no version"
echo "1 passed, 0 failed"
