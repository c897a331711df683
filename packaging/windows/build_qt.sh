#!/usr/bin/env bash
# Qt for the Windows build, from Debian's own source package, as shared libraries so
# that a user can replace them (LGPL-3).
#   build_qt.sh PREFIX TOOLCHAIN_FILE VERSION
# VERSION is the qt6-base source version of the machine's own Linux Qt, so that both
# builds follow Debian's updates together. Any change to the recipe (this file,
# qt_source/, the toolchain file) or to the versions of the tools it builds with gives a
# new cache prefix (./dev).
# The Qt that ships is the one its source archive rebuilds: the source package is fetched
# with the recipe (qt_source/build.sh) and the record of the tools beside it, these files
# are put into an empty folder as a user unpacks them from the archive, and built there
# with the network cut off. PREFIX/source keeps them (the archive's contents, read for the
# notices) and PREFIX/share/line-length/ what the build records (shipped-sources.txt, the
# sources compiled into the shipped libraries; qt-build.txt, how they were built).
set -euo pipefail
prefix="$1"
toolchain="$2"
version="$3"
here="$(cd "$(dirname "$0")" && pwd)"
fail() { echo "build_qt: $*" >&2; exit 1; }

scratch="$(mktemp -d "${prefix}.source.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
files="$scratch/files"
mkdir "$files"
(cd "$files" && apt-get source --download-only -qq "qt6-base=$version") ||
    fail "apt-get source qt6-base=$version failed (no deb-src lines?)"
cp "$here/qt_source/build.sh" "$here/qt_source/README.txt" "$toolchain" "$files/"
"$files/build.sh" --toolchain >"$files/TOOLCHAIN.txt"

unpacked="$scratch/unpacked"
mkdir "$unpacked"
tar -C "$files" -cf - . | tar -C "$unpacked" -xf -
offline() {
    if [ "$(id -u)" -eq 0 ]; then unshare --net -- "$@"; else unshare --net --map-root-user -- "$@"; fi
}
offline true 2>/dev/null ||
    fail "cannot cut the network off for the build (unshare --net: no user namespaces?)"
offline "$unpacked/build.sh" "$prefix"
mkdir "$prefix/source"
cp "$files"/* "$prefix/source/"
