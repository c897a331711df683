#!/usr/bin/env bash
# The Windows installer as a user runs it, under Wine on a virtual display, in a fresh
# prefix: a silent per-user install, the installed program started from its folder,
# driven with the mouse and keyboard to answer 1 Ex at 10 Ом/км, closed, then a silent
# uninstall that must leave nothing behind: no file, no Start-menu entry, no
# Apps & features key.
#   test_installer.sh SETUP_EXE PROBE_PLUGIN_DIR CLOSE_WINDOW_PY
set -euo pipefail
if [ -z "${LINE_LENGTH_ON_DISPLAY:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "FAIL: xvfb-run is missing (xvfb)" >&2; exit 1; }
    LINE_LENGTH_ON_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
setup="$1"
probe_dir="$2"
close_window="$3"
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in xdotool /usr/bin/python3; do command -v "$tool" >/dev/null || fail "$tool is missing"; done

scratch="$(mktemp -d)"
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64)"
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver="$(command -v wineserver)"
app=""
cleanup() {
    [ -z "$app" ] || kill "$app" 2>/dev/null || true
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# No offer to fetch Wine's .NET and HTML engines, which the program does not use.
WINEDLLOVERRIDES="mscoree,mshtml=" "$wine" wineboot -i >/dev/null 2>&1 || fail "wineboot"
"$wineserver" -w
# Debian's Wine says it is Windows 7, which Qt 6 and so the installer refuse.
"$wine" winecfg -v win10 || fail "winecfg -v win10"
"$wineserver" -w
users="$WINEPREFIX/drive_c/users"
snapshot() { (cd "$users" && find . ! -path '*/Temp/*' | LC_ALL=C sort); }
snapshot >"$scratch/before"

echo "installer: $(basename "$setup"), $(stat -c %s "$setup") bytes"
"$wine" "$setup" /S || fail "the silent install failed ($?)"
"$wineserver" -w
linux_path() { "$wine" winepath -u "$("$wine" cmd /c echo "$1" | tr -d '\r')" 2>/dev/null; }
folder="$(linux_path '%LOCALAPPDATA%')/Programs/line-length"
menu_entry="$(linux_path '%APPDATA%')/Microsoft/Windows/Start Menu/Programs/Длина линии ЛУМ-7.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\line-length'
[ -f "$folder/line-length.exe" ] || fail "no line-length.exe in $folder"
[ -f "$menu_entry" ] || fail "no Start-menu entry «Длина линии ЛУМ-7»"
"$wine" reg query "$key" /v QuietUninstallString >"$scratch/key" 2>&1 ||
    fail "no uninstaller registered under $key"
grep -q 'uninstall.exe" /S' "$scratch/key" || fail "no silent uninstall command: $(cat "$scratch/key")"
echo "installed: $(du -sk "$folder" | cut -f1) KiB in $(find "$folder" -type f | wc -l) files"

state="$scratch/state.txt"
value() { sed -n "s/^$1=//p" "$state" 2>/dev/null | head -n 1; }
wait_for() { # NAME EXPECTED SECONDS
    local deadline=$((SECONDS + $3))
    while [ "$(value "$1")" != "$2" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$1 is «$(value "$1")», not «$2»"
        sleep 0.1
    done
}
click() { # CONTROL
    local centre
    centre="$(value "$1.centre")"
    [ -n "$centre" ] || fail "$1 is not on the screen"
    # shellcheck disable=SC2086 # x and y
    xdotool mousemove $centre click 1
}

# Wine passes Qt's settings to Windows programs only with a WINE prefix.
(cd "$folder" && WINEQT_QPA_GENERIC_PLUGINS="linelengthprobe:$("$wine" winepath -w "$state" 2>/dev/null)" \
    WINEQT_PLUGIN_PATH="$("$wine" winepath -w "$probe_dir" 2>/dev/null)" exec "$wine" ./line-length.exe) &
app=$!
title="Программа для расчета длинны линии для ЛУМ-7"
wait_for title "$title" 60
echo "font of the labels: $(value Label1.font)"
[ "$(value toolkit.Cancel)" = "Отмена" ] || fail "Qt's own texts are not Russian: «$(value toolkit.Cancel)»"

click ComboBox1
wait_for ComboBox1.popup shown 30
xdotool key Down Return
wait_for ComboBox1.text 1 30
wait_for ComboBox1.popup hidden 30
click Button1
answer="Максимальная длина кабеля (Lmax) составит  6"$'\u00a0'"500,00 м"
wait_for Label7.text "$answer" 10
[ "$(value Label7.colour)" = "$(value Label7.normal)" ] ||
    fail "the answer is in $(value Label7.colour), not the normal $(value Label7.normal)"
echo "answer: $answer"

/usr/bin/python3 "$close_window" "$title" 10 || fail "could not close the window"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the program exited with $status"

"$wine" "$folder/uninstall.exe" /S || fail "the silent uninstall failed ($?)"
# The uninstaller runs on from a copy in Temp; wait for it to finish.
"$wineserver" -w
[ ! -e "$folder" ] || fail "the uninstall left $(find "$folder" | head -n 5)"
[ ! -e "$menu_entry" ] || fail "the uninstall left the Start-menu entry"
if "$wine" reg query "$key" >/dev/null 2>&1; then fail "the uninstall left $key"; fi
snapshot >"$scratch/after"
diff "$scratch/before" "$scratch/after" >"$scratch/left" || fail "the uninstall left: $(cat "$scratch/left")"
echo "1 passed, 0 failed"
