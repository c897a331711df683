#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# The installer for a user with a Russian name («Иван Петров», whose profile folder is
# named so), into its default folder under that profile and into a folder the user
# names in Cyrillic (C:\Мои программы\Длина линии ЛУМ-7). Each time the Start-menu
# shortcut must start line-length.exe in the install folder (read from the .lnk file,
# then the program started through it by the shell reports the folder it runs in), a
# desktop shortcut is made only when asked (/DESKTOP), the same, and the uninstall
# leaves nothing.
#   test_installer_folder.sh SETUP_EXE PROBE_PLUGIN_DIR READ_LNK_PY RUN_COMMAND_EXE
set -euo pipefail
source "$(dirname "$0")/installer_lib.sh"
on_display "$0" "$@"
setup="$1"
probe_dir="$2"
read_lnk="$3"
run_command="$4"
need /usr/bin/python3
# Wine names the Windows user, and the profile folder, after $USER.
export USER="Иван Петров"
new_prefix
# The user installs into a folder of programs of their own, which is left to them.
mkdir "$WINEPREFIX/drive_c/Мои программы"
state >"$scratch/clean"

# check_shortcut LNK_FILE WINDOWS_FOLDER
check_shortcut() {
    local target working
    /usr/bin/python3 "$read_lnk" "$1" >"$scratch/lnk" || fail "could not read $1"
    target="$(sed -n 's/^target=//p' "$scratch/lnk")"
    working="$(sed -n 's/^folder=//p' "$scratch/lnk")"
    [ "$target" = "$2\\line-length.exe" ] || fail "$(basename "$(dirname "$1")")/$(basename "$1") starts «$target»"
    [ "$working" = "$2" ] || fail "$(basename "$1") starts in «$working», not «$2»"
    echo "shortcut $(basename "$(dirname "$1")")/$(basename "$1"): $target, in $working"
}

# Opens the Start-menu shortcut as Explorer does, with the probe passed on to the
# program it starts.
open_shortcut() {
    WINEQT_QPA_GENERIC_PLUGINS="linelengthprobe:$("$wine" winepath -w "$probe_state" 2>/dev/null)" \
        WINEQT_PLUGIN_PATH="$("$wine" winepath -w "$probe_dir" 2>/dev/null)" \
        "$wine" start /wait "$windows_profile\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\$PRODUCT.lnk" \
        >"$scratch/start.err" 2>&1 &
    app=$!
}

# opened_or_refused SECONDS: false if the shell refused the shortcut. start cannot wait
# for a program it starts from a shortcut (the shell gives it no handle of it), so it
# ends at once either way: with exit code 0 once the program is started, with an error
# when the shell refused.
opened_or_refused() {
    local deadline=$((SECONDS + $1)) status=0
    while kill -0 "$app" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || return 0
        sleep 0.1
    done
    wait "$app" || status=$?
    app=""
    [ "$status" -eq 0 ]
}

# check_install WINDOWS_FOLDER LINUX_FOLDER [INSTALLER_OPTIONS]
check_install() {
    local windows_folder="$1" folder="$2" status=0
    # As typed in a command prompt: NSIS takes /D= unquoted, spaces and all.
    "$wine" "$run_command" "\"$("$wine" winepath -w "$setup" 2>/dev/null)\" /S ${3:-}" || status=$?
    [ "$status" -eq 0 ] || fail "the silent install ${3:-} exited with $status"
    "$wineserver" -w
    [ -f "$folder/line-length.exe" ] || fail "no line-length.exe in $folder"
    [ -f "$menu_entry" ] || fail "no Start-menu entry «$PRODUCT» in $profile"
    if [[ "${3:-}" == */DESKTOP* ]]; then
        [ -f "$desktop_entry" ] || fail "no desktop shortcut with /DESKTOP"
        check_shortcut "$desktop_entry" "$windows_folder"
    else
        [ ! -e "$desktop_entry" ] || fail "a desktop shortcut was made unasked"
    fi
    check_shortcut "$menu_entry" "$windows_folder"

    # As Explorer opens it, with the probe passed on to the program it starts.
    probe_state="$scratch/probe.txt"
    rm -f "$probe_state"
    open_shortcut
    if ! opened_or_refused 60; then
        # Once in some thirty runs on loaded cores, Wine's shell refused a shortcut it
        # had opened in the same prefix a minute before («internal error», no program
        # associated), although the shortcut reads right (check_shortcut, above). A
        # refusal twice in a row is a fault.
        echo "the shell refused the shortcut; once more:" \
            "$(iconv -f CP866 -t UTF-8 "$scratch/start.err" 2>/dev/null | tr '\r\n' '  ')"
        open_shortcut
    fi
    wait_for_probe title "$PROGRAM_TITLE" 60
    [ "$(probe_value folder)" = "$windows_folder" ] ||
        fail "started by the shortcut, the program runs in «$(probe_value folder)»"
    echo "started by the shortcut in $(probe_value folder)"
    # The shell gives start no handle of the program it starts from a shortcut, so the
    # program's own exit code is not to be had here (the other tests check it); its end
    # is, as the end of every process of the prefix.
    stop_started_program
    wait "$app" || true
    app=""

    quiet_uninstall 0
    "$wineserver" -w
    expect_unchanged "$scratch/clean" "the prefix after the install into $windows_folder and the uninstall"
}

check_install "$default_windows_folder" "$default_folder"
check_install 'C:\Мои программы\Длина линии ЛУМ-7' "$WINEPREFIX/drive_c/Мои программы/Длина линии ЛУМ-7" \
    '/DESKTOP /D=C:\Мои программы\Длина линии ЛУМ-7'
echo "1 passed, 0 failed"
