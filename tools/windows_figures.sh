#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# The figures of a Windows build, as docs/windows.md quotes none: the installer's and
# the Qt source archive's sizes, what the installer puts in place (files, the size Apps &
# features shows), the notices, and the number of Windows tests.
#   tools/windows_figures.sh [BUILD_DIR]     (default build/windows, after ./dev windows)
set -euo pipefail
build="${1:-build/windows}"
fail() { echo "windows_figures: $*" >&2; exit 1; }
[ -f "$build/CMakeCache.txt" ] || fail "$build is not a build folder: run ./dev windows first"
stage="$(find "$build" -path '*/packaging/windows/stage' -type d | head -n 1)"
[ -d "$stage" ] || fail "$build has no staged installer tree: run ./dev windows first"
bytes() { printf "%'d bytes (%s)" "$(stat -c %s "$1")" "$(numfmt --to=iec-i --suffix=B "$(stat -c %s "$1")")"; }
for file in "$build"/line-length-*-setup.exe "$build"/line-length-*-qt-source.tar; do
    [ -f "$file" ] || fail "no $(basename "$file") in $build"
    echo "$(basename "$file"): $(bytes "$file")"
done
files="$(find "$stage" -type f | wc -l)"
# As the installer counts it for Apps & features (EstimatedSize), the uninstaller aside.
kib="$(find "$stage" -type f -printf '%s\n' | awk '{ s += $1 } END { printf "%d", (s + 1023) / 1024 }')"
echo "installed: $files files and the uninstaller, $(printf "%'d" "$kib") KiB"
for name in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll line-length.exe THIRD-PARTY-NOTICES.txt; do
    [ -f "$stage/$name" ] && echo "$name: $(bytes "$stage/$name")"
done
echo "Windows tests: $(ctest --test-dir "$build" -N | sed -n 's/^Total Tests: //p') (ctest --preset windows -N)"
