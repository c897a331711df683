#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# The newcomer's path: a fresh minimal Debian 12 root (mmdebstrap --variant=apt, from
# this machine's own apt sources), this checkout cloned into it, and there, as root,
# exactly the README's commands: `./dev run` must build the program and open its window
# (on a virtual display inside the root), which ends with exit code 0 on SIGTERM as at
# the end of a session; `./dev test` must pass. Whatever happens (a step fails, the run
# is interrupted), the processes in the root are ended, its mounts undone and the root
# removed.
#   .ci/fresh_root.sh [CHECKOUT]     (run as root; CHECKOUT defaults to this one)
set -euo pipefail
checkout="$(cd "${1:-$(dirname "$0")/..}" && pwd)"
suite=bookworm

say() { echo "fresh_root: $*"; }
fail() { echo "fresh_root: FAIL: $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || fail "needs root: it makes a root file system and mounts into it"
if ! command -v mmdebstrap >/dev/null 2>&1; then
    say "changing the machine: apt-get install mmdebstrap"
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends mmdebstrap >/dev/null
fi

root="$(mktemp -d "${TMPDIR:-/var/tmp}/line-length-root.XXXXXX")"
chmod 755 "$root"
job=""

# The mount points at or below the root, deepest last, as the kernel lists them.
mounts_below() {
    awk -v root="$root" '$5 == root || index($5, root "/") == 1 { print $5 }' /proc/self/mountinfo
}

cleanup() {
    local status=$?
    trap - EXIT INT TERM
    set +e
    # The step running in the background, with everything it started.
    # (mmdebstrap runs outside the root and undoes its own mounts on the way out.)
    if [ -n "$job" ]; then
        kill -TERM -- "-$job" 2>/dev/null
        local deadline=$((SECONDS + 30))
        while kill -0 "$job" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.2; done
        kill -KILL -- "-$job" 2>/dev/null
    fi
    # Whatever still runs inside the root (a display server, a daemon a package started).
    local signal
    for signal in TERM KILL; do
        for pid in $(in_root_pids); do kill "-$signal" "$pid" 2>/dev/null; done
        wait_until_gone 10
    done
    local point
    for point in $(mounts_below | tac); do
        umount "$point" 2>/dev/null || umount --recursive "$point" 2>/dev/null ||
            { say "lazy unmount of $point"; umount --lazy "$point"; }
    done
    if [ -n "$(mounts_below)" ]; then
        say "mounts left below $root, not removing it:"; mounts_below >&2
        exit 1
    fi
    rm -f "$root.list" "$root.sources"
    rm -rf --one-file-system "$root"
    if [ -e "$root" ]; then say "could not remove $root"; else say "root removed"; fi
    exit "$status"
}
# The processes whose root directory is the root: all that chroot started there.
in_root_pids() {
    local entry
    for entry in /proc/[0-9]*; do
        if [ "$(readlink "$entry/root" 2>/dev/null)" = "$root" ]; then echo "${entry#/proc/}"; fi
    done
}
wait_until_gone() { # SECONDS
    local deadline=$((SECONDS + $1))
    while [ -n "$(in_root_pids)" ] && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.2; done
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Runs a long step in the background, in a process group of its own, and waits for it:
# a signal to this script is handled at once, and the cleanup ends the whole group.
background() {
    setsid "$@" &
    job=$!
    local status=0
    wait "$job" || status=$?
    job=""
    return "$status"
}


# The machine's own binary sources for the suite, as apt reads them: one-line lines into
# LIST, deb822 paragraphs into SOURCES. Source lines and other distributions' archives
# are not the root's.
machine_sources() { # LIST SOURCES
    local file
    : >"$1"
    : >"$2"
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        awk -v suite="$suite" '$1 == "deb" {
            line = $0; sub(/^deb[ \t]+(\[[^]]*\][ \t]+)?/, "", line); split(line, field, /[ \t]+/)
            if (index(field[2], suite) == 1) print }' "$file" >>"$1"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk -v suite="$suite" 'BEGIN { RS = ""; ORS = "\n\n" }
            /(^|\n)Enabled: *no/ { next }
            { if (!match($0, /(^|\n)Types:[^\n]*/)) next
              if (substr($0, RSTART, RLENGTH) !~ /[: ]deb( |$)/) next
              if (!match($0, /(^|\n)Suites:[^\n]*/)) next
              if (substr($0, RSTART, RLENGTH) !~ ("[: ]" suite)) next
              gsub(/(^|\n)Types:[^\n]*/, "\nTypes: deb"); sub(/^\n/, "")
              print }' "$file" >>"$2"
    done
}

# The machine's proxy for apt, if it has one, for the bootstrap and for the root's apt.
aptopts=()
proxies=()
while IFS= read -r line; do
    aptopts+=(--aptopt="$line")
done < <(apt-config dump | grep -E '^Acquire::(http|https|ftp)::Proxy' || true)
for name in http_proxy https_proxy ftp_proxy no_proxy HTTP_PROXY HTTPS_PROXY NO_PROXY; do
    if [ -n "${!name:-}" ]; then proxies+=("$name=${!name}"); fi
done
environment=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root
    TERM="${TERM:-dumb}" LANG=C.UTF-8 "${proxies[@]}")
if [ -n "${CI:-}" ]; then environment+=(CI="$CI"); fi
# A command in the root as root, in a clean environment: a newcomer's root shell, with
# CI's setting and the machine's proxy.
in_root=(chroot "$root" /usr/bin/env -i "${environment[@]}")

machine_sources "$root.list" "$root.sources"
mirrors=()
for file in "$root.list" "$root.sources"; do
    if [ -s "$file" ]; then mirrors+=("$file"); fi
done
[ "${#mirrors[@]}" -gt 0 ] || fail "no binary apt source for $suite in /etc/apt/sources.list(.d)"
say "apt sources from this machine:"
cat "${mirrors[@]}" | sed 's/^/    /'

start=$SECONDS
say "making a minimal Debian 12 root in $root"
background mmdebstrap --quiet --variant=apt --mode=root "${aptopts[@]}" "$suite" "$root" \
    "${mirrors[@]}" || fail "mmdebstrap"
say "root made in $((SECONDS - start)) s"

# The root is a mount point of its own, private, so that nothing mounted below it
# reaches the machine and one unmount below it takes all.
mount --bind "$root" "$root"
mount --make-private "$root"
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --make-rslave "$root/sys"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
# No daemon that a package brings is started in the root.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
# X's abstract sockets are in the machine's network namespace, which the root shares:
# display numbers below 1000 are left to the machine's own virtual displays, and the
# root's start above them, at a base of this run's own so that two roots made at once
# keep apart. The tests' own displays (Xvfb -displayfd) take the first number whose
# socket is free in that namespace, and so pass the machine's displays by themselves.
base=$((1000 + $$ % 64 * 100))
for ((n = 0; n < base; n++)); do printf '%10d\n' 1 >"$root/tmp/.X$n-lock"; done

git clone --quiet "$checkout" "$root/src"
say "cloned $(git -C "$root/src" log -1 --format='%h %s')"

# The virtual display for `./dev run` and the tool that sees its window: what a desktop
# gives, not what ./dev installs.
start=$SECONDS
background "${in_root[@]}" sh -c 'apt-get -o DPkg::Lock::Timeout=600 update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        xvfb xauth xdotool >/dev/null' || fail "installing the virtual display"
say "virtual display installed in $((SECONDS - start)) s"

# ./dev run: builds, then becomes the program; its window must be mapped, and the end
# of the session (SIGTERM) must close it with exit code 0.
start=$SECONDS
say "./dev run"
# A display number above the machine's, free in the shared abstract namespace. The server
# writes it into the pipe once it takes connections. It never resets: by default it would
# rebuild its screen and keyboard each time its last client leaves (the poll below leaves
# every half second), and each rebuild is one more chance for the display to end while
# ./dev run still builds.
number=$base
while grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix; do number=$((number + 1)); done
display=":$number"
mkfifo "$root/tmp/xvfb-ready"
setsid "${in_root[@]}" Xvfb "$display" -displayfd 3 -noreset -screen 0 1280x1024x24 \
    -nolisten tcp 3>"$root/tmp/xvfb-ready" >"$root/tmp/xvfb.log" 2>&1 &
server=$!
ready=""
read -r -t 120 ready <"$root/tmp/xvfb-ready" || true
# For a failure's report: whether the display still runs or how it ended, and its log.
report_display() {
    local status=0
    if kill -0 "$server" 2>/dev/null; then say "the virtual display still runs"; else
        wait "$server" || status=$?
        say "the virtual display ended with exit status $status"
    fi
    if [ -s "$root/tmp/xvfb.log" ]; then sed 's/^/    Xvfb: /' "$root/tmp/xvfb.log" >&2; else
        say "the virtual display wrote nothing"; fi
}
if [ "$ready" != "$number" ]; then
    report_display
    fail "the virtual display $display did not start within 2 min"
fi
say "virtual display $display"
setsid "${in_root[@]}" DISPLAY="$display" sh -c 'cd /src && exec ./dev run' &
job=$!
deadline=$((SECONDS + 1800))
until "${in_root[@]}" DISPLAY="$display" xdotool search --onlyvisible --class '^line-length$' >/dev/null 2>&1; do
    if ! kill -0 "$job" 2>/dev/null; then
        status=0
        wait "$job" || status=$?
        job=""
        report_display
        fail "./dev run ended ($status) before its window was shown"
    fi
    if ! kill -0 "$server" 2>/dev/null; then
        report_display
        fail "the virtual display ended before ./dev run showed its window"
    fi
    [ "$SECONDS" -lt "$deadline" ] || fail "./dev run showed no window within 30 min"
    sleep 0.5
done
say "./dev run: the window is shown after $((SECONDS - start)) s; ending it with SIGTERM"
kill -TERM "$job"
status=0
wait "$job" || status=$?
job=""
[ "$status" -eq 0 ] || fail "./dev run: the program ended with $status after SIGTERM, not 0"
say "./dev run: exit code 0"
kill -TERM "$server"
wait "$server" || true

start=$SECONDS
say "./dev test"
background "${in_root[@]}" sh -c 'cd /src && exec ./dev test' || fail "./dev test"
say "./dev test passed in $((SECONDS - start)) s"
