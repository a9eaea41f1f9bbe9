#!/usr/bin/env bash
# Installs what is missing, builds, and starts the configuration tool.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
"$here/scripts/build.sh" "$here/build"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "No display found (DISPLAY is empty): to try the program without one, run  xvfb-run -a $0" >&2
    exit 1
fi
exec "$here/build/app/quorvex-config"
