#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# Two clean builds of one commit, in folders of different names and depths: the same
# line-length.exe, installer and Qt source archive, byte for byte, so that anyone can
# check that a released installer was built from its sources.
#   test_reproducible.sh SOURCE_DIR QT_PREFIX TOOLCHAIN_FILE
set -euo pipefail
source="$1"
qt="$2"
toolchain="$3"
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v git >/dev/null || fail "git is missing"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The commit's time, as ./dev windows takes it; an unsigned build, as signatures of two
# builds carry two signing times.
SOURCE_DATE_EPOCH="$(git -C "$source" log -1 --format=%ct)" || fail "no commit in $source"
export SOURCE_DATE_EPOCH
unset LINE_LENGTH_SIGN_PKCS12 LINE_LENGTH_SIGN_PASSWORD_FILE LINE_LENGTH_SIGN_TIMESTAMP
builds=("$scratch/first" "$scratch/the/second/build")
for build in "${builds[@]}"; do
    start=$SECONDS
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
        -DCMAKE_INSTALL_BINDIR=. -DBUILD_TESTING=OFF -DLINE_LENGTH_BENCHMARKS=OFF \
        >"$scratch/configure.log" 2>&1 || { tail -n 30 "$scratch/configure.log"; fail "configure $build"; }
    cmake --build "$build" --parallel 4 >"$scratch/build.log" 2>&1 ||
        { tail -n 30 "$scratch/build.log"; fail "build $build"; }
    echo "built $build in $((SECONDS - start)) s"
done
cd "${builds[0]}"
status=0
for file in line-length.exe line-length-*-setup.exe line-length-*-qt-source.tar; do
    [ -f "$file" ] || fail "the build made no $file"
    if cmp -s "$file" "${builds[1]}/$file"; then
        echo "same: $file, $(stat -c %s "$file") bytes"
    else
        echo "FAIL: $file differs in $(cmp -l "$file" "${builds[1]}/$file" | wc -l) bytes" >&2
        status=1
    fi
done
exit "$status"
