#!/usr/bin/env bash
# Starts the program under a virtual X server and saves a screenshot of the screen.
# Usage: tools/screenshot.sh [out.png] [seconds to wait] [-- xdotool steps...]
# The program must be built (scripts/build.sh). Needs xvfb and imagemagick (scripts/setup.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$here/docs/screenshots/main-window.png"}
wait=${2:-3}
binary=${QUORVEX_BINARY:-"$here/build/app/quorvex-config"}

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display QT_QPA_PLATFORM=xcb "$binary" &
app=$!
sleep "$wait"
DISPLAY=$display import -window root "$out"
echo "$out"
