#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# What Windows reads from the installer before it runs: its manifest (sharp on a
# scaled display, for Windows 10 and 11, no administrator rights) and the version
# information Explorer shows (the product, the build's version, ©).
#   test_installer_metadata.sh SETUP_EXE VERSION
set -euo pipefail
setup="$1"
build_version="$2"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
command -v wrestool >/dev/null || fail "wrestool is missing (icoutils)"
manifest="$(wrestool -x --raw -t 24 "$setup")" || fail "no manifest in $(basename "$setup")"
grep -q '<dpiAware[^>]*>true</dpiAware>' <<<"$manifest" || fail "the installer is not DPI aware: $manifest"
# Windows 10 and 11 share one identifier.
grep -q 'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"' <<<"$manifest" ||
    fail "the manifest does not name Windows 10: $manifest"
grep -q 'requestedExecutionLevel level="asInvoker"' <<<"$manifest" ||
    fail "the installer asks for more than the user's rights: $manifest"
version="$(wrestool -x --raw -t 16 "$setup" | iconv -f UTF-16LE -t UTF-8 | tr -s '\0' '\n')" ||
    fail "no version information in $(basename "$setup")"
# Who the program is, as CTest gives it from cmake/identity.cmake.
name="${LINE_LENGTH_NAME:-}"
organisation="${LINE_LENGTH_ORGANISATION:-}"
[ -n "$name" ] && [ -n "$organisation" ] ||
    fail "LINE_LENGTH_NAME and LINE_LENGTH_ORGANISATION are not set: run the test through CTest"
for expected in "Установка программы «$name»" "$name" "© $organisation" "$build_version"; do
    grep -qxF "$expected" <<<"$version" || fail "the version information lacks «$expected»"
done
echo "manifest: DPI aware, Windows 10 and 11, as the user; version information: $(grep -c . <<<"$version") strings"
echo "1 passed, 0 failed"
