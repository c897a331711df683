# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# Sourced by the installer tests and the start-up failure test: a virtual display, a
# fresh Wine prefix that says it is Windows 10 with Russian regional settings, where the
# installer puts things for the prefix's user, and the state a change would show.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Re-runs the calling test in a desktop of its own (tests/desktop/private_desktop.sh: a
# display numbered by its server, an X cookie and folders no other test shares), so that
# the tests under Wine run side by side: on_display [--screen WIDTHxHEIGHT] "$0" "$@".
# Each then makes a prefix of its own, and so has a wineserver, a Windows desktop and a
# clipboard of its own.
on_display() {
    if [ -z "${LINE_LENGTH_ON_DISPLAY:-}" ]; then
        LINE_LENGTH_ON_DISPLAY=1 exec "$(dirname "${BASH_SOURCE[0]}")/../desktop/private_desktop.sh" "$@"
    fi
}

# The windows on the display (tests/support/x_window.py, on the PYTHONPATH CTest sets).
x_window() { /usr/bin/python3 -m x_window "$@"; }

need() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is missing"
    done
}

# The program's name, as CTest gives it from cmake/identity.cmake.
[ -n "${LINE_LENGTH_NAME:-}" ] || fail "LINE_LENGTH_NAME is not set: run the test through CTest"
PRODUCT="$LINE_LENGTH_NAME"
INSTALLER_TITLE="Установка программы «$PRODUCT»"
UNINSTALLER_TITLE="Удаление программы «$PRODUCT»"
PROGRAM_TITLE="Программа для расчета длинны линии для ЛУМ-7"
KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\line-length'
EXIT_RUNNING=3
EXIT_NEWER_INSTALLED=4
EXIT_OLD_WINDOWS=5
EXIT_FILES_REMAIN=7

wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64)"
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver="$(command -v wineserver)"

scratch=""
app=""
cleanup() {
    [ -z "$app" ] || kill "$app" 2>/dev/null || true
    [ -z "$scratch" ] || "$wineserver" -k 2>/dev/null || true
    [ -z "$scratch" ] || rm -rf "$scratch"
}
trap cleanup EXIT

# new_prefix [WINDOWS_VERSION]: a prefix in a scratch folder, for the user $USER (Wine
# names the profile after it), Windows 10 unless told otherwise, with a home of its own.
# Sets profile (its Linux path), windows_profile, menu_entry, desktop_entry.
new_prefix() {
    scratch="$(mktemp -d)"
    export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
    export USER="${USER:-$(id -un)}"
    # Wine links the profile's Desktop and Documents to the home's, and its menu builder
    # writes the shortcuts the installer makes into the home as Linux menu entries and
    # icons: the machine's user would find them, pointing at a prefix long deleted.
    export HOME="$scratch/home" WINEDLLOVERRIDES="winemenubuilder.exe=d"
    mkdir "$HOME"
    # No offer to fetch Wine's .NET and HTML engines, which the program does not use.
    WINEDLLOVERRIDES="mscoree,mshtml=;$WINEDLLOVERRIDES" "$wine" wineboot -i >/dev/null 2>&1 ||
        fail "wineboot"
    "$wineserver" -w
    # Debian's Wine says it is Windows 7, which Qt 6 and so the installer refuse.
    "$wine" winecfg -v "${1:-win10}" || fail "winecfg -v ${1:-win10}"
    "$wineserver" -w
    profile="$WINEPREFIX/drive_c/users/$USER"
    [ -d "$profile" ] || fail "Wine made no profile folder for the user «$USER»"
    windows_profile="C:\\users\\$USER"
    menu_entry="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$PRODUCT.lnk"
    desktop_entry="$profile/Desktop/$PRODUCT.lnk"
    default_folder="$profile/AppData/Local/Programs/line-length"
    default_windows_folder="$windows_profile\\AppData\\Local\\Programs\\line-length"
}

# What any change by an installer or uninstaller would show: every file and folder on
# drive C: but Wine's own, with the contents of each file, and the Apps & features entry.
# What is left in a Temp folder counts unless it is registered to be deleted at the next
# restart (PendingFileRenameOperations), as Windows leaves an uninstaller's copy of itself.
state() {
    local pending="$scratch/pending.txt" session='HKLM\System\CurrentControlSet\Control\Session Manager'
    rm -f "$scratch/session.reg"
    "$wine" reg export "$session" 'Z:'"${scratch//\//\\}"'\session.reg' /y >/dev/null 2>&1 ||
        fail "reg export $session"
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/pending_deletions.py" "$scratch/session.reg" >"$pending" ||
        fail "could not read PendingFileRenameOperations"
    (cd "$WINEPREFIX/drive_c" &&
        find . -path ./windows -prune -o -path './Program Files*' -prune -o -path ./ProgramData -prune \
            -o -print | LC_ALL=C sort |
        while IFS= read -r path; do
            if [[ "$path" == */Temp/* ]]; then
                windows="c:${path#.}"
                windows="${windows//\//\\}"
                ! grep -qixF "$windows" "$pending" || continue
            fi
            if [ -f "$path" ]; then echo "$path $(sha256sum <"$path" | cut -c1-16)"; else echo "$path"; fi
        done)
    rm -f "$scratch/key.reg"
    if "$wine" reg export "$KEY" 'Z:'"${scratch//\//\\}"'\key.reg' /y >/dev/null 2>&1; then
        echo "entry $(sha256sum <"$scratch/key.reg" | cut -c1-16)"
    else
        echo "no entry"
    fi
}

# expect_unchanged BEFORE_FILE WHAT
expect_unchanged() {
    state >"$scratch/now"
    diff "$1" "$scratch/now" >"$scratch/changes" || fail "$2 changed: $(head -n 20 "$scratch/changes")"
}

has_entry() { "$wine" reg query "$KEY" >/dev/null 2>&1; }

# A value of the Apps & features entry; reg prints in the console's code page, for
# Russian settings CP866.
entry_value() {
    "$wine" reg query "$KEY" /v "$1" 2>/dev/null | iconv -f CP866 -t UTF-8 | tr -d '\r' |
        sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

# run_setup EXPECTED_EXIT SETUP [ARGUMENTS...]: runs it and waits for all it started.
run_setup() {
    local expected="$1" status=0
    shift
    "$wine" "$@" || status=$?
    [ "$status" -eq "$expected" ] || fail "$(basename "$1") ${*:2} exited with $status, not $expected"
}

# A command of the Apps & features entry, run as Windows runs it (the line as it is,
# which Wine would quote if given as words), with its exit code checked:
# run_registered VALUE EXPECTED_EXIT. Needs run_command set to run_command.exe.
run_registered() {
    local command status=0
    command="$(entry_value "$1")"
    [ -n "$command" ] || fail "no $1 under $KEY"
    "$wine" "$run_command" "$command" || status=$?
    [ "$status" -eq "$2" ] || fail "$1 ($command) exited with $status, not $2"
}

# The silent uninstall as deployment tools run it; the uninstaller runs where it is, so
# its exit code is its own: quiet_uninstall EXPECTED_EXIT
quiet_uninstall() { run_registered QuietUninstallString "$1"; }

# The installed program started from its folder, with the test probe reporting its
# window to $scratch/probe.txt: start_program LINUX_FOLDER PROBE_DIR
start_program() {
    probe_state="$scratch/probe.txt"
    rm -f "$probe_state"
    # Wine passes Qt's settings to Windows programs only with a WINE prefix.
    (cd "$1" && WINEQT_QPA_GENERIC_PLUGINS="linelengthprobe:$("$wine" winepath -w "$probe_state" 2>/dev/null)" \
        WINEQT_PLUGIN_PATH="$("$wine" winepath -w "$2" 2>/dev/null)" exec "$wine" ./line-length.exe) &
    app=$!
    wait_for_probe title "$PROGRAM_TITLE" 60
}

probe_value() { sed -n "s/^$1=//p" "$probe_state" 2>/dev/null | head -n 1; }

# wait_for_probe NAME EXPECTED SECONDS
wait_for_probe() {
    local deadline=$((SECONDS + $3))
    while [ "$(probe_value "$1")" != "$2" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$1 is «$(probe_value "$1")», not «$2»"
        sleep 0.1
    done
}

# Closes the program's window as the user does (the closer asks until the window has
# gone) and checks that it ended well.
stop_program() {
    local status=0 deadline=$((SECONDS + 120))
    x_window close "$PROGRAM_TITLE" 30 >/dev/null || fail "could not close the program's window"
    while kill -0 "$app" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end when its window was closed"
        sleep 0.1
    done
    wait "$app" || status=$?
    app=""
    [ "$status" -eq 0 ] || fail "the program exited with $status"
}

# The same for a program started by the shell or the installer, whose process and exit
# code the test does not have: it waits for every process of the prefix to end.
stop_started_program() {
    x_window close "$PROGRAM_TITLE" 30 >/dev/null || fail "could not close the program's window"
    timeout 120 "$wineserver" -w || fail "the program did not end when its window was closed"
}
