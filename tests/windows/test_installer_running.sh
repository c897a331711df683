#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# The installer and the uninstaller, silent, while the program runs: both must end
# with their own non-zero exit code having changed nothing, rather than replace or
# remove the files Windows will not let go of and leave half a program. An uninstall
# that still meets a file it cannot delete (another program holding it) must say so,
# keep the Apps & features entry and its uninstaller, and finish when run again.
#   test_installer_running.sh SETUP_EXE PROBE_PLUGIN_DIR HOLD_FILE_EXE RUN_COMMAND_EXE
set -euo pipefail
source "$(dirname "$0")/installer_lib.sh"
on_display "$0" "$@"
setup="$1"
probe_dir="$2"
hold_file="$3"
run_command="$4"
need /usr/bin/python3
new_prefix
state >"$scratch/clean"

run_setup 0 "$setup" /S
"$wineserver" -w
[ -f "$default_folder/line-length.exe" ] || fail "no line-length.exe in $default_folder"

start_program "$default_folder" "$probe_dir"
state >"$scratch/installed"
run_setup "$EXIT_RUNNING" "$setup" /S
expect_unchanged "$scratch/installed" "a silent install over the running program"
quiet_uninstall "$EXIT_RUNNING"
expect_unchanged "$scratch/installed" "a silent uninstall of the running program"
echo "running: the install and the uninstall refused with $EXIT_RUNNING, nothing changed"
stop_program

# Held open without sharing its deletion, as the running program's own DLLs are.
mkfifo "$scratch/input"
"$wine" "$hold_file" "$default_windows_folder\\platforms\\qwindows.dll" <"$scratch/input" >"$scratch/held" &
holder=$!
exec 7>"$scratch/input"
deadline=$((SECONDS + 60))
until grep -q held "$scratch/held"; do
    kill -0 "$holder" 2>/dev/null || fail "hold_file could not open qwindows.dll"
    [ "$SECONDS" -lt "$deadline" ] || fail "hold_file did not open qwindows.dll"
    sleep 0.1
done
quiet_uninstall "$EXIT_FILES_REMAIN"
[ -f "$default_folder/platforms/qwindows.dll" ] || fail "the held file is gone"
[ -f "$default_folder/uninstall.exe" ] || fail "the uninstaller went, though a file of the program is left"
has_entry || fail "the Apps & features entry went, though a file of the program is left"
echo "held file: the uninstall failed with $EXIT_FILES_REMAIN, kept its entry and itself"
exec 7>&-
wait "$holder" || fail "hold_file failed"

quiet_uninstall 0
# The uninstaller, run where it is, leaves removing itself to a copy that waits for it.
"$wineserver" -w
! has_entry || fail "the uninstall left $KEY"
expect_unchanged "$scratch/clean" "the prefix after the install and the uninstall"
echo "1 passed, 0 failed"
