#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# Runs a test with two small file systems of its own, the kinds a report is saved to
# when a disk is full: a tmpfs and an ext4 file system on a loop device. Their paths
# go to the test as LINE_LENGTH_SMALL_DISKS (colon-separated). Mounting needs root;
# without it the test fails and says so. The mounts are this run's own (a fresh
# folder, a loop device the kernel hands out), and are taken down whatever happens.
#   with_small_disks.sh TEST [ARGUMENTS...]
set -euo pipefail

fail() {
    echo "with_small_disks.sh: $*" >&2
    exit 1
}

[ "$(id -u)" -eq 0 ] ||
    fail "mounting the test's file systems needs root (run ./dev test as root, as CI does)"
for tool in mount umount losetup mkfs.ext4; do
    command -v "$tool" >/dev/null || fail "$tool is missing (./dev test installs it)"
done

root="$(mktemp -d "${TMPDIR:-/tmp}/line-length-small-disks.XXXXXX")"
loop=""
cleanup() {
    for mount in "$root/tmpfs" "$root/ext4"; do
        if mountpoint -q "$mount"; then umount "$mount" || umount -l "$mount"; fi
    done
    if [ -n "$loop" ]; then losetup -d "$loop" || true; fi
    rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

mkdir "$root/tmpfs" "$root/ext4"
# 1 MiB each: room for a few reports; a filler file takes the rest down to the free
# space a case wants.
mount -t tmpfs -o size=1m,mode=0755 line-length-test "$root/tmpfs" ||
    fail "cannot mount a tmpfs at $root/tmpfs"
truncate -s 2M "$root/ext4.img"
# 1 KiB blocks for fine steps of free space; no blocks kept for root, who runs this.
mkfs.ext4 -q -F -b 1024 -m 0 "$root/ext4.img" || fail "mkfs.ext4 failed"
loop="$(losetup -f --show "$root/ext4.img")" ||
    fail "no loop device for $root/ext4.img (a container without /dev/loop-control?)"
mount -t ext4 "$loop" "$root/ext4" || fail "cannot mount $loop at $root/ext4"

LINE_LENGTH_SMALL_DISKS="$root/tmpfs:$root/ext4" "$@"
