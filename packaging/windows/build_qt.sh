#!/usr/bin/env bash
# Qt for the Windows build, from Debian's own source package, as shared libraries so
# that a user can replace them (LGPL-3). Only what the program and its tests load:
# Core, Gui, Widgets, Test, the windows and the offscreen platform plugins.
#   build_qt.sh PREFIX TOOLCHAIN_FILE VERSION
# VERSION is the qt6-base source version of the machine's own Linux Qt, so that both
# builds follow Debian's updates together. Any change to this file or to the toolchain
# file gives a new cache prefix (./dev).
# Besides Qt, PREFIX/source keeps the source package as fetched (offered to users with
# the installer, read for the notices) and PREFIX/share/line-length/shipped-sources.txt
# lists every source file compiled into the libraries the installer ships.
set -euo pipefail
prefix="$1"
toolchain="$2"
version="$3"

# Kept when a step fails, with its log; removed once Qt is installed.
work="$(mktemp -d "${prefix}.work.XXXXXX")"
cd "$work"
mkdir fetched
(cd fetched && apt-get source --download-only -qq "qt6-base=$version") ||
    { echo "build_qt: apt-get source qt6-base=$version failed (no deb-src lines?)" >&2; exit 1; }
dpkg-source -x --no-check "fetched/qt6-base_${version#*:}.dsc" qtbase >/dev/null 2>&1
# The same libraries from every build of this recipe: dates (of resources) are those of
# the Debian revision, and no path of this scratch folder is compiled in.
SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -l qtbase/debian/changelog -S Timestamp)"
export SOURCE_DATE_EPOCH
prefix_map="-ffile-prefix-map=$work=."

# Direct2D stays on: the DirectWrite font database of the windows plugin depends on it.
# No tablet events: Debian's source lacks the wintab header they are built on.
# Bundled third-party code throughout: nothing of the build machine's libraries.
cmake -S qtbase -B build -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr \
    -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS="$prefix_map" -DCMAKE_CXX_FLAGS="$prefix_map" \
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

# What went into the shipped libraries: each one's inputs (its objects and the static
# bundled libraries with theirs), the sources of those objects and every file they
# included, as the compiler reported them. Third-party code that was left out of the
# build (or only in Qt Test) then needs no notice.
shipped=(bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll
    plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll)
for library in "${shipped[@]}"; do
    ninja -C build -t query "$library" >/dev/null 2>&1 ||
        { echo "build_qt: the build has no $library" >&2; exit 1; }
done
ninja -C build -t inputs "${shipped[@]}" >inputs.txt
grep '\.obj$' inputs.txt | xargs ninja -C build -t deps >deps.txt
qtbase="$(realpath qtbase)"
mkdir -p "$prefix/share/line-length"
# ninja quotes names with characters special to the shell (Qt's style images, x@2x.png).
{ sed "s/^'\(.*\)'$/\1/" inputs.txt; sed -n 's/^ \{4\}//p' deps.txt; } | sort -u |
    sed 's|^\([^/]\)|build/\1|' | xargs -d '\n' realpath -m |
    sed -n "s|^$qtbase/||p" | sort -u >"$prefix/share/line-length/shipped-sources.txt"

mkdir -p "$prefix/source"
cp fetched/* "$prefix/source/"
rm -rf "$work"
