#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# CTest's emulator for the Windows build: runs a cross-built program under 64-bit Wine
# with Russian regional settings, the Qt and MinGW DLLs on its search path, in the
# scratch Wine prefix of this test run.
#   run_under_wine.sh QT_BIN_DIR PROGRAM [ARGUMENTS...]
set -euo pipefail
qt_bin="$1"
shift
if [ -z "${WINEPREFIX:-}" ]; then
    echo "run_under_wine: WINEPREFIX is not set; ./dev test --preset windows makes one per run" >&2
    exit 1
fi
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
WINEPATH="$(windows_path "$qt_bin");$(windows_path "$runtime");$(windows_path /usr/x86_64-w64-mingw32/lib)"
export WINEPATH
# Wine takes the Windows user locale from the Linux one. Of Wine's own messages only the
# loader's errors: a library it cannot find or load ends the program before its first
# line, with an exit code alone.
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 WINEDEBUG="${WINEDEBUG:--all,err+module}"
# Nothing of Wine's in the Linux menus or the home.
export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
# Without a console Qt sends its test log and warnings to the debugger; CTest reads stdout.
export QT_FORCE_STDERR_LOGGING=1
# Wine keeps the Linux Qt's QT_* settings from Windows programs; WINEQT_* pass them on.
while IFS='=' read -r name value; do
    export "WINE$name=$value"
done < <(env | grep '^QT_[A-Z_]*=')
# Debian's 64-bit-only Wine: its loader directly, without the launcher's wine32 advice.
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64 || command -v wine)"
exec "$wine" "$@"
