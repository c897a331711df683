#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# docs/architecture.md's targets and arrows from CMake's own graph of a plain
# configuration, in a folder of its own that is removed after.
#   architecture.sh SOURCE [--check]
set -eu
source="$1"
shift
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# One graph of the whole project, no file per target.
printf 'set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)\nset(GRAPHVIZ_GENERATE_DEPENDERS FALSE)\n' \
    >"$scratch/CMakeGraphVizOptions.cmake"
(cd "$scratch" && cmake -S "$source" -B "$scratch/build" -DBUILD_TESTING=OFF \
    --graphviz="$scratch/targets.dot" >"$scratch/configure.log" 2>&1) || {
    cat "$scratch/configure.log" >&2
    echo "FAIL: the plain configuration that gives the graph did not run" >&2
    exit 1
}
exec python3 "$source/tools/architecture.py" "$scratch/targets.dot" \
    "$source/docs/architecture.md" "$@"
