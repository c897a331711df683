#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# The Qt libraries the installer ships are the ones their source archive rebuilds.
#   test_qt_source_build.sh record  ARCHIVE QT_PREFIX STAGE
#       The cached Qt was built by the archive's own recipe from exactly the archive's
#       files, unpacked alone into a folder, with no network but loopback; the tools
#       the archive records are this machine's; the shipped libraries (STAGE, the tree
#       the installer was made from) are that build's, byte for byte.
#   test_qt_source_build.sh rebuild ARCHIVE QT_PREFIX STAGE
#       The archive unpacked into an empty folder and built there, with the network cut
#       off: the same five libraries, byte for byte.
set -euo pipefail
mode="$1"
archive="$2"
prefix="$3"
stage="$4"
fail() { echo "FAIL: $*" >&2; exit 1; }
shipped=(Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll)
[ -f "$archive" ] || fail "no source archive $archive"
for library in "${shipped[@]}"; do
    [ -f "$stage/$library" ] || fail "the installer's tree $stage has no $library"
done

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# A folder of another name and depth than any the cached build used.
unpacked="$scratch/a/users/copy"
mkdir -p "$unpacked"
tar -C "$unpacked" --strip-components=1 -xf "$archive" || fail "cannot unpack $archive"
[ -x "$unpacked/build.sh" ] || fail "the archive has no executable build.sh"

# Compares the five shipped libraries with those of a build's prefix.
compare() {
    local built="$1" status=0 library from
    for library in "${shipped[@]}"; do
        from="$built/bin/$library"
        case "$library" in */*) from="$built/plugins/$library" ;; esac
        if cmp -s "$from" "$stage/$library"; then
            echo "same: $library, $(stat -c %s "$from") bytes"
        elif [ -f "$from" ]; then
            echo "FAIL: $library differs from the shipped one in" \
                "$(cmp -l "$from" "$stage/$library" | wc -l) bytes" >&2
            status=1
        else
            echo "FAIL: the build has no $from" >&2
            status=1
        fi
    done
    return "$status"
}

offline() {
    if [ "$(id -u)" -eq 0 ]; then unshare --net -- "$@"; else unshare --net --map-root-user -- "$@"; fi
}

case "$mode" in
    record)
        record="$prefix/share/line-length/qt-build.txt"
        [ -f "$record" ] || fail "the cached Qt has no record of its build ($record)"
        # What built it: every file of the archive but the two that describe it (its
        # README and the directions to the translations' source) and build nothing.
        expected="$(cd "$unpacked" &&
            sha256sum -- $(ls | grep -vx -e qt6-translations-source.txt -e README.txt))"
        recorded="$(sed -n '/^files:$/,/^toolchain:$/p' "$record" | sed '1d;$d' |
            grep -v '  README.txt$')"
        [ "$recorded" = "$expected" ] ||
            fail "the cached Qt was not built from the archive's files:
$(diff <(echo "$recorded") <(echo "$expected"))"
        network="$(sed -n 's/^network interfaces: //p' "$record")"
        [ "$network" = "lo " ] || fail "the cached Qt was built with network interfaces «$network»"
        machine="$("$unpacked/build.sh" --toolchain)"
        [ "$machine" = "$(cat "$unpacked/TOOLCHAIN.txt")" ] ||
            fail "TOOLCHAIN.txt is not this machine's tools:
$(diff <(echo "$machine") "$unpacked/TOOLCHAIN.txt")"
        echo "built from the archive's $(echo "$expected" | wc -l) files, offline:" \
            "$(grep '^ninja steps' "$record")"
        compare "$prefix"
        ;;
    rebuild)
        start=$SECONDS
        offline true 2>/dev/null || fail "cannot cut the network off (unshare --net)"
        offline "$unpacked/build.sh" "$scratch/prefix" || fail "the archive's build.sh failed"
        echo "built in $((SECONDS - start)) s on $(nproc) cores:" \
            "$(grep '^ninja steps' "$scratch/prefix/share/line-length/qt-build.txt")"
        compare "$scratch/prefix"
        ;;
    *) fail "unknown mode $mode" ;;
esac
