#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# Upgrades and downgrades, silent, as a deployment tool runs them. An older build (made
# here from the same installed tree, with the version of the commit before, 1.0.N-1, and
# a file the current one no longer ships) is installed, then the current one over it: the older version's files
# must be gone, the extra one too, and the uninstall must then leave nothing. Over the
# current version the older installer must refuse and change nothing. On Windows older
# than 10 the installer must refuse and install nothing.
#   test_installer_upgrade.sh SETUP_EXE RUN_COMMAND_EXE INSTALLER_SCRIPT_COMMAND...
set -euo pipefail
source "$(dirname "$0")/installer_lib.sh"
on_display "$0" "$@"
setup="$1"
run_command="$2"
shift 2
new_prefix

current_version="$(basename "$setup" | sed -n 's/^line-length-\(.*\)-setup\.exe$/\1/p')"
patch="${current_version##*.}"
# The very first build of a version line has no build before it in that line.
if [ "$patch" -gt 0 ]; then old_version="${current_version%.*}.$((patch - 1))"; else old_version=0.9.0; fi
older="$scratch/line-length-$old_version-setup.exe"
extra="$scratch/Прежний файл.txt"
echo "shipped by $old_version only" >"$extra"
# The command ends with "-P SCRIPT"; what it is given goes before.
script=("${@: -2}")
"${@:1:$#-2}" -DVERSION="$old_version" -DSTAGE="$scratch/stage" -DSETUP="$older" -DEXTRA="$extra" \
    "${script[@]}" >/dev/null || fail "could not make the older installer"
state >"$scratch/clean"

run_setup 0 "$older" /S
"$wineserver" -w
[ -f "$default_folder/Прежний файл.txt" ] || fail "the older build did not install its extra file"
[ "$(entry_value DisplayVersion)" = "$old_version" ] ||
    fail "the older build registered «$(entry_value DisplayVersion)», not $old_version"

run_setup 0 "$setup" /S
"$wineserver" -w
[ ! -e "$default_folder/Прежний файл.txt" ] || fail "the upgrade left the older version's extra file"
[ -f "$default_folder/line-length.exe" ] || fail "the upgrade left no line-length.exe"
current="$(entry_value DisplayVersion)"
[ "$current" = "$current_version" ] || fail "the upgrade left the entry at «$current», not $current_version"
echo "upgrade: $old_version to $current, the extra file removed"

state >"$scratch/current"
run_setup "$EXIT_NEWER_INSTALLED" "$older" /S
"$wineserver" -w
expect_unchanged "$scratch/current" "a silent downgrade"
echo "downgrade: refused with $EXIT_NEWER_INSTALLED, nothing changed"

quiet_uninstall 0
"$wineserver" -w
expect_unchanged "$scratch/clean" "the prefix after the upgrade and the uninstall"

"$wine" winecfg -v win81 || fail "winecfg -v win81"
"$wineserver" -w
run_setup "$EXIT_OLD_WINDOWS" "$setup" /S
"$wineserver" -w
expect_unchanged "$scratch/clean" "an install on Windows 8.1"
echo "Windows 8.1: refused with $EXIT_OLD_WINDOWS, nothing installed"
echo "1 passed, 0 failed"
