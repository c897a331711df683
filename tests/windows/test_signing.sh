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
source "$(dirname "$0")/installer_lib.sh"
on_display --screen 1024x768 "$0" "$@"
cmake="$1"
script="$2"
shift 2
for tool in openssl osslsigncode; do command -v "$tool" >/dev/null || fail "$tool is missing"; done
# The installer's prefix and home, in the scratch folder that holds the certificate and
# the builds; installer_lib.sh's cleanup removes it.
new_prefix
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
