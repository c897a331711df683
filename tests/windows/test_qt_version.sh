#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# The Windows build's Qt is built from the qt6-base source of the machine's own Linux Qt
# (qt6-base-dev), so that both follow Debian's updates together, and its cache entry is
# named by that exact version, so that it serves no other.
#   test_qt_version.sh QT_PREFIX
set -euo pipefail
prefix="$1"
fail() { echo "FAIL: $*" >&2; exit 1; }
linux="$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null)" ||
    fail "qt6-base-dev is not installed"
dsc=("$prefix"/source/qt6-base_*.dsc)
[ -f "${dsc[0]}" ] || fail "no source package in $prefix/source"
windows="$(sed -n 's/^Version: *//p' "${dsc[0]}")"
[ "$windows" = "$linux" ] || fail "Qt for Windows is from qt6-base $windows, the Linux Qt from $linux"
case "$(basename "$prefix")" in
    "qt-$linux-mingw-"*) ;;
    *) fail "the cache entry $(basename "$prefix") is not named by the version $linux" ;;
esac
echo "qt6-base $linux for both"
