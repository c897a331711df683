#!/usr/bin/env bash
# Runs test_screen_fit.py on virtual displays of the sizes users have: the small
# screens of laptops and projectors, one with a panel, and one with room for the
# designed window.   run_screen_fit_test.sh PROGRAM
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
command -v openbox >/dev/null || { echo "FAIL: openbox is not installed (./dev test installs it)"; exit 1; }
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
failed=0
# screen | height of a panel at the bottom (0: none)
for entry in "1024x768|0" "1366x768|0" "1366x768|40" "1280x1024|0"; do
    IFS='|' read -r screen panel <<<"$entry"
    echo "== $screen screen, panel $panel px"
    "$here/run_on_desktop.sh" --screen "$screen" test_screen_fit.py "$1" "$panel" >"$log" 2>&1
    status=$?
    grep -av -e '^Openbox-Message' -e '^dbus-daemon' -e '^SpiRegistry' "$log"
    [ "$status" -eq 0 ] || failed=$((failed + 1))
done
echo "$((4 - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
