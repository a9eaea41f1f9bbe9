#!/usr/bin/env bash
# Compiles resources/windows/quorvex.rc with MinGW's windres, the way a Windows build does,
# and reads the result back: the icon group MAINICON with every size of the .ico, the
# manifest as resource 1 of type 24, and the version block.
# Usage: check-windows-resources.sh <source-dir> <windres> [<object>]
# With <object>, the compiled resources are also kept there: scripts/wine-check.sh links them
# into a program that reads them back under Wine.
# Exit status 77 when windres is missing (Debian package binutils-mingw-w64-x86-64).
set -euo pipefail
src=$1
windres=${2:-}
object=${3:-}
if [[ -z "$windres" || ! -x "$(command -v "$windres" || true)" ]]; then
    echo "windres not found: install binutils-mingw-w64-x86-64 to check the Windows resources" >&2
    exit 77
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorvex-rc.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# No MinGW compiler is needed: the script includes no headers, so the host's cpp will do.
"$windres" --preprocessor=cpp --preprocessor-arg=-P \
    -I "$src/resources/icons" -I "$src/resources/windows" \
    "$src/resources/windows/quorvex.rc" -O coff -o "$scratch/quorvex.res.o"
"$windres" -i "$scratch/quorvex.res.o" -O rc >"$scratch/decompiled.rc"

status=0
expect() {
    if grep -qF -- "$2" "$scratch/decompiled.rc"; then
        echo "ok: $1"
    else
        echo "FAIL: $1 (no \"$2\")" >&2
        status=1
    fi
}
expect "icon group MAINICON" '"MAINICON" 14 /* RT_GROUP_ICON */'
expect "every size of the .ico" 'Has 6 elements'
expect "manifest resource 1" '1 24 /* RT_MANIFEST */'
expect "manifest asks for common controls 6" 'name=""Microsoft.Windows.Common-Controls"" version=""6.0.0.0""'
expect "version block" 'VALUE "ProductName", "Quorvex APRS Config"'
if [[ -n "$object" ]]; then
    cp "$scratch/quorvex.res.o" "$object"
fi
exit $status
