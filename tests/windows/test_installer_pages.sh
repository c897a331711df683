#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# The wizard's pages as a user reads them at 96 and 144 DPI (100 % and 150 %): through
# every page with Enter, each page's texts measured as Windows lays them out
# (page_texts.exe): no label cut, the Welcome and Finish titles whole with the product's
# name, the licence page with the GPL, the notices page with NOTICE.txt and
# THIRD-PARTY-NOTICES.txt and no rule wrapped into two lines. A picture of each page is
# kept in PICTURE_DIR for a reader to look at.
#   test_installer_pages.sh SETUP_EXE PAGE_TEXTS_EXE PICTURE_DIR
set -euo pipefail
source "$(dirname "$0")/installer_lib.sh"
on_display "$0" "$@"
setup="$1"
page_texts="$2"
pictures="$3"
need xdotool /usr/bin/python3
[ -f /usr/share/wine/fonts/tahoma.ttf ] || fail "Wine's fonts are missing (fonts-wine)"
mkdir -p "$pictures"
x() { x_window "$@"; }

# texts OUT: the shown page's texts into OUT (and the rich edit's into OUT.text); fails
# on a text that does not fit.
texts() {
    local status=0
    "$wine" "$page_texts" "$INSTALLER_TITLE" "$("$wine" winepath -w "$1.text" 2>/dev/null)" \
        >"$1" 2>&1 || status=$?
    tr -d '\r' <"$1" >"$1.lf" && mv "$1.lf" "$1"
    return "$status"
}

for dpi in 96 144; do
    new_prefix
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
        fail "reg add LogPixels"
    "$wineserver" -w
    "$wine" "$setup" &
    installer=$!
    wizard="$(x wait "$INSTALLER_TITLE" 60)" || fail "no wizard at $dpi DPI"
    seen=""
    previous=""
    page=0
    # Welcome, the licence, the notices, the components, the folder, the progress, the
    # finish page: Enter on each but the progress page (it goes on by itself) and the
    # last (it would start the program).
    while :; do
        out="$scratch/page"
        # A page is read once it has settled: the same texts twice running.
        deadline=$((SECONDS + 60))
        while :; do
            [ "$SECONDS" -lt "$deadline" ] || fail "page $((page + 1)) at $dpi DPI did not settle: $(cat "$out")"
            status=0
            texts "$out" || status=$?
            # Between two pages the wizard may have none for a moment, and a licence
            # page's text comes after its labels: asked again.
            if [ "$status" -ne 2 ] && cmp -s "$out" "$out.last" && ! cmp -s "$out" "$previous" &&
                { ! grep -qE "label «(Лицензия программы|Библиотеки в составе программы)»" "$out" ||
                    grep -qE "text of [1-9][0-9]* characters" "$out"; }; then
                break
            fi
            cp "$out" "$out.last"
        done
        page=$((page + 1))
        cp "$out" "$scratch/page-$dpi-$page"
        previous="$scratch/page-$dpi-$page"
        x shot "$wizard" "$pictures/$dpi-dpi-page-$page.ppm" || true
        echo "== $dpi DPI, page $page"
        cat "$out"
        [ "$status" -eq 0 ] || fail "at $dpi DPI, page $page has a text that does not fit"
        if grep -qF "label «Установка программы||«$PRODUCT»»" "$out"; then seen+=" welcome"; fi
        if grep -qF "label «Лицензия программы»" "$out"; then
            grep -qF "GNU GENERAL PUBLIC LICENSE" "$out.text" || fail "the licence page shows no GPL"
            seen+=" licence"
        fi
        if grep -qF "label «Библиотеки в составе программы»" "$out"; then
            grep -qF "line-length uses Qt" "$out.text" || fail "the notices page lacks NOTICE.txt"
            grep -q "^fits text .*: [1-9][0-9]* rules, 0 of them wrapped" "$out" ||
                fail "the notices page shows no rules, or wraps them"
            seen+=" notices"
        fi
        if grep -qF "label «Программа «$PRODUCT»||установлена»" "$out"; then
            seen+=" finish"
            break
        fi
        [ "$page" -lt 12 ] || fail "no finish page after $page pages at $dpi DPI"
        # The progress page turns to the finish page by itself once the files are in: an
        # Enter given to it could reach the finish page instead, and start the program.
        if grep -qF "label «Копирование файлов»" "$out"; then continue; fi
        x focus "$wizard" 30 >/dev/null || fail "could not give the keyboard to the wizard"
        xdotool key Return
    done
    [ "$seen" = " welcome licence notices finish" ] || fail "at $dpi DPI the pages seen were:$seen"
    echo "$dpi DPI: every text of $page pages fits:$seen"
    kill "$installer" 2>/dev/null || true
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$scratch"
    scratch=""
done
echo "1 passed, 0 failed"
