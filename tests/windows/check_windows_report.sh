#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# The Windows build's reports read back on Linux: a Windows window test saves both tabs'
# reports under Wine as a user saves them, then pdffonts must find every font embedded
# and pdftotext must read, word for word, the text the Linux build writes
# (tests/reports, which the Linux window test holds its own reports against), the
# moment and the version aside. Saving them writes nothing to the registry: Qt's
# dialog's shared state stays as it was.
#   check_windows_report.sh TEST_EXE REFERENCE_DIR EMULATOR...
set -euo pipefail
exe="$1"
references="$2"
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in pdftotext pdffonts; do
    command -v "$tool" >/dev/null || fail "$tool is missing (poppler-utils; ./dev installs it)"
done
[ -n "${WINEPREFIX:-}" ] || fail "WINEPREFIX is not set; ./dev test --preset windows makes one per run"
# A folder on the prefix's drive C:, as a user saves on a disk of the system.
out="$(mktemp -d "$WINEPREFIX/drive_c/report-XXXXXX")"
trap 'rm -rf "$out"' EXIT
LINE_LENGTH_REPORT_DIR="C:\\$(basename "$out")" "$@" "$exe" || fail "the Windows test exited with $?"
# Qt's file dialog state, which every Qt program of the user shares: the save wrote
# none of it, nor left the key it was kept away in.
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64)"
for key in 'HKCU\Software\QtProject' 'HKCU\Software\line-length unsaved settings'; do
    if WINEDEBUG=-all "$wine" reg query "$key" >/dev/null 2>&1; then
        fail "saving the reports wrote $key: $(WINEDEBUG=-all "$wine" reg query "$key" /s 2>&1 | iconv -f CP866 -t UTF-8 | head -n 20)"
    fi
done
echo "settings: nothing written under HKCU\Software\QtProject"

for name in lumped chain; do
    pdf="$out/$name.pdf"
    [ -s "$pdf" ] || fail "no $name.pdf from the Windows build"
    fonts="$(pdffonts "$pdf" | tail -n +3)"
    [ -n "$fonts" ] || fail "$name.pdf has no fonts"
    if grep -v -E '\syes\s+(yes|no)\s+(yes|no)\s+[0-9]+\s+[0-9]+$' <<<"$fonts" | grep -q .; then
        fail "$name.pdf has fonts that are not embedded: $fonts"
    fi
    grep -q LiberationSans <<<"$fonts" || fail "$name.pdf is not set in Liberation Sans: $fonts"
    pdftotext -enc UTF-8 -layout "$pdf" - |
        sed -E 's/^Отчёт от [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}$/Отчёт от <время>/;
                s/^(Длина линии ЛУМ-7, версия ).*$/\1<версия>/' >"$out/$name.txt"
    # Word for word, line by line as the page shows them: how many spaces pdftotext
    # sets between columns depends on how each system's font engine rounds a glyph's
    # advance.
    words() { tr -s '[:space:]' ' ' <"$1"; }
    if [ "$(words "$references/$name.txt")" != "$(words "$out/$name.txt")" ]; then
        diff -u "$references/$name.txt" "$out/$name.txt" || true
        fail "$name.pdf from the Windows build reads otherwise than the Linux build's"
    fi
    echo "$name.pdf: $(stat -c %s "$pdf") bytes, fonts embedded, text as on Linux"
done
echo "2 passed, 0 failed"
