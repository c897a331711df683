#!/usr/bin/env bash
# The Windows program has no console: started where no platform plugin can start, it
# must show its Russian start-up line in a message box of its own, after the toolkit's
# English box, and exit with code 1 once the user has closed both. Under Wine on a virtual display, in a fresh prefix.
#   test_start_failure_box.sh CLOSE_WINDOW_PY EMULATOR... PROGRAM
set -uo pipefail
if [ -z "${LINE_LENGTH_ON_DISPLAY:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "FAIL: xvfb-run is missing (xvfb)" >&2; exit 1; }
    LINE_LENGTH_ON_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
close_window="$1"
shift
fail() { echo "FAIL: $*" >&2; exit 1; }
scratch="$(mktemp -d)"
export WINEPREFIX="$scratch/prefix"
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver="$(command -v wineserver)"
app=""
cleanup() {
    [ -z "$app" ] || kill "$app" 2>/dev/null || true
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64)"
WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" "$wine" wineboot -i >/dev/null 2>&1 || fail "wineboot"
"$wineserver" -w

line="не удалось подключиться к графической среде, окно программы не может быть открыто"
caption="Длина линии ЛУМ-7"
# Wine's message box channel logs the text a program puts into its box.
WINEDEBUG=+msgbox "$@" -platform nosuch >"$scratch/out" 2>"$scratch/err" </dev/null &
app=$!
# The toolkit's box first, titled with the program's name, then ours.
/usr/bin/python3 "$close_window" line-length 120 || {
    sed 's/^/    stderr: /' "$scratch/err" | tail -n 20
    fail "the toolkit's box did not appear"
}
/usr/bin/python3 "$close_window" "$caption" 60 || {
    sed 's/^/    stderr: /' "$scratch/err" | tail -n 20
    fail "no message box titled «$caption» appeared"
}
wait "$app"
status=$?
app=""
[ "$status" -eq 1 ] || fail "exit code $status after the box, not 1"
# The logged text has each non-ASCII character as \NNNN, and only its beginning.
shown="$(/usr/bin/python3 -c '
import re, sys
for entry in open(sys.argv[1], encoding="utf-8", errors="replace"):
    if "msgbox" in entry:
        print(re.sub(r"\\([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), entry), end="")
' "$scratch/err")"
grep -qF "${line:0:40}" <<<"$shown" || {
    printf '    msgbox: %s\n' "$shown"
    fail "the box does not show the start-up line"
}
grep -qF "line-length: $line" "$scratch/err" || fail "the start-up line is not on standard error"
echo "ok: the box «$caption» showed the start-up line; exit code 1"
