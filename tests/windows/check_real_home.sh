#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# The Windows tests leave the home of the machine's user as it was: nothing of Wine's
# (menu entries and icons for the shortcuts an installer makes, the profile's links)
# and nothing of a test points into the run's scratch folder, where every prefix and
# home of the run lies. Run before all the Windows tests (start) and after them (check).
#   check_real_home.sh start|check
# The user's home is the account's, not $HOME, which the run points at a scratch one.
# Other builds may run on the machine meanwhile: what counts is a file changed during
# the run that names this run's folder.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -n "${WINEPREFIX:-}" ] || fail "WINEPREFIX is not set; ./dev test --preset windows makes one per run"
run="$(dirname "$WINEPREFIX")"
home="$(getent passwd "$(id -u)" | cut -d: -f6)"
[ -d "$home" ] || fail "the user has no home folder «$home»"
[ "$home" != "$HOME" ] || fail "HOME is the user's own home; ./dev gives the run a scratch one"
stamp="$run/real-home.stamp"
case "$1" in
    start)
        touch "$stamp"
        echo "home: $home, watched from $(date -r "$stamp" +%T)"
        ;;
    check)
        [ -f "$stamp" ] || fail "no start stamp: run with the test real_home_watched"
        # Large files (caches, builds) are no menu entries or links.
        changed="$(find "$home" -xdev \( -type f -size -1M -o -type l \) -newer "$stamp" -print 2>/dev/null || true)"
        found=""
        while IFS= read -r file; do
            [ -n "$file" ] || continue
            if [ -L "$file" ]; then
                [[ "$(readlink "$file")" != "$run"* ]] || found+="$file"$'\n'
            elif grep -qsF "$run" "$file"; then
                found+="$file"$'\n'
            fi
        done <<<"$changed"
        [ -z "$found" ] || fail "the Windows tests wrote into $home: $(head -n 10 <<<"$found")"
        echo "home: $home unchanged by the run ($(grep -c . <<<"$changed") files changed by others meanwhile)"
        echo "1 passed, 0 failed"
        ;;
    *) fail "start or check, not «$1»" ;;
esac
