#!/usr/bin/env bash
# Builds the Qt libraries that line-length for Windows ships from the files beside this
# script alone: Debian's source package qt6-base as Debian distributes it, unchanged, and
# the CMake toolchain file of the MinGW-w64 cross-compilers. Nothing is fetched: it runs
# with no network. See README.txt.
#   ./build.sh PREFIX        build, install into PREFIX (new or empty) and strip the
#                            shipped libraries, as they are shipped
#   ./build.sh --toolchain   the build machine's versions of the packages the build uses
# Only what the program and its tests load is built: Qt Core, Qt GUI, Qt Widgets, Qt Test,
# the windows and the offscreen platform plugins and the Windows style.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

# Every package whose programs or files go into the libraries: the cross-compilers and
# their C library headers, the host Qt's code generators (moc, rcc) and CMake files of
# the same version, the build tools and dpkg-source.
TOOLCHAIN_PACKAGES=(
    gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix-runtime
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
    qt6-base-dev qt6-base-dev-tools cmake ninja-build perl dpkg-dev
)
toolchain_versions() {
    dpkg-query -W -f='${Package} ${Version}\n' "${TOOLCHAIN_PACKAGES[@]}"
}
if [ "${1:-}" = --toolchain ]; then
    toolchain_versions
    exit
fi
[ "$#" -eq 1 ] || { sed -n '2,12s/^# \{0,1\}//p' "$0" >&2; exit 2; }
prefix="$(realpath -m "$1")"
if [ -e "$prefix" ] && [ -n "$(ls -A "$prefix")" ]; then
    echo "build.sh: $prefix is not empty" >&2
    exit 1
fi
fail() { echo "build.sh: $*" >&2; exit 1; }

# The same bytes as shipped need the same compilers: a different version still builds
# working libraries, but not the same ones.
if ! diff <(toolchain_versions 2>&1) "$here/TOOLCHAIN.txt" >/dev/null; then
    echo "build.sh: this machine's tools differ from those that built the shipped libraries" \
        "(TOOLCHAIN.txt); the libraries will work but need not be the same bytes:" >&2
    diff <(toolchain_versions 2>&1) "$here/TOOLCHAIN.txt" >&2 || true
fi

dsc=("$here"/qt6-base_*.dsc)
[ "${#dsc[@]}" -eq 1 ] && [ -f "${dsc[0]}" ] || fail "expected one qt6-base_*.dsc beside build.sh"
# Kept when a step fails, with its log; removed once Qt is installed.
work="$(mktemp -d "${prefix}.work.XXXXXX")"
cd "$work"
# dpkg-source checks every tarball against the checksums the .dsc lists.
dpkg-source -x "${dsc[0]}" qtbase >extract.log 2>&1 || { cat extract.log >&2; fail "dpkg-source -x failed"; }
# The same libraries from every build: dates (of resources, and the one the last step
# writes into the libraries' headers) are those of the Debian revision, and no path of
# this scratch folder is compiled in.
SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -l qtbase/debian/changelog -S Timestamp)"
export SOURCE_DATE_EPOCH
prefix_map="-ffile-prefix-map=$work=."

# Direct2D stays on: the DirectWrite font database of the windows plugin depends on it;
# the separate Direct2D platform plugin (direct2d1_1) is not built.
# No tablet events: Debian's source lacks the wintab header they are built on.
# Bundled third-party code throughout: nothing of the build machine's libraries.
# Left out, as nothing here uses them: the modules beside Core, GUI, Widgets and Test,
# the image formats but PNG, and the widgets, dialogs and text formats named below.
unused=(
    sql network dbus xml printsupport concurrent opengl vulkan
    imageformat_jpeg jpeg gif ico zstd tabletevent direct2d1_1
    textmarkdownreader textmarkdownwriter textodfwriter movie
    undocommand undostack undogroup undoview
    graphicsview mdiarea calendarwidget lcdnumber dial fontcombobox keysequenceedit
    splashscreen columnview fontdialog colordialog wizard
    androiddeployqt windeployqt pkg_config
)
off=()
for feature in "${unused[@]}"; do off+=("-DFEATURE_$feature=OFF"); done
cmake -S qtbase -B build -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr \
    -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS="$prefix_map" -DCMAKE_CXX_FLAGS="$prefix_map" \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    "${off[@]}" -DINPUT_opengl=no \
    -DFEATURE_freetype=ON -DINPUT_freetype=qt -DFEATURE_system_freetype=OFF \
    -DFEATURE_harfbuzz=ON -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_doubleconversion=OFF \
    -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_accessibility=ON \
    >configure.log 2>&1 || { tail -n 60 configure.log; fail "configure failed, in $work"; }
cmake --build build --parallel "$(nproc)" >build.log 2>&1 ||
    { grep -B2 -A20 'FAILED:' build.log | head -n 80; fail "build failed, in $work"; }
cmake --install build >install.log 2>&1 || { tail -n 60 install.log; fail "install failed, in $work"; }
cp qtbase/LICENSES/LGPL-3.0-only.txt qtbase/LICENSES/GPL-3.0-only.txt "$prefix/"

# The libraries as the installer ships them: without their debugging symbols. strip
# writes the time into each library's header, SOURCE_DATE_EPOCH's (above) when it is set.
shipped=(bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll
    plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll)
for library in "${shipped[@]}"; do
    [ -f "$prefix/$library" ] || fail "the build installed no $library"
    x86_64-w64-mingw32-strip --strip-unneeded "$prefix/$library"
done

# What went into the shipped libraries: each one's inputs (its objects and the static
# bundled libraries with theirs), the sources of those objects and every file they
# included, as the compiler reported them. Third-party code that was left out of the
# build (or only in Qt Test) then needs no notice.
ninja -C build -t inputs "${shipped[@]}" >inputs.txt
grep '\.obj$' inputs.txt | xargs ninja -C build -t deps >deps.txt
qtbase="$(realpath qtbase)"
mkdir -p "$prefix/share/line-length"
# ninja quotes names with characters special to the shell (Qt's style images, x@2x.png).
{ sed "s/^'\(.*\)'$/\1/" inputs.txt; sed -n 's/^ \{4\}//p' deps.txt; } | sort -u |
    sed 's|^\([^/]\)|build/\1|' | xargs -d '\n' realpath -m |
    sed -n "s|^$qtbase/||p" | sort -u >"$prefix/share/line-length/shipped-sources.txt"

# How this build was made: from which files, with which tools, on which network.
{
    echo "files:"
    (cd "$here" && sha256sum -- *)
    echo "toolchain:"
    toolchain_versions
    # Those of this process's network namespace (/sys may show another's).
    echo "network interfaces: $(sed -n 's/^ *\([^:]*\):.*/\1/p' /proc/net/dev | sort | tr '\n' ' ')"
    echo "ninja steps: $(grep -c '^\[[0-9]*/[0-9]*\]' build.log)"
    echo "seconds: $SECONDS on $(nproc) cores"
} >"$prefix/share/line-length/qt-build.txt"
cd /
rm -rf "$work"
