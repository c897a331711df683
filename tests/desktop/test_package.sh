#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# The Debian package as a user gets it: built from this build folder, unpacked into a
# scratch root, its dependencies and desktop files checked, and the installed program
# started on a virtual display until its window shows, then closed.
#   test_package.sh BUILD_DIR
set -euo pipefail
build_dir="$1"
here="$(cd "$(dirname "$0")" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
# Debian's own Python, which has the Debian packages' modules (python3-xlib).
python=/usr/bin/python3
[ -x "$python" ] || python=python3
# Who the program is (desktop id, name, organisation), as CTest gives it from
# cmake/identity.cmake.
app_id="${LINE_LENGTH_DESKTOP_ID:-}"
[ -n "$app_id" ] && [ -n "${LINE_LENGTH_NAME:-}" ] && [ -n "${LINE_LENGTH_ORGANISATION:-}" ] ||
    fail "LINE_LENGTH_DESKTOP_ID, LINE_LENGTH_NAME and LINE_LENGTH_ORGANISATION are not set:" \
        "run the test through CTest"

(cd "$build_dir" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) ||
    { cat "$scratch/cpack.log"; fail "cpack"; }
deb="$(ls "$scratch"/out/*.deb)"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "depends: $depends"
for need in libqt6widgets6 libqt6gui6 fonts-liberation2 qt6-translations-l10n; do
    grep -q "$need" <<<"$depends" || fail "the package does not depend on $need"
done

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/line-length usr/share/applications/$app_id.desktop \
    usr/share/metainfo/$app_id.metainfo.xml usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    usr/share/icons/hicolor/48x48/apps/$app_id.png; do
    [ -e "$root/$file" ] || fail "the package lacks /$file"
done

desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "desktop entry"
# The menu entry and the software centre name the program and its icon as it names itself.
for line in "Name[ru]=$LINE_LENGTH_NAME" "Icon=$app_id"; do
    grep -qxF "$line" "$root/usr/share/applications/$app_id.desktop" ||
        fail "the desktop entry lacks «$line»"
done
for element in "<id>$app_id</id>" "<name xml:lang=\"ru\">$LINE_LENGTH_NAME</name>" \
    "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    "<developer_name>$LINE_LENGTH_ORGANISATION</developer_name>"; do
    grep -qF "$element" "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
        fail "the metainfo lack «$element»"
done

# The licence where Debian keeps it, in its machine-readable form (read strictly by
# python3-debian's parser), naming the GPL-3+ for every file the package installs;
# the metadata say the same.
copyright="$root/usr/share/doc/line-length/copyright"
[ -f "$copyright" ] || fail "the package lacks /usr/share/doc/line-length/copyright"
(cd "$root" && find . -type f ! -path ./usr/share/doc/line-length/copyright -printf '%P\n') |
    "$python" -c '
import sys
import debian.copyright as dep5
with open(sys.argv[1], encoding="utf-8") as text:
    document = dep5.Copyright(text, strict=True)
texts = {p.license.synopsis: p.license.text for p in document.all_license_paragraphs()}
for path in sys.stdin.read().split():
    found = document.find_files_paragraph(path)
    licence = found.license.synopsis if found else None
    if licence != "GPL-3+":
        sys.exit(f"FAIL: /{path} is under «{licence}» in the copyright file, not GPL-3+")
    if "either version 3 of the License, or" not in (found.license.text or texts.get(licence, "")):
        sys.exit(f"FAIL: the copyright file gives no text of {licence}")
print("copyright: machine-readable, GPL-3+ for every file")' "$copyright" || fail "the copyright file"
grep -qF '<project_license>GPL-3.0-or-later</project_license>' \
    "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo do not say GPL-3.0-or-later"
appstream="$(appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" 2>&1)" ||
    { echo "$appstream"; fail "metainfo"; }
if grep -qE '^[EW]:' <<<"$appstream"; then echo "$appstream"; fail "metainfo has warnings"; fi

title="Программа для расчета длинны линии для ЛУМ-7"
status=0
# A desktop session has its own session bus; without one the toolkit's D-Bus client
# goes looking for whatever bus it can find on the machine.
"$here/private_desktop.sh" dbus-run-session -- bash -c '
    "$1" & app=$!
    "$2" -m x_window close "$3" 20 || { kill "$app"; exit 1; }
    wait "$app"' _ "$root/usr/bin/line-length" "$python" "$title" \
    >"$scratch/shown" || status=$?
cat "$scratch/shown"
[ "$status" -eq 0 ] || fail "the installed program did not show its window and close cleanly ($status)"

# A dock finds the launcher of a running window by its class: without the match it
# shows a generic icon and a second entry.
read -r _ instance wm_class < <(grep '^wm_class:' "$scratch/shown")
startup_class="$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$app_id.desktop")"
[ -n "$wm_class" ] || fail "the window has no WM_CLASS"
[ "$startup_class" = "$wm_class" ] ||
    fail "StartupWMClass '$startup_class' does not match the window's WM_CLASS '$instance' '$wm_class'"
echo "1 passed, 0 failed"
