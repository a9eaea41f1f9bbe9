#!/usr/bin/env bash
# Takes the screenshots of docs/screenshots/ under a virtual X server, driving the program as a
# user would (mouse clicks through xdotool), with the board simulator standing in for a board.
# Usage: tools/screenshot.sh [build-dir] [out-dir]
# Needs a build (scripts/build.sh) and xvfb, xdotool and imagemagick (scripts/setup.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}
out=${2:-"$here/docs/screenshots"}
mkdir -p "$out"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pids=()
trap 'kill "${pids[@]}" $xvfb 2>/dev/null || true; rm -rf "${scratch:-}"' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
# The copy every write keeps goes to a scratch data folder, not among the developer's own.
scratch=$(mktemp -d)
export XDG_DATA_HOME=$scratch/.local/share
sleep 1

# The main window's client area starts at 100, 50 (no window manager draws frames here).
click() { xdotool mousemove $((100 + $1)) $((50 + $2)) click 1; }
shot() { import -window root "$1"; }
window() { convert "$1" -crop 756x665+100+50 +repage "$2"; }

# 1. The window as it starts, then with the symbol chart beside it.
"$build/app/quorvex-config" 2>/dev/null &
pids+=($!)
sleep 2
shot /tmp/quorvex-start.png
window /tmp/quorvex-start.png "$out/main-window.png"
click 296 377 # "ver tabela"
sleep 1
shot "$out/main-and-chart.png"
kill "${pids[-1]}"

# 2. A read and a write against the simulator.
line="PY2XYZ    07$(printf '%-96s' 'Rumo ao norte - teste')5321\\>200450-22.900000-43.200000080001"
"$build/tools/trywithsim/quorvex-config-sim" --line "$line" 2>/dev/null &
pids+=($!)
sleep 2
click 380 67 # "1. Ler Dados do Tracker"
sleep 0.5
shot /tmp/quorvex-reading.png
window /tmp/quorvex-reading.png "$out/reading.png"
sleep 3.5
shot /tmp/quorvex-read.png
window /tmp/quorvex-read.png "$out/read-done.png"
click 379 613 # "3. Gravar Dados no Tracker"
sleep 6
shot /tmp/quorvex-writing.png
window /tmp/quorvex-writing.png "$out/writing.png"
sleep 10.5
shot /tmp/quorvex-written.png
window /tmp/quorvex-written.png "$out/write-done.png"
sleep 1

# 3. What the user changed since the read, then the copy that write kept, in the history.
"$build/tools/trywithsim/quorvex-config-sim" --line "$line" 2>/dev/null &
pids+=($!)
sleep 2
click 380 67 # "1. Ler Dados do Tracker"
sleep 4
click 60 236 # the callsign
xdotool key ctrl+a type "PY2ABC"
click 200 304 # the comment
xdotool key ctrl+a type "Encontro do clube"
sleep 0.5
shot /tmp/quorvex-changed.png
window /tmp/quorvex-changed.png "$out/changes-marked.png"
xdotool key ctrl+h
sleep 1.5
shot "$out/copies-history.png"
ls "$out"
