#!/usr/bin/env bash
# Cross-builds quorvex-config.exe and quorvex-cli.exe for 64-bit Windows with MinGW-w64 against a
# static Qt, so that each is one file with no DLL beside it (the MinGW runtime is linked in too).
#
# The Qt for MinGW comes from the first of:
#   1. --qt PREFIX          a Qt the user names (an unpacked archive or an installed build);
#   2. the cache            ~/.cache/quorvex/qt6-mingw-6.4.2-static (XDG_CACHE_HOME is honoured);
#   3. --qt-archive FILE    a relocatable archive of that Qt, unpacked into the cache;
#   4. scripts/build-qt-mingw.sh, which builds it from Debian's qtbase source into the cache
#      (about 33 minutes on two cores). --no-qt-build refuses that step: the script then ends
#      with status 3 and says how to run it.
# Usage: scripts/build-windows.sh [--qt PREFIX] [--qt-archive FILE] [--no-qt-build] [--package]
#                                 [build-dir]
#   --package  also makes the installer and the portable zip (CPack, NSIS and ZIP) in build-dir
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

qt=""
archive=""
qt_build=1
package=0
build="$here/build-win"
while (($#)); do
    case "$1" in
        --qt) qt=$2; shift 2 ;;
        --qt-archive) archive=$2; shift 2 ;;
        --no-qt-build) qt_build=0; shift ;;
        --package) package=1; shift ;;
        -*) echo "build-windows.sh: unknown option $1" >&2; exit 2 ;;
        *) build=$1; shift ;;
    esac
done

"$here/scripts/setup.sh" >&2
qt_version=6.4.2
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quorvex
cached="$cache/qt6-mingw-$qt_version-static"

# A prefix is usable when Qt's CMake packages for every module the program links are there. A
# cache entry also needs the stamp written after it was complete, so that an unpack or a build
# that was interrupted is never taken for a Qt.
usable() {
    local m
    for m in Core Gui Widgets SerialPort; do
        [[ -f "$1/lib/cmake/Qt6$m/Qt6${m}Config.cmake" ]] || return 1
    done
}

if [[ -n "$qt" ]]; then
    qt=$(cd "$qt" && pwd)
    usable "$qt" || { echo "build-windows.sh: $qt holds no Qt $qt_version for MinGW with SerialPort" >&2; exit 1; }
    echo "Qt for MinGW: $qt (named)" >&2
elif usable "$cached" && [[ -f "$cached/.quorvex-complete" ]]; then
    qt=$cached
    echo "Qt for MinGW: $qt (cache)" >&2
elif [[ -n "$archive" ]]; then
    [[ -r "$archive" ]] || { echo "build-windows.sh: cannot read $archive" >&2; exit 1; }
    echo "Qt for MinGW: unpacking $archive into $cache" >&2
    mkdir -p "$cache"
    rm -rf "$cached" "$cache"/unpack.*
    unpack=$(mktemp -d "$cache/unpack.XXXXXX")
    tar -xJf "$archive" -C "$unpack"
    usable "$unpack/qt6-mingw-$qt_version-static" \
        || { rm -rf "$unpack"; echo "build-windows.sh: $archive holds no qt6-mingw-$qt_version-static/ with SerialPort" >&2; exit 1; }
    touch "$unpack/qt6-mingw-$qt_version-static/.quorvex-complete"
    mv "$unpack/qt6-mingw-$qt_version-static" "$cached"
    rmdir "$unpack"
    qt=$cached
elif ((qt_build)); then
    echo "Qt for MinGW: none named, none cached; building it from source (about 33 minutes on two cores)" >&2
    "$here/scripts/build-qt-mingw.sh" "$cached"
    qt=$cached
else
    echo "build-windows.sh: no Qt for MinGW: none named (--qt), none in $cached, no archive (--qt-archive)." >&2
    echo "  Build one from source (about 33 minutes on two cores): scripts/build-qt-mingw.sh" >&2
    exit 3
fi

# The host tools (moc, rcc, uic, lrelease) are Debian's and must be Qt's same version.
host=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null || true)
if [[ "$host" != "$qt_version"* ]]; then
    echo "build-windows.sh: Debian's qt6-base-dev-tools is '$host', the Qt for MinGW is $qt_version" >&2
    exit 1
fi

# Windows builds need curl's headers only (update/curlapi.cpp loads the DLL at run time). The
# headers are the same on every platform; a copy keeps the rest of /usr/include off the
# cross-compiler's path.
curl_headers=$(dirname "$(dpkg -L libcurl4-openssl-dev | grep -m1 '/curl/curl\.h$')")
if ! diff -rq "$curl_headers" "$build/curl-include/curl" >/dev/null 2>&1; then
    mkdir -p "$build/curl-include"
    rm -rf "$build/curl-include/curl"
    cp -r "$curl_headers" "$build/curl-include/curl"
fi

if [[ ! -f "$build/build.ninja" ]]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_PREFIX_PATH="$qt" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQUORVEX_CURL_INCLUDE_DIR="$build/curl-include" \
        -DQUORVEX_BUILD_TESTS=OFF >&2
elif [[ "$(sed -n 's/^CMAKE_PREFIX_PATH:[A-Z]*=//p' "$build/CMakeCache.txt")" != "$qt" ]]; then
    cmake "$build" -DCMAKE_PREFIX_PATH="$qt" >&2
fi
# Two jobs at most: the machines this runs on are small and shared.
cmake --build "$build" --parallel 2 >&2

if ((package)); then
    (cd "$build" && cpack -G "NSIS;ZIP" >&2)
fi
echo "$build"
