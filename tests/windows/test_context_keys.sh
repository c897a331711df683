#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# Runs the context-menu key test under Wine in a desktop and a prefix of its own. Wine
# gives a prefix one desktop window, made for the first program there that needs it and
# on that program's display. In the run's shared prefix that is often a test on the
# offscreen plugin, started with no display at all; no window of this test could then
# be made, and every case failed.
#   test_context_keys.sh EMULATOR... PROGRAM
set -uo pipefail
source "$(dirname "$0")/installer_lib.sh"
on_display "$0" "$@"
new_prefix
# The emulator's own choice of Wine's messages: the loader's errors name a missing DLL.
env -u WINEDEBUG "$@"
