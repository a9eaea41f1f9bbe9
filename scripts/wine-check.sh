#!/usr/bin/env bash
# The Windows-only code, cross-built with MinGW and run under Wine: the port list read from the
# registry (link/winports.cpp) and the resource script (resources/windows/quorvex.rc), linked into
# a program that reads its own manifest, icon and version block back, with nothing but MinGW. The
# whole program, built against a Qt for MinGW, is scripts/wine-app-check.sh's (docs/windows.md).
#
# Installs what is missing, makes a throw-away Wine prefix served by a wineserver of its own,
# builds, runs, removes it all again and prints one line, "N passed, N failed". What failed, and
# why, goes to stderr. Exit status 0 only when nothing failed.
# Usage: scripts/wine-check.sh
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

"$here/scripts/setup.sh" >&2

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorvex-wine.XXXXXX")
bin="$scratch/bin"
mkdir -p "$bin" "$scratch/home" "$scratch/prefix" "$scratch/tmp"

export WINEPREFIX="$scratch/prefix" WINEARCH=win64 WINEDEBUG=-all
# mscoree and mshtml off: no offer to download Mono and Gecko. winemenubuilder off: no menu
# entries and file associations written for the prefix's programs.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine links the prefix's user folders to those of the home folder; keep the real one out of it.
export HOME="$scratch/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
# Debian's wineserver keeps its socket in a folder of its own under TMPDIR, which outlives it.
export TMPDIR="$scratch/tmp"
# Console programs only: no window, no display needed.
unset DISPLAY WAYLAND_DISPLAY

boot_pid=""
cleanup() {
    if [[ -n "$boot_pid" ]]; then
        kill "$boot_pid" 2>/dev/null || true
    fi
    # Stops the server and every Wine process of this prefix, then waits for it to be gone.
    wineserver -k >/dev/null 2>&1 || true
    timeout 30 wineserver -w >/dev/null 2>&1 || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# Our own server, kept alive between the programs (-p) so that the prefix's services start once.
# Its output goes to a file: when the terminal it came from closes, it may print a long dump.
wineserver -p >"$scratch/wineserver.log" 2>&1

# Making the prefix takes the longest; the build runs meanwhile. Program output goes to files
# throughout, never to a pipe: the prefix's services inherit it and would hold a pipe open.
wineboot -i >"$scratch/wineboot.log" 2>&1 &
boot_pid=$!

passed=0
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=$((failed + 1))
}

# The version the resource script must carry: the project's own.
read -r major minor < <(sed -n 's/^project([^ ]* VERSION \([0-9]*\)\.\([0-9]*\).*/\1 \2/p' "$here/CMakeLists.txt")
cxx=(x86_64-w64-mingw32-g++ -std=c++20 -O1 -Wall -Wextra -DUNICODE -D_UNICODE -static
     -I "$here/link" -I "$here/tests/windows")

build() {
    local name=$1
    shift
    if ! "${cxx[@]}" -o "$bin/$name.exe" "$@" >"$scratch/$name.build.log" 2>&1; then
        cat "$scratch/$name.build.log" >&2
        fail "$name does not build"
        return 1
    fi
    # Warnings are shown, not fatal.
    cat "$scratch/$name.build.log" >&2
}

# The Windows branch of SerialPort::systemPorts, where the registry's names become QStrings,
# cannot be linked without a Qt for MinGW, but it can be compiled against Debian's Qt headers.
qt=$(pkg-config --variable=includedir Qt6Core)
if "${cxx[@]}" -fsyntax-only -I "$qt" -I "$qt/QtCore" -I "$qt/QtSerialPort" "$here/link/serialport.cpp" \
    >"$scratch/serialport.log" 2>&1; then
    passed=$((passed + 1))
else
    cat "$scratch/serialport.log" >&2
    fail "link/serialport.cpp does not compile for Windows"
fi

programs=()
if build check_winports "$here/tests/windows/check_winports.cpp" "$here/link/winports.cpp" -lsetupapi; then
    programs+=(check_winports)
fi
# The resource script is compiled by the same script the CTest check uses; should that find a
# fault, the program below still shows what Windows makes of the result.
if ! "$here/tests/resources/check-windows-resources.sh" "$here" x86_64-w64-mingw32-windres "$bin/quorvex.res.o" \
    >"$scratch/windres.log" 2>&1; then
    cat "$scratch/windres.log" >&2
    fail "tests/resources/check-windows-resources.sh finds a fault in resources/windows/quorvex.rc"
fi
if [[ -f "$bin/quorvex.res.o" ]] \
    && build check_resources -DQUORVEX_VERSION_MAJOR="$major" -DQUORVEX_VERSION_MINOR="$minor" \
        -DQUORVEX_VERSION="\"$major.$minor\"" "$here/tests/windows/check_resources.cpp" "$bin/quorvex.res.o" \
        -lversion -lgdi32; then
    programs+=(check_resources)
fi

if ! wait "$boot_pid"; then
    boot_pid=""
    cat "$scratch/wineboot.log" >&2
    fail "the Wine prefix could not be made"
    programs=()
fi
boot_pid=""

# A new session for the programs: the one that made the prefix leaves a second service manager
# running (Wine 8), and in it every program that needs the desktop, as LoadImage does, then
# waits about 10 s for an RpcSs that never starts.
wineserver -k >/dev/null 2>&1 || true
timeout 30 wineserver -w >/dev/null 2>&1 || true
wineserver -p >>"$scratch/wineserver.log" 2>&1

for name in "${programs[@]}"; do
    status=0
    timeout 120 wine "$bin/$name.exe" >"$scratch/$name.out" 2>"$scratch/$name.err" || status=$?
    tr -d '\r' <"$scratch/$name.out" >"$scratch/$name.lines"
    ok=$(grep -c '^ok: ' "$scratch/$name.lines" || true)
    bad=$(grep -c '^FAIL: ' "$scratch/$name.lines" || true)
    passed=$((passed + ok))
    failed=$((failed + bad))
    sed -n "s/^FAIL: /FAIL: $name: /p" "$scratch/$name.lines" >&2
    # A program that ends badly without saying why, or says nothing at all, has failed too.
    if { ((status != 0)) && ((bad == 0)); } || ((ok + bad == 0)); then
        cat "$scratch/$name.err" >&2
        fail "$name ended with status $status after $ok checks"
    fi
done

echo "$passed passed, $failed failed"
((failed == 0))
