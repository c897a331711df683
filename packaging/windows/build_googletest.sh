#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# GoogleTest for the Windows build of the calculation tests, from the sources Debian
# ships in its googletest package (its libgtest-dev is for Linux only).
#   build_googletest.sh PREFIX TOOLCHAIN_FILE
set -euo pipefail
prefix="$1"
toolchain="$2"

work="$(mktemp -d "${prefix}.work.XXXXXX")"
trap 'rm -rf "$work"' EXIT
# Windows threads inside GoogleTest; the posix compilers' pthreads are not needed there.
cmake -S /usr/src/googletest -B "$work" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=ON \
    >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log"; exit 1; }
cmake --build "$work" --parallel "$(nproc)" >"$work/build.log" 2>&1 ||
    { tail -n 40 "$work/build.log"; exit 1; }
cmake --install "$work" >/dev/null
