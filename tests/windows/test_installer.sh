#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# The Windows installer as a user runs it, under Wine on a virtual display, in a fresh
# prefix: a silent per-user install, the installed program started from its folder,
# driven with the mouse and keyboard to answer 1 Ex at 10 Ом/км, closed, then a silent
# uninstall that must leave nothing behind: no file, no Start-menu entry, no
# Apps & features key.
#   test_installer.sh SETUP_EXE PROBE_PLUGIN_DIR
set -euo pipefail
source "$(dirname "$0")/installer_lib.sh"
on_display "$0" "$@"
setup="$1"
probe_dir="$2"
need xdotool /usr/bin/python3
new_prefix
state >"$scratch/clean"

echo "installer: $(basename "$setup"), $(stat -c %s "$setup") bytes"
run_setup 0 "$setup" /S
"$wineserver" -w
folder="$default_folder"
[ -f "$folder/line-length.exe" ] || fail "no line-length.exe in $folder"
[ -f "$menu_entry" ] || fail "no Start-menu entry «$PRODUCT»"
has_entry || fail "no uninstaller registered under $KEY"
# Apps & features shows the version the installer's name gives.
build_version="$(basename "$setup" | sed -n 's/^line-length-\(.*\)-setup\.exe$/\1/p')"
[ "$(entry_value DisplayVersion)" = "$build_version" ] ||
    fail "Apps & features shows version «$(entry_value DisplayVersion)», not «$build_version»"
[[ "$(entry_value QuietUninstallString)" == *'uninstall.exe" /S'* ]] ||
    fail "no silent uninstall command: «$(entry_value QuietUninstallString)»"
echo "installed: $(du -sk "$folder" | cut -f1) KiB in $(find "$folder" -type f | wc -l) files"

click() { # CONTROL
    local centre
    centre="$(probe_value "$1.centre")"
    [ -n "$centre" ] || fail "$1 is not on the screen"
    # shellcheck disable=SC2086 # x and y
    xdotool mousemove $centre click 1
}

start_program "$folder" "$probe_dir"
echo "font of the labels: $(probe_value Label1.font)"
[ "$(probe_value toolkit.Cancel)" = "Отмена" ] ||
    fail "Qt's own texts are not Russian: «$(probe_value toolkit.Cancel)»"

click ComboBox1
wait_for_probe ComboBox1.popup shown 30
xdotool key Down Return
wait_for_probe ComboBox1.text 1 30
wait_for_probe ComboBox1.popup hidden 30
click Button1
answer="Максимальная длина кабеля (Lmax) составит  6"$'\u00a0'"500,00 м"
wait_for_probe Label7.text "$answer" 10
[ "$(probe_value Label7.colour)" = "$(probe_value Label7.normal)" ] ||
    fail "the answer is in $(probe_value Label7.colour), not the normal $(probe_value Label7.normal)"
echo "answer: $answer"
stop_program

# Qt's shared settings, as another Qt program of the user leaves them: not the
# uninstaller's to remove.
shared='HKCU\Software\QtProject\OrganizationDefaults\FileDialog'
"$wine" reg add "$shared" /v viewMode /d Detail /f >/dev/null 2>&1 || fail "reg add $shared"
run_setup 0 "$folder/uninstall.exe" /S
# The uninstaller runs on from a copy in Temp; wait for it to finish.
"$wineserver" -w
[ ! -e "$folder" ] || fail "the uninstall left $(find "$folder" | head -n 5)"
[ ! -e "$menu_entry" ] || fail "the uninstall left the Start-menu entry"
! has_entry || fail "the uninstall left $KEY"
expect_unchanged "$scratch/clean" "the prefix after the install and the uninstall"
"$wine" reg query "$shared" /v viewMode >/dev/null 2>&1 || fail "the uninstall removed $shared"
echo "1 passed, 0 failed"
