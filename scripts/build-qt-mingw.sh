#!/usr/bin/env bash
# Builds the static Qt for MinGW that scripts/build-windows.sh links against, from Debian's own
# qtbase source and the Qt SerialPort source tarball (Debian's archive does not serve the source
# of qt6-serialport). About 33 minutes on two cores, 105 MB installed.
#
# Usage: scripts/build-qt-mingw.sh [prefix] [--serialport-source FILE]
#   prefix defaults to ~/.cache/quorvex/qt6-mingw-6.4.2-static, where build-windows.sh looks;
#   FILE defaults to qtserialport-everywhere-src-6.4.2.tar.xz in ../shared/deps/ beside the
#   project. Needs a deb-src line for bookworm in the apt sources (added when missing).
# The configure flags, and why each is there: docs/windows.md.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
qt_version=6.4.2
prefix=${XDG_CACHE_HOME:-$HOME/.cache}/quorvex/qt6-mingw-$qt_version-static
serialport="$here/../shared/deps/qtserialport-everywhere-src-$qt_version.tar.xz"
while (($#)); do
    case "$1" in
        --serialport-source) serialport=$2; shift 2 ;;
        -*) echo "build-qt-mingw.sh: unknown option $1" >&2; exit 2 ;;
        *) prefix=$1; shift ;;
    esac
done
[[ -r "$serialport" ]] || { echo "build-qt-mingw.sh: no Qt SerialPort source at $serialport" >&2; exit 1; }
serialport=$(cd "$(dirname "$serialport")" && pwd)/$(basename "$serialport")

"$here/scripts/setup.sh"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
# dpkg-dev unpacks the source; libwine-dev has the wintab.h and pktdef.h that Debian's qtbase
# source leaves out (src/3rdparty/wintab), which the windows plugin's tablet support includes.
need=()
for p in dpkg-dev libwine-dev perl; do
    [[ $(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true) == "install ok installed" ]] || need+=("$p")
done
# apt-get source needs a deb-src entry. Debian 12 keeps its sources in deb822 form; an entry of
# the same archive must name the same key ring, or apt refuses the whole list.
if ! grep -rqsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" "Suites: bookworm" \
        "Components: main" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" \
        | "${sudo[@]}" tee /etc/apt/sources.list.d/quorvex-deb-src.sources >/dev/null
    "${sudo[@]}" apt-get update -qq
fi
if ((${#need[@]})); then
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvex-qt.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
# bookworm has exactly one qt6-base, 6.4.2; checked below.
apt-get source -qq qt6-base
src=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n 1)
[[ -n "$src" ]] || { echo "build-qt-mingw.sh: apt-get source gave no qt6-base-$qt_version" >&2; exit 1; }
mkdir -p "$src/src/3rdparty/wintab"
cp /usr/include/wine/wine/windows/wintab.h /usr/include/wine/wine/windows/pktdef.h "$src/src/3rdparty/wintab/"

rm -rf "$prefix"
mkdir -p "$work/qtbase-build"
cd "$work/qtbase-build"
# Static, release, for Windows: only what the program uses. direct2d stays on (switching it off
# breaks the link of 6.4.2); the compilers come from the toolchain file, since Qt 6's configure
# ignores -device-option CROSS_COMPILE.
"$src/configure" -xplatform win32-g++ -static -release -prefix "$prefix" -qt-host-path /usr \
    -nomake examples -nomake tests -qt-zlib -qt-pcre -qt-libpng -qt-harfbuzz -qt-freetype -no-libjpeg \
    -no-opengl -no-feature-vulkan -no-dbus -no-icu -no-feature-network -no-feature-sql \
    -no-feature-printsupport -no-feature-testlib -no-feature-concurrent -no-feature-xml \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
cmake --build . --parallel 2
cmake --install .

cd "$work"
tar -xJf "$serialport"
mkdir -p "$work/serialport-build"
cd "$work/serialport-build"
"$prefix/bin/qt-cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release "$work/qtserialport-everywhere-src-$qt_version"
cmake --build . --parallel 2
cmake --install .

# build-windows.sh takes a cached Qt only once this stamp says it is whole.
touch "$prefix/.quorvex-complete"
echo "Qt $qt_version for MinGW installed in $prefix"
