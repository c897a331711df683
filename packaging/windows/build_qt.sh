#!/usr/bin/env bash
# Qt for the Windows build, from Debian's own source package, as shared libraries so
# that a user can replace them (LGPL-3). Only what the program and its tests load:
# Core, Gui, Widgets, Test, the windows and the offscreen platform plugins.
#   build_qt.sh PREFIX TOOLCHAIN_FILE
# Any change to this file or to the toolchain file gives a new cache prefix (./dev).
set -euo pipefail
prefix="$1"
toolchain="$2"
version=6.4.2+dfsg-10

# Kept when a step fails, with its log; removed once Qt is installed.
work="$(mktemp -d "${prefix}.work.XXXXXX")"
cd "$work"
apt-get source --download-only -qq "qt6-base=$version" ||
    { echo "build_qt: apt-get source qt6-base=$version failed (no deb-src lines?)" >&2; exit 1; }
dpkg-source -x --no-check "qt6-base_$version.dsc" qtbase >/dev/null 2>&1

# Direct2D stays on: the DirectWrite font database of the windows plugin depends on it.
# No tablet events: Debian's source lacks the wintab header they are built on.
# Bundled third-party code throughout: nothing of the build machine's libraries.
cmake -S qtbase -B build -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr \
    -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_pkg_config=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF \
    -DINPUT_opengl=no -DFEATURE_vulkan=OFF \
    -DFEATURE_imageformat_jpeg=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
    -DFEATURE_zstd=OFF \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_freetype=ON -DINPUT_freetype=qt -DFEATURE_system_freetype=OFF \
    -DFEATURE_harfbuzz=ON -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_doubleconversion=OFF \
    -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_accessibility=ON \
    -DFEATURE_androiddeployqt=OFF -DFEATURE_windeployqt=OFF \
    >configure.log 2>&1 || { tail -n 60 configure.log; echo "in $work" >&2; exit 1; }
cmake --build build --parallel "$(nproc)" >build.log 2>&1 || { grep -B2 -A20 'FAILED:' build.log | head -n 80; echo "in $work" >&2; exit 1; }
cmake --install build >install.log 2>&1 || { tail -n 60 install.log; echo "in $work" >&2; exit 1; }
cp qtbase/LICENSES/LGPL-3.0-only.txt qtbase/LICENSES/GPL-3.0-only.txt "$prefix/"
rm -rf "$work"
