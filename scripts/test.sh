#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite offscreen.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
"$here/scripts/build.sh" "$here/build"

export QT_QPA_PLATFORM=offscreen
cd "$here/build"
ctest --output-on-failure --timeout 300 -j2
