#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# Release signing with a throwaway self-signed certificate: every program and library the
# installer puts in place (the program, Qt's and the run-time's DLLs, the plugins, the
# uninstaller) and the installer itself each carry a valid Authenticode signature by that
# certificate; a certificate without its password file stops the
# build instead of giving an unsigned installer.
#   test_signing.sh CMAKE MAKE_INSTALLER_SCRIPT -DNAME=VALUE... (make_installer's own)
set -euo pipefail
# In a desktop of its own, beside the other tests (as installer_lib.sh's on_display).
if [ -z "${LINE_LENGTH_ON_DISPLAY:-}" ]; then
    LINE_LENGTH_ON_DISPLAY=1 exec "$(dirname "$0")/../desktop/private_desktop.sh" --screen 1024x768 \
        "$0" "$@"
fi
cmake="$1"
script="$2"
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in openssl osslsigncode; do command -v "$tool" >/dev/null || fail "$tool is missing"; done
scratch="$(mktemp -d)"
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all
# A home of its own, and no Linux menu entries for what the installer makes.
export HOME="$scratch/home" WINEDLLOVERRIDES="winemenubuilder.exe=d"
mkdir "$HOME"
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64)"
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver="$(command -v wineserver)"
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
unset LINE_LENGTH_SIGN_TIMESTAMP

cd "$scratch"
subject="line-length signing test $$"
(umask 077 && openssl rand -base64 24 >password)
openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -nodes -subj "/CN=$subject" \
    -keyout key.pem -out cert.pem 2>/dev/null || fail "openssl req"
openssl pkcs12 -export -inkey key.pem -in cert.pem -out cert.p12 -passout file:password ||
    fail "openssl pkcs12"

if env -u LINE_LENGTH_SIGN_PASSWORD_FILE LINE_LENGTH_SIGN_PKCS12="$scratch/cert.p12" \
    "$cmake" "$@" -DSTAGE="$scratch/refused" -DSETUP="$scratch/refused.exe" -P "$script" \
    >refused.log 2>&1; then
    fail "a certificate without its password file gave an installer"
fi
grep -q "LINE_LENGTH_SIGN_PASSWORD_FILE" refused.log || fail "no word on the missing password: $(cat refused.log)"
[ ! -e refused.exe ] || fail "an unsigned installer was left behind"

LINE_LENGTH_SIGN_PKCS12="$scratch/cert.p12" LINE_LENGTH_SIGN_PASSWORD_FILE="$scratch/password" \
    "$cmake" "$@" -DSTAGE="$scratch/stage" -DSETUP="$scratch/setup.exe" -P "$script" \
    >signed.log 2>&1 || { cat signed.log; fail "the signed build failed"; }
! grep -qF "$(cat password)" signed.log || fail "the password shows in the build's output"

verify() { # FILE WHAT
    osslsigncode verify -CAfile cert.pem -in "$1" >verify.log 2>&1 ||
        { cat verify.log; fail "the $2 has no valid signature"; }
    grep -q "CN=$subject" verify.log || { cat verify.log; fail "the $2 is not signed by the test certificate"; }
    echo "signed: the $2 ($(basename "$1"))"
}
verify setup.exe installer

# The uninstaller exists only as the installer writes it.
WINEDLLOVERRIDES="mscoree,mshtml=;$WINEDLLOVERRIDES" "$wine" wineboot -i >/dev/null 2>&1 || fail "wineboot"
"$wineserver" -w
# Debian's Wine says it is Windows 7, which Qt 6 and so the installer refuse.
"$wine" winecfg -v win10 || fail "winecfg -v win10"
"$wineserver" -w
"$wine" setup.exe /S '/D=C:\signed' || fail "the silent install failed ($?)"
"$wineserver" -w
installed="$WINEPREFIX/drive_c/signed"
verify "$installed/uninstall.exe" uninstaller
# Each PE file as installed, found by its header, not by its name.
count=0
while IFS= read -r -d '' file; do
    [ "$(head -c 2 "$file")" = MZ ] || continue
    verify "$file" "installed ${file#"$installed"/}"
    count=$((count + 1))
done < <(find "$installed" -type f -print0 | LC_ALL=C sort -z)
[ "$count" -ge 10 ] || fail "only $count programs and libraries installed"
cmp -s "$installed/line-length.exe" stage/line-length.exe || fail "the installed program is not the signed one"
echo "signed: all $count programs and libraries installed, and the installer"
