#!/usr/bin/env bash
# The Windows program itself, cross-built with MinGW against a static Qt (scripts/build-windows.sh)
# and run under Wine on a virtual X screen, driven as a user would drive it (mouse and keys
# through xdotool), with the board simulator on a pseudo-terminal standing in for the board
# behind a COM port of the Wine prefix.
#
# Installs what is missing, makes a throw-away Wine prefix served by a wineserver of its own and
# an Xvfb display of its own, runs the checks, removes it all again and prints one line,
# "N passed, N failed". What failed, and why, goes to stderr. Exit status 0 only when nothing
# failed.
#
# Usage: scripts/wine-app-check.sh [--quick] [--qt-archive FILE] [--qt PREFIX]
#   --quick       never builds the Qt for MinGW from source (33 minutes): without a Qt named,
#                 cached or in an archive the checks are skipped, and that is said on stderr
#   QUORVEX_QT_ARCHIVE  the archive when --qt-archive is not given
#   QUORVEX_WINE_SHOTS=DIR       a screenshot of the display at each failure
#   QUORVEX_WINE_SCREENSHOT=FILE the main window after the read (docs/screenshots/main-window-wine.png)
# The simulator comes from the Linux build in build/ (built there when missing).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

quick=0
qt_args=()
archive=${QUORVEX_QT_ARCHIVE:-}
while (($#)); do
    case "$1" in
        --quick) quick=1; shift ;;
        --qt-archive) archive=$2; shift 2 ;;
        --qt) qt_args+=(--qt "$2"); shift 2 ;;
        *) echo "wine-app-check.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done
if [[ -n "$archive" ]]; then
    if [[ -r "$archive" ]]; then
        qt_args+=(--qt-archive "$archive")
    else
        echo "wine-app-check.sh: the Qt archive $archive cannot be read; looking elsewhere" >&2
    fi
fi
((quick)) && qt_args+=(--no-qt-build)

"$here/scripts/setup.sh" >&2

passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() {
    echo "FAIL: $*" >&2
    failed=$((failed + 1))
    # What the screen showed, for whoever looks into it.
    if [[ -n "${QUORVEX_WINE_SHOTS:-}" && -n "${DISPLAY:-}" ]]; then
        mkdir -p "$QUORVEX_WINE_SHOTS"
        import -window root "$QUORVEX_WINE_SHOTS/failure-$failed.png" 2>/dev/null || true
    fi
}
check() { # check WHAT COMMAND...: one check passes when the command succeeds
    local what=$1
    shift
    if "$@"; then pass; else fail "$what"; fi
}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorvex-wineapp.XXXXXX")
mkdir -p "$scratch/home" "$scratch/prefix" "$scratch/tmp"

xvfb_pid=""
sims=()
summarised=0
summary() {
    summarised=1
    echo "$passed passed, $failed failed"
}
cleanup() {
    local code=$? pid
    # A command that failed where nothing expected it ends the script early: that is a failure
    # too, and the one line is still printed.
    if ((!summarised)); then
        echo "FAIL: wine-app-check.sh stopped early (status $code)" >&2
        failed=$((failed + 1))
        summary
    fi
    for pid in "${sims[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    if [[ -d "$scratch/prefix/drive_c" ]]; then
        WINEPREFIX="$scratch/prefix" TMPDIR="$scratch/tmp" wineserver -k >/dev/null 2>&1 || true
        WINEPREFIX="$scratch/prefix" TMPDIR="$scratch/tmp" timeout 30 wineserver -w >/dev/null 2>&1 || true
    fi
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
# Where an unexpected failure stopped the script, for the one who reads the log.
trap 'echo "wine-app-check.sh: line $LINENO ended with status $?" >&2' ERR

# ---- the build ----------------------------------------------------------------------------------

build="$here/build-win"
status=0
start=$SECONDS
"$here/scripts/build-windows.sh" --package "${qt_args[@]}" "$build" >"$scratch/build.out" 2>"$scratch/build.log" || status=$?
if ((status == 3)); then
    cat >&2 <<EOF
SKIPPED: the Windows program under Wine: there is no Qt for MinGW to build it with, and --quick
  does not build one from source (about 33 minutes on two cores). Either name an archive of it
  (QUORVEX_QT_ARCHIVE=FILE or --qt-archive FILE, see docs/windows.md), or build it once with
  scripts/build-qt-mingw.sh, or run this without --quick.
EOF
    summary
    exit 0
fi
if ((status != 0)); then
    tail -n 40 "$scratch/build.log" >&2
    fail "scripts/build-windows.sh ended with status $status"
    summary
    exit 1
fi
echo "Windows build: $((SECONDS - start)) s" >&2
app="$build/app/quorvex-config.exe"
cli="$build/cli/quorvex-cli.exe"
version=$(sed -n 's/^project([^ ]* VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
installer="$build/quorvex-config-$version-win64.exe"
portable="$build/quorvex-config-$version-win64.zip"

# The portable zip: both programs, the user guide and the chart's licence notes, in one folder.
if [[ -f "$portable" ]]; then
    listing=$(python3 -m zipfile -l "$portable" | awk 'NR > 1 { print $1 }')
    missing=""
    for member in bin/quorvex-config.exe bin/quorvex-cli.exe share/doc/quorvex-config/guia-do-usuario.md \
        share/doc/quorvex-config/LICENSE share/doc/quorvex-config/chart/COPYRIGHT.md; do
        grep -qx "quorvex-config-$version-win64/$member" <<<"$listing" || missing+=" $member"
    done
    check "the portable zip lacks:$missing" [ -z "$missing" ]
    echo "portable zip: $(stat -c %s "$portable") bytes" >&2
else
    fail "no portable zip $portable"
fi

# Only DLLs that every Windows from 8.1 on has: nothing of Qt, of the MinGW runtime, of curl.
system_dlls='^(kernel32|user32|gdi32|advapi32|shell32|shlwapi|shcore|ole32|oleaut32|comdlg32|imm32|winmm|ws2_32|version|setupapi|userenv|uxtheme|dwmapi|d3d9|d3d11|dxgi|dwrite|netapi32|authz|wtsapi32|msvcrt|api-ms-win-[a-z0-9-]+)\.dll$'
for exe in "$app" "$cli"; do
    dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
    foreign=$(grep -vE "$system_dlls" <<<"$dlls" || true)
    if [[ -z "$dlls" ]]; then
        fail "$(basename "$exe") imports no DLL at all: objdump did not read it"
    elif [[ -n "$foreign" ]]; then
        fail "$(basename "$exe") needs DLLs that Windows does not have: $(tr '\n' ' ' <<<"$foreign")"
    else
        pass
    fi
    echo "$(basename "$exe"): $(stat -c %s "$exe") bytes; imports $(tr '\n' ' ' <<<"$dlls")" >&2
done

# The probe that reports the windows as Windows sees them.
probe="$scratch/winprobe.exe"
if ! x86_64-w64-mingw32-g++-posix -std=c++20 -O1 -static -DUNICODE -D_UNICODE -I "$here/tests/windows" \
    -o "$probe" "$here/tests/windows/winprobe.cpp" >"$scratch/probe.log" 2>&1; then
    cat "$scratch/probe.log" >&2
    fail "tests/windows/winprobe.cpp does not build"
    summary
    exit 1
fi

# Another program that holds a COM port open, as a terminal would.
holder="$scratch/holdport.exe"
if ! x86_64-w64-mingw32-g++-posix -std=c++20 -O1 -static -I "$here/tests/windows" \
    -o "$holder" "$here/tests/windows/holdport.cpp" >"$scratch/holder.log" 2>&1; then
    cat "$scratch/holder.log" >&2
    fail "tests/windows/holdport.cpp does not build"
    summary
    exit 1
fi

# The simulator, and the Linux command line that the Windows one is compared with.
sim="$here/build/tools/boardsim/quorvex-boardsim"
linux_cli="$here/build/cli/quorvex-cli"
if [[ ! -x "$sim" || ! -x "$linux_cli" ]]; then
    [[ -f "$here/build/build.ninja" ]] || cmake -S "$here" -B "$here/build" -G Ninja >&2
    cmake --build "$here/build" --target quorvex-boardsim quorvex-cli >&2
fi

# ---- Wine and the display -----------------------------------------------------------------------

export WINEPREFIX="$scratch/prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export HOME="$scratch/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME WAYLAND_DISPLAY
export TMPDIR="$scratch/tmp"
# The program's Portuguese texts reach the probe and the log as UTF-8.
export LC_ALL=C.UTF-8

# A display of our own: Xvfb picks a free number and writes it to the file.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for() { # wait_for FILE PATTERN SECONDS: until a line of FILE matches the extended regex
    local file=$1 pattern=$2 limit=$3 waited=0
    until grep -qE "$pattern" "$file" 2>/dev/null; do
        ((waited++ < limit * 10)) || return 1
        sleep 0.1
    done
}
if ! wait_for "$scratch/display" '^[0-9]+$' 20; then
    cat "$scratch/xvfb.log" >&2
    fail "Xvfb did not start"
    summary
    exit 1
fi
export DISPLAY=":$(head -n 1 "$scratch/display")"

wineserver -p >"$scratch/wineserver.log" 2>&1
if ! wineboot -i >"$scratch/wineboot.log" 2>&1; then
    cat "$scratch/wineboot.log" >&2
    fail "the Wine prefix could not be made"
    summary
    exit 1
fi
# A fresh session for the programs (see scripts/wine-check.sh: the session that made the prefix
# leaves a second service manager behind).
wineserver -k >/dev/null 2>&1 || true
timeout 30 wineserver -w >/dev/null 2>&1 || true
wineserver -p >>"$scratch/wineserver.log" 2>&1

# ---- the simulators ------------------------------------------------------------------------------

# start_sim NAME [simulator options]: its device path in sim_device, its events in
# $scratch/NAME.events, every byte it received in $scratch/NAME.log. Its stdin stays open on
# a fifo until the end.
start_sim() {
    local name=$1
    shift
    mkfifo "$scratch/$name.in"
    # Its output files first: opening the fifo blocks until the writer below opens it too.
    "$sim" --log "$scratch/$name.log" "$@" >"$scratch/$name.out" 2>"$scratch/$name.events" <"$scratch/$name.in" &
    sims+=($!)
    local fd
    exec {fd}>"$scratch/$name.in"
    sim_device=""
    local tries=0
    while [[ -z "$sim_device" ]] && ((tries++ < 100)); do
        sim_device=$(head -n 1 "$scratch/$name.out" 2>/dev/null || true)
        [[ -n "$sim_device" ]] || sleep 0.1
    done
}

# The bytes a simulator received, as one hex string without reply ticks ("Z" chunks).
received_pieces() {
    awk '!/^#/ && $3 !~ /^(5a)+$/ { printf "%s", $3 }' "$1"
}
ticks() {
    awk '!/^#/ && $3 ~ /^(5a)+$/ { n += length($3) / 2 } END { print n + 0 }' "$1"
}

# The ports the program lists: the SERIALCOMM values of the registry, nothing else. Wine's mount
# manager puts its own there at every start of a session (COM1 for /dev/ttyS0), so the key is
# set again before each run.
set_ports() { # set_ports COMn=DEVICE...
    local key='HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' pair n=0
    # Wine cannot make that key again once it is deleted: its values go instead.
    wine reg delete "$key" /va /f >/dev/null 2>&1 || true
    rm -f "$WINEPREFIX"/dosdevices/com*
    for pair in "$@"; do
        ln -s "${pair#*=}" "$WINEPREFIX/dosdevices/$(tr 'A-Z' 'a-z' <<<"${pair%%=*}")"
        # Asked again after a failure, and read back: on a loaded machine a "reg add" now and
        # then ends with an error and writes nothing.
        local try written=""
        for try in 1 2 3 4 5; do
            wine reg add "$key" /v "\\Device\\QuorvexSim$n" /t REG_SZ /d "${pair%%=*}" /f >/dev/null 2>&1 || true
            if wine reg query "$key" /v "\\Device\\QuorvexSim$n" 2>/dev/null | tr -d '\r' | grep -q " ${pair%%=*}\$"; then
                written=1
                break
            fi
            sleep 0.5
        done
        [[ -n "$written" ]] || fail "the registry value for ${pair%%=*} could not be written"
        n=$((n + 1))
    done
}

app_pid=""
# The window in Portuguese, whose texts the checks look for: under the C locale Wine's Windows
# speaks English, and the window follows the user's language.
start_app() {
    wine "$app" --language pt >"$scratch/app.out" 2>"$scratch/app.err" &
    app_pid=$!
}
stop_app() {
    [[ -n "$app_pid" ]] || return 0
    kill "$app_pid" 2>/dev/null || true
    timeout 20 tail --pid="$app_pid" -f /dev/null || kill -9 "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
    # Nothing of the program may stay behind on the screen.
    wine "$probe" gone "Quorvex" 10 >/dev/null 2>&1 || true
}

# probe_window TEXT SECONDS: sets win_size ("756x665"), win_x, win_y, win_title.
probe_window() {
    local line
    line=$(wine "$probe" wait "$1" "$2" 2>/dev/null | tr -d '\r') || return 1
    win_size=${line%% *}
    local pos=${line#* }
    pos=${pos%% *}
    win_x=${pos%,*}
    win_y=${pos#*,}
    win_title=${line#* * }
}
click() { # click X Y, in the main window's client coordinates
    xdotool mousemove $((main_x + $1)) $((main_y + $2)) sleep 0.2 click 1
}

line="PY2XYZ    07$(printf '%-96s' 'Rumo ao norte - teste')5321\\>200450-22.900000-43.200000080001"
start_sim board --line "$line"
board=$sim_device
start_sim second
second=$sim_device
start_sim tenth
tenth=$sim_device

# ---- the command line ---------------------------------------------------------------------------

set_ports COM3="$board" COM7="$second"
status=0
timeout 60 wine "$cli" --help >"$scratch/help.out" 2>"$scratch/help.err" || status=$?
if ((status == 0)) && grep -q '^Usage: quorvex-cli COMMAND' "$scratch/help.out" && grep -q 'ports' "$scratch/help.out"; then
    pass
else
    fail "quorvex-cli.exe --help: status $status, $(head -c 300 "$scratch/help.out" "$scratch/help.err")"
fi
status=0
timeout 60 wine "$cli" ports >"$scratch/ports.out" 2>"$scratch/ports.err" || status=$?
tr -d '\r' <"$scratch/ports.out" >"$scratch/ports.lines"
if ((status == 0)) && grep -q 'COM3' "$scratch/ports.lines" && grep -q 'COM7' "$scratch/ports.lines"; then
    pass
else
    fail "quorvex-cli.exe ports lists COM3 and COM7: status $status, got: $(cat "$scratch/ports.lines" "$scratch/ports.err")"
fi

# A read from the command line: the same serial layer, without a window.
status=0
timeout 60 wine "$cli" read --port COM3 >"$scratch/read.out" 2>"$scratch/read.err" || status=$?
tr -d '\r' <"$scratch/read.out" >"$scratch/read.lines"
if ((status == 0)) && grep -q 'PY2XYZ' "$scratch/read.lines" && grep -q 'Rumo ao norte - teste' "$scratch/read.lines"; then
    pass
else
    fail "quorvex-cli.exe read --port COM3 gives the simulator's settings: status $status, got: $(head -c 600 "$scratch/read.lines" "$scratch/read.err")"
fi

# A board that goes away in the middle of a read, as an adapter pulled out: the read must end
# on the failed read of the port, as the lost connection, not wait for replies that cannot come.
start_sim gone --mode vanish-read
set_ports COM3="$board" COM5="$sim_device"
status=0
timeout 60 wine "$cli" read --port COM5 >"$scratch/gone.out" 2>"$scratch/gone.err" || status=$?
check "quorvex-cli.exe read of a board that vanished ends with status $status, not 5 (connection lost): $(tr -d '\r' <"$scratch/gone.err" | head -c 300)" \
    [ "$status" = 5 ]

# Three ports, put into the registry in another order than their numbers (Wine enumerates the
# values by name: COM10 first). Every list says COM3, COM7, COM10, with the registry's names:
# the ports command, its JSON and the message of a read that must be told which.
set_ports COM10="$tenth" COM3="$board" COM7="$second"
want_ports="COM3 COM7 COM10"
status=0
timeout 60 wine "$cli" ports >"$scratch/ports3.out" 2>"$scratch/ports3.err" || status=$?
got=$(tr -d '\r' <"$scratch/ports3.out" | cut -f1 | tr '\n' ' ' | sed 's/ $//')
check "quorvex-cli.exe ports lists \"$got\" (status $status), not \"$want_ports\"" [ "$got" = "$want_ports" ]
status=0
timeout 60 wine "$cli" ports --json >"$scratch/ports3.json" 2>"$scratch/ports3.err" || status=$?
got=$(python3 -c 'import json, sys
print(" ".join(p["path"] for p in json.load(open(sys.argv[1], encoding="utf-8"))))' "$scratch/ports3.json" 2>&1 || true)
check "quorvex-cli.exe ports --json lists \"$got\" (status $status), not \"$want_ports\"" [ "$got" = "$want_ports" ]
status=0
timeout 60 wine "$cli" read >"$scratch/several.out" 2>"$scratch/several.err" || status=$?
got=$(tr -d '\r' <"$scratch/several.err" | sed -n 's/^  \(COM[0-9]*\)$/\1/p' | tr '\n' ' ' | sed 's/ $//')
check "quorvex-cli.exe read with three ports names \"$got\" (status $status, not 3), not \"$want_ports\"" \
    [ "$status" = 3 -a "$got" = "$want_ports" ]

# A port another program holds: the command line says so, in its words. Wine checks the sharing
# of an open only for files, never for devices: a second open of a pty behind a COM port always
# succeeds. So a held port stands behind a plain file, where the helper's exclusive open makes
# the program's CreateFileW fail with ERROR_SHARING_VIOLATION, as Windows fails it for a port.
held_file="$scratch/held-port"
: >"$held_file"
hold_pid=""
hold_port() { # hold_port COMn SECONDS: until it is held, or fails
    wine "$holder" "$1" "$2" >"$scratch/hold.out" 2>&1 &
    hold_pid=$!
    wait_for "$scratch/hold.out" "^held $1" 20 || { fail "holdport.exe could not hold $1: $(tr -d '\r' <"$scratch/hold.out")"; return 1; }
}
release_port() {
    [[ -n "$hold_pid" ]] || return 0
    kill "$hold_pid" 2>/dev/null || true
    wait "$hold_pid" 2>/dev/null || true
    hold_pid=""
}
set_ports COM3="$held_file"
if hold_port COM3 60; then
    status=0
    timeout 60 wine "$cli" read --port COM3 >"$scratch/busy.out" 2>"$scratch/busy.err" || status=$?
    tr -d '\r' <"$scratch/busy.err" >"$scratch/busy.lines"
    if ((status == 3)) && grep -q '^Cannot open COM3: another program is using the port' "$scratch/busy.lines"; then
        pass
    else
        fail "quorvex-cli.exe read --port COM3 held elsewhere: status $status, not 3, or no word of another program: $(head -c 300 "$scratch/busy.lines")"
    fi
fi
release_port

# ---- a Brazilian user's names, texts and console ------------------------------------------------

# Wine takes its locale from the Unix one: pt_BR gives the programs code page 1252 and the console
# 850, as a Brazilian Windows has them. The locale is made into the scratch folder when the system
# has none of its own.
ptbr=(env LC_ALL=pt_BR.UTF-8 LANG=pt_BR.UTF-8)
if ! locale -a 2>/dev/null | grep -qiE '^pt_BR\.utf-?8$'; then
    mkdir -p "$scratch/locale"
    if localedef -i pt_BR -f UTF-8 "$scratch/locale/pt_BR.UTF-8" >"$scratch/localedef.log" 2>&1; then
        ptbr=(env LOCPATH="$scratch/locale" LC_ALL=pt_BR.UTF-8 LANG=pt_BR.UTF-8)
    else
        fail "the pt_BR.UTF-8 locale cannot be made (localedef: $(head -c 300 "$scratch/localedef.log"))"
    fi
fi
# Another user's locale, the same way: locale_env LL_CC sets lenv to the env command that gives it.
locale_env() {
    lenv=(env LC_ALL="$1.UTF-8" LANG="$1.UTF-8")
    if ! locale -a 2>/dev/null | grep -qiE "^$1\.utf-?8\$"; then
        mkdir -p "$scratch/locale"
        if [[ -d "$scratch/locale/$1.UTF-8" ]] \
            || localedef -i "$1" -f UTF-8 "$scratch/locale/$1.UTF-8" >"$scratch/localedef-$1.log" 2>&1; then
            lenv=(env LOCPATH="$scratch/locale" LC_ALL="$1.UTF-8" LANG="$1.UTF-8")
        else
            fail "the $1.UTF-8 locale cannot be made (localedef: $(head -c 300 "$scratch/localedef-$1.log"))"
        fi
    fi
}
# (Into a pipe chcp says 0; "script" gives it a terminal, and with it a console, as below.)
codepage=$("${ptbr[@]}" timeout 60 script -qec "wine cmd /c chcp" /dev/null </dev/null 2>/dev/null | tr -d '\r' || true)
check "the console of the pt_BR prefix is not in code page 850: \"$codepage\"" grep -q '850' <<<"$codepage"

hex() { printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n'; }
# settings_file FILE COMMENT: a settings file of the simulator's line with another comment.
settings_file() {
    printf '%s\n' "${line:0:12}$(printf '%-96s' "$2")${line:108}" | "$linux_cli" decode >"$1"
}

start_sim names --line "$line"
set_ports COM4="$sim_device"
names_sim=$sim_device
# Each folder has a sibling named as the code page's best fit would name it ("O" for "Ω"); a
# name the code page cannot hold at all ("日本" becomes "??") has none, and there the old program
# found no folder. The sibling's files must stay byte for byte.
data="$WINEPREFIX/drive_c/dados"
folders=("Clube Ωmega|Clube Omega" "日本|" "Estação|Estacao")
n=0
for pair in "${folders[@]}"; do
    n=$((n + 1))
    folder=${pair%|*}
    sibling=${pair#*|}
    mkdir -p "$data/$folder"
    settings_file "$data/$folder/clube.quorvex.json" "Arquivo da pasta $n"
    settings_file "$data/$folder/janela.quorvex.json" "Aberto pela janela $n"
    if [[ -n "$sibling" ]]; then
        mkdir -p "$data/$sibling"
        settings_file "$data/$sibling/clube.quorvex.json" "Arquivo da vizinha"
        printf 'arquivo do clube, que fica como estava\n' >"$data/$sibling/copia.quorvex.json"
        printf 'nenhum arquivo de configuracoes\n' >"$data/$sibling/janela.quorvex.json"
        cp "$data/$sibling/copia.quorvex.json" "$scratch/sibling.keep"
    fi
    windows="C:\\dados\\$folder"
    # Read: the file of that folder, not the sibling's.
    status=0
    "${ptbr[@]}" timeout 60 wine "$cli" encode "$windows\\clube.quorvex.json" >"$scratch/encode.out" \
        2>"$scratch/encode.err" || status=$?
    if ((status == 0)) && grep -q "Arquivo da pasta $n" "$scratch/encode.out"; then
        pass
    else
        fail "quorvex-cli.exe encode of a file in \"$folder\": status $status, got: $(tr -d '\r' <"$scratch/encode.out" "$scratch/encode.err" | head -c 400)"
    fi
    # Write: a backup into that folder, with --force; the sibling's file of the same name stays.
    status=0
    "${ptbr[@]}" timeout 60 wine "$cli" backup --port COM4 --force "$windows\\copia.quorvex.json" \
        >"$scratch/backup.out" 2>"$scratch/backup.err" || status=$?
    if ((status == 0)) && grep -q 'PY2XYZ' "$data/$folder/copia.quorvex.json" 2>/dev/null; then
        pass
    else
        fail "quorvex-cli.exe backup into \"$folder\": status $status, $(tr -d '\r' <"$scratch/backup.err" | head -c 400)"
    fi
    if [[ -n "$sibling" ]]; then
        check "the backup into \"$folder\" changed \"$sibling\\copia.quorvex.json\"" \
            cmp -s "$scratch/sibling.keep" "$data/$sibling/copia.quorvex.json"
    fi
done

# Field values are UTF-8, as on Linux and in the window: the simulated board stores those bytes.
# The copy made before the write goes into a data folder under one of those names (Wine sets
# APPDATA from the registry at every start, whatever the Unix environment says).
comment="Rádio Clube São Paulo"
volatile='HKCU\Volatile Environment'
appdata=$(wine reg query "$volatile" /v APPDATA 2>/dev/null | tr -d '\r' | sed -n 's/^ *APPDATA *REG_SZ *//p')
wine reg add "$volatile" /v APPDATA /d 'C:\dados\日本\AppData' /f >/dev/null 2>&1 || fail "APPDATA could not be set"
status=0
"${ptbr[@]}" timeout 120 wine "$cli" write --port COM4 "comment=$comment" >"$scratch/write.out" 2>"$scratch/write.err" \
    || status=$?
wine reg add "$volatile" /v APPDATA /d "$appdata" /f >/dev/null 2>&1 || fail "APPDATA could not be set back to $appdata"
got=$(received_pieces "$scratch/names.log" 2>/dev/null || true)
if ((status == 0)) && [[ "$got" == *"$(hex "$(printf '%-96s' "$comment")")"* ]]; then
    pass
else
    fail "quorvex-cli.exe write \"comment=$comment\" (status $status) did not send its UTF-8 bytes $(hex "$comment"): the board got $got; $(tr -d '\r' <"$scratch/write.err" | tail -n 3)"
fi
copies=("$data/日本/AppData/quorvex/backups/"PY2XYZ-*.quorvex.json)
check "the copy before the write is not in the data folder under \"日本\"" \
    [ -f "${copies[0]}" -a -f "$data/日本/AppData/quorvex/backups/.copies" ]

# Messages: UTF-8 bytes to a pipe; a console shows them whole (Wine's console passes what the
# program wrote to the terminal it runs in, as UTF-8). An argument of an unknown command comes
# back in the message.
word="Ωmega-日本-Estação"
status=0
"${ptbr[@]}" timeout 60 wine "$cli" "$word" >"$scratch/word.out" 2>"$scratch/word.err" || status=$?
if ((status == 1)) && grep -q "^Comando desconhecido $word; veja" "$scratch/word.err"; then
    pass
else
    fail "quorvex-cli.exe \"$word\" into a pipe: status $status, got: $(head -c 300 "$scratch/word.err" | od -An -c | head -n 5)"
fi
# "script" gives wine a terminal, and with it a console.
"${ptbr[@]}" timeout 60 script -qec "wine '$cli' '$word'" /dev/null </dev/null >"$scratch/console.out" 2>&1 || true
if grep -q "Comando desconhecido $word; veja" "$scratch/console.out"; then
    pass
else
    fail "quorvex-cli.exe \"$word\" on a console shows: $(tr -d '\r' <"$scratch/console.out" | head -c 300)"
fi
"${ptbr[@]}" timeout 60 script -qec "wine '$cli' --help" /dev/null </dev/null >"$scratch/console-help.out" 2>&1 || true
"${ptbr[@]}" "$linux_cli" --help >"$scratch/linux-help.out" 2>&1 || true
usage=$(head -n 1 "$scratch/linux-help.out")
check "quorvex-cli.exe --help on a console does not show \"$usage\": $(tr -d '\r' <"$scratch/console-help.out" | head -n 3)" \
    grep -qF "$usage" "$scratch/console-help.out"

# The command line speaks the user's display language (Wine's, from the Unix locale): Spanish for
# Spanish, English for English, Brazilian Portuguese for any other; --language overrides it.
for case in "es_AR||Uso: quorvex-cli COMANDO [OPCIONES]" "en_GB||Usage: quorvex-cli COMMAND [OPTIONS]" \
    "de_DE||Uso: quorvex-cli COMANDO [OPÇÕES]" "es_AR|--language en|Usage: quorvex-cli COMMAND [OPTIONS]" \
    "de_DE|--language es|Uso: quorvex-cli COMANDO [OPCIONES]"; do
    IFS='|' read -r loc option want <<<"$case"
    locale_env "$loc"
    status=0
    # shellcheck disable=SC2086 # the option is two words or none
    "${lenv[@]}" timeout 60 wine "$cli" $option --help >"$scratch/help-$loc.out" 2>&1 || status=$?
    got=$(tr -d '\r' <"$scratch/help-$loc.out" | sed -n 1p)
    check "quorvex-cli.exe $option --help in $loc (status $status) begins \"$got\", not \"$want\"" \
        [ "$status" -eq 0 -a "$got" = "$want" ]
done

# Standard input is binary: a byte 0x1A in the line does not end it.
printf '%s\n' "${line:0:12}$(printf '%-96s' $'Sub\x1ano meio')${line:108}" >"$scratch/sub.line"
status=0
"${ptbr[@]}" timeout 60 wine "$cli" decode <"$scratch/sub.line" >"$scratch/sub.win" 2>"$scratch/sub.err" || status=$?
"$linux_cli" decode <"$scratch/sub.line" >"$scratch/sub.linux" 2>&1 || true
if ((status == 0)) && tr -d '\r' <"$scratch/sub.win" | cmp -s - "$scratch/sub.linux"; then
    pass
else
    fail "quorvex-cli.exe decode of a line holding 0x1A (status $status) differs from Linux: $(tr -d '\r' <"$scratch/sub.win" "$scratch/sub.err" | head -c 300)"
fi

# ---- the window ---------------------------------------------------------------------------------

# The text of the message box on the screen, as Ctrl+C copies it: title, text and buttons.
# The text of the message box on screen, into $message. The clipboard keeps the last box's text
# when a Ctrl+C reaches no box (the new one not focused yet): a text equal to the one read before
# is asked for again, a few times.
message=""
message_text() {
    local text="" try
    for try in 1 2 3 4 5; do
        wine "$probe" raise "Quorvex APRS Config" 20 >/dev/null 2>&1 || return 1
        xdotool key ctrl+c
        text=$(wine "$probe" clipboard - 10 2>/dev/null | tr -d '\r')
        [[ -n "$text" && "$text" != "$message" ]] && break
        sleep 1
    done
    message=$text
}
# expect_message WHAT WANT: the box on screen says WANT; then it is closed.
expect_message() {
    message_text || true
    if [[ "$message" == *"$2"* ]]; then
        pass
    else
        fail "$1 did not say \"$2\"; the box said: $message"
    fi
    wine "$probe" close "Quorvex APRS Config" 10 >/dev/null 2>&1 || true
}

# Three ports: the read asks which. The chooser lists them by number, whatever the registry's
# order (Wine enumerates the values by name, which puts COM10 first here): the second entry
# opens COM7, the second simulator.
set_ports COM10="$tenth" COM3="$board" COM7="$second"
opened_before=$(grep -c '^open$' "$scratch/board.events" || true)
tenth_before=$(grep -c '^open$' "$scratch/tenth.events" || true)
start_app
if probe_window "Quorvex APRS by" 60; then
    main_x=$win_x
    main_y=$win_y
    check "the main window's title is \"$win_title\"" [ "$win_title" = "Configuração Quorvex APRS by Halvane" ]
    check "the main window's client area is $win_size, not 756x665" [ "$win_size" = "756x665" ]
    # No libcurl DLL anywhere in the prefix, and the update check's button is hidden: nothing
    # may say so at start-up (a message box carries the application's title).
    if wine "$probe" wait "Quorvex APRS Config" 2 >"$scratch/box.out" 2>/dev/null; then
        fail "a message box appeared at start-up: $(tr -d '\r' <"$scratch/box.out")"
    else
        pass
    fi
    # The callsign box (12, 220, 120 x 33 in the client area) inside its frame: the text must
    # sit in it whole, around the middle, neither cut at the top nor at the bottom.
    # The window is listed as visible before it has been painted: looked at again for a few
    # seconds until the text is there. A text cut off at the edge never comes right by waiting.
    text_ok=0
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        sleep 0.5
        import -window root "$scratch/start.png"
        ink=$(convert "$scratch/start.png" +repage -crop "114x27+$((main_x + 15))+$((main_y + 223))" +repage \
            -colorspace gray -threshold 50% -trim info:- 2>/dev/null | awk '{ print $3, $4 }')
        read -r ink_size ink_page <<<"$ink"
        ink_h=${ink_size#*x}
        ink_top=${ink_page##*+}
        if [[ "$ink_h" =~ ^[0-9]+$ && "$ink_top" =~ ^[0-9]+$ ]] && ((ink_top >= 2 && ink_top + ink_h <= 25)) \
            && (((2 * ink_top + ink_h) / 2 - 13 <= 5 && 13 - (2 * ink_top + ink_h) / 2 <= 5)); then
            text_ok=1
            break
        fi
    done
    check "the callsign's text is not whole in the middle of its box (ink ${ink_h:-?} rows from row ${ink_top:-?} of 27)" \
        [ "$text_ok" = 1 ]
    # "1. Ler Dados do Tracker"
    click 380 67
    if probe_window "Portas" 20; then
        pass
        # The list starts with nothing chosen: Down twice chooses the second port, then OK.
        xdotool key Down Down Tab space
        if wait_for "$scratch/second.events" '^open$' 20 && wait_for "$scratch/second.log" ' 5a' 10; then
            pass
        else
            fail "choosing the second port of the list did not open COM7 and send \"Z\" (events: $(tr '\n' ' ' <"$scratch/second.events"))"
        fi
        opened=$(grep -c '^open$' "$scratch/board.events" || true)
        check "COM3 stays closed when the second port is chosen" [ "$opened" = "$opened_before" ]
        opened=$(grep -c '^open$' "$scratch/tenth.events" || true)
        check "COM10 stays closed when the second port is chosen" [ "$opened" = "$tenth_before" ]
    else
        fail "the read with three ports in the registry did not ask which (no \"Portas\" window)"
    fi
    # "ver tabela"
    click 296 377
    if probe_window "Tabela de " 20; then
        check "the symbol chart's title is \"$win_title\"" [ "$win_title" = "Tabela de Ícones - Halvane" ]
        wine "$probe" close "Tabela de " 10 >/dev/null 2>&1 || fail "the symbol chart did not close"
    else
        fail "the symbol chart did not open on \"ver tabela\""
    fi
else
    fail "the main window did not appear: $(head -c 500 "$scratch/app.err")"
fi
stop_app

# A port another program holds, in the window. With COM10 first in the registry, the chooser's
# third entry must be COM10, and its message must say that port is in use, named as the command
# line names it; then COM3 alone, held, read at once, says the same of COM3.
set_ports COM10="$held_file" COM3="$board" COM7="$second"
start_app
if probe_window "Quorvex APRS by" 60; then
    main_x=$win_x
    main_y=$win_y
    if hold_port COM10 120; then
        click 380 67
        if probe_window "Portas" 20; then
            xdotool key Down Down Down Tab space
            expect_message "the chooser's third entry, COM10 held elsewhere," \
                "Erro ao tentar conectar-se com a porta serial !"$'\n'"A porta COM10 está em uso por outro programa: feche-o e tente de novo."
            # The chooser stays for another choice; closed, it ends the read.
            wine "$probe" close "Portas" 10 >/dev/null 2>&1 || fail "the chooser did not close"
        else
            fail "the read with three ports in the registry did not ask which (no \"Portas\" window)"
        fi
    fi
    release_port
    set_ports COM3="$held_file"
    if hold_port COM3 120; then
        wine "$probe" raise "Quorvex APRS by" 10 >/dev/null 2>&1 || true
        click 380 67
        expect_message "the read of COM3 held elsewhere" \
            "Erro ao tentar conectar-se com a porta serial!"$'\n'"A porta COM3 está em uso por outro programa: feche-o e tente de novo."
    fi
    release_port
else
    fail "the main window did not appear for the busy ports: $(head -c 500 "$scratch/app.err")"
fi
stop_app

# One port: the read opens it at once and asks with "Z" at every reply tick. The simulator
# answers; the read takes its line into the window; a changed comment is written back in six
# pieces, which the simulator keeps as its new line.
set_ports COM3="$board"
start_app
if probe_window "Quorvex APRS by" 60; then
    main_x=$win_x
    main_y=$win_y
    click 380 67
    if wait_for "$scratch/board.events" '^open$' 20 && wait_for "$scratch/board.log" ' 5a' 10; then
        pass
    else
        fail "the read did not open COM3 and send \"Z\" at the reply tick (events: $(tr '\n' ' ' <"$scratch/board.events"))"
    fi
    # Two more ticks: a read whose reply never arrived would still be asking.
    sleep 7
    asked=$(ticks "$scratch/board.log" 2>/dev/null || true)
    check "the read stopped asking once the board's line had come (it sent $asked \"Z\")" [ "$asked" -le 2 ]
    if [[ -n "${QUORVEX_WINE_SCREENSHOT:-}" ]]; then
        # The window as the read left it, for docs/screenshots/.
        import -window root -crop "756x665+$main_x+$main_y" +repage "$QUORVEX_WINE_SCREENSHOT"
    fi
    # The station comment, then "3. Gravar Dados no Tracker".
    click 200 304
    xdotool key ctrl+a
    xdotool type --delay 30 "Lido e gravado no Wine"
    click 379 613
    if wait_for "$scratch/board.events" '^stored$' 40; then
        expected=$(printf '%s' "${line:0:12}$(printf '%-96s' 'Lido e gravado no Wine')${line:108}")
        want=$(printf '%s%s%s' "${expected:0:108}" "${expected:112:34}" "${expected:108:4}" | od -An -v -tx1 | tr -d ' \n')
        got=$(received_pieces "$scratch/board.log" 2>/dev/null || true)
        if [[ "$got" == "$want" ]]; then
            pass
            # What the board got from the Windows program, for whoever writes it up.
            echo "COM3 received (ms since start, bytes):" >&2
            python3 -c 'import sys
for line in open(sys.argv[1]):
    f = line.split()
    if len(f) == 3 and not line.startswith("#"):
        print("  %6s ms  %r" % (f[0], bytes.fromhex(f[2]).decode("latin-1")))' "$scratch/board.log" >&2 || true
        else
            fail "the simulator stored something else than the line read with the new comment: got $got, want $want"
        fi
    else
        fail "the write did not reach the simulator whole (events: $(tr '\n' ' ' <"$scratch/board.events"))"
    fi
else
    fail "the main window did not appear for the read: $(head -c 500 "$scratch/app.err")"
fi
stop_app

# The window opens the file its argument names in each of those folders. Through the code page
# it opened the sibling's file of that name, which is no settings file, or found none: either
# way a message box said that the file was not opened. Then "Salvar arquivo…" suggests a name in
# the folder of the file opened; the save must land there, and the sibling's file of that name
# stay as it was.
set_ports COM4="$names_sim"
for pair in "${folders[@]}"; do
    folder=${pair%|*}
    sibling=${pair#*|}
    saved="$data/$folder/PY2XYZ-7.quorvex.json"
    if [[ -n "$sibling" ]]; then
        printf 'outro arquivo do clube, que fica como estava\n' >"$data/$sibling/PY2XYZ-7.quorvex.json"
        cp "$data/$sibling/PY2XYZ-7.quorvex.json" "$scratch/sibling.keep"
    fi
    "${ptbr[@]}" wine "$app" "C:\\dados\\$folder\\janela.quorvex.json" >"$scratch/app.out" 2>"$scratch/app.err" &
    app_pid=$!
    if probe_window "Quorvex APRS by" 60; then
        main_x=$win_x
        main_y=$win_y
        if wine "$probe" wait "Quorvex APRS Config" 5 >"$scratch/box.out" 2>/dev/null; then
            fail "the window did not open C:\\dados\\$folder\\janela.quorvex.json given as its argument: a message box appeared"
            wine "$probe" close "Quorvex APRS Config" 10 >/dev/null 2>&1 || true
        else
            pass
        fi
        # "Salvar arquivo…", and the dialog's own "Salvar" for the name it suggests.
        click 201 97
        if probe_window "Salvar arquivo de config" 20; then
            xdotool key Return
            waited=0
            while [[ ! -f "$saved" ]] && ((waited++ < 100)); do
                sleep 0.1
            done
            check "the window's save did not write $saved" grep -q 'PY2XYZ' "$saved"
        else
            fail "\"Salvar arquivo…\" opened no dialog"
        fi
        if [[ -n "$sibling" ]]; then
            check "the window's save into \"$folder\" changed \"$sibling\\PY2XYZ-7.quorvex.json\"" \
                cmp -s "$scratch/sibling.keep" "$data/$sibling/PY2XYZ-7.quorvex.json"
        fi
    else
        fail "the main window did not appear with a file in \"$folder\": $(head -c 500 "$scratch/app.err")"
    fi
    stop_app
done

# ---- the installer --------------------------------------------------------------------------------

# Installed silently as a user without questions would have it: into Program Files, with its
# Start-menu entries, its registration with Windows and the settings files' association; the
# installed program starts; a reinstall or an uninstall while it runs changes nothing; the
# uninstaller takes it all away again, and leaves the user's copies.
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvex APRS Config'
reg_value() { # reg_value KEY NAME: "TYPE DATA" of one value, nothing when it is not there
    { wine reg query "$1" /v "$2" 2>/dev/null || true; } | tr -d '\r' \
        | awk -v name="$2" '$1 == name { $1 = ""; sub(/^ +/, ""); print; exit }'
}
reg_default() { # reg_default KEY: the data of the key's default value
    { wine reg query "$1" /ve 2>/dev/null || true; } | tr -d '\r' | sed -n '0,/^ *(Default) *REG_SZ */s///p'
}
reg_default_text() { # reg_default_text KEY: the same, read whole from an export (UTF-16): a query
    # prints through the console's code page, which has no "ç" or "õ" under every locale
    rm -f "$scratch/key.reg"
    wine reg export "$1" "$(winepath -w "$scratch/key.reg")" >/dev/null 2>&1 || return 0
    python3 -c 'import sys
for line in open(sys.argv[1], encoding="utf-16").read().splitlines():
    if line.startswith("@="):
        print(line[2:].strip().strip("\""))
        break' "$scratch/key.reg" 2>/dev/null || true
}
menu_dir() {
    find "$WINEPREFIX/drive_c" -path '*Start Menu*' -type d -name 'Quorvex APRS Config' | head -n 1
}
hash_of() { sha256sum "$1" 2>/dev/null | cut -d' ' -f1; }
if [[ -f "$installer" ]]; then
    echo "installer: $(stat -c %s "$installer") bytes" >&2
    installed="$WINEPREFIX/drive_c/Program Files/Quorvex APRS Config"
    installed_win='C:\Program Files\Quorvex APRS Config'
    status=0
    "${ptbr[@]}" timeout 120 wine "$installer" /S >"$scratch/install.out" 2>&1 || status=$?
    if ((status == 0)) && [[ -f "$installed/bin/quorvex-config.exe" && -f "$installed/bin/quorvex-cli.exe" \
        && -f "$installed/share/doc/quorvex-config/guia-do-usuario.html" && -f "$installed/Uninstall.exe" ]]; then
        pass
    else
        fail "the silent install (status $status) did not put the programs, the guide page and the uninstaller into $installed"
    fi
    # The guide as a page Windows opens, its links to the other guides leading to pages too.
    check "the installed guide page does not link the command line's guide as a page" \
        grep -q 'href="quorvex-cli.html"' "$installed/share/doc/quorvex-config/guia-do-usuario.html"
    check "the installed guides link to a page that is not installed" \
        [ -f "$installed/share/doc/quorvex-config/quorvex-cli.html" ]
    # Every link of the installed pages leads somewhere: a relative link to a file that was
    # installed, a link to a section (#the-settings-file, quorvex-cli.html#…) to a heading of
    # that page. And each page says its language: a browser reads the command line's guide
    # aloud, hyphenates it and offers to translate it as English, the user's guide as Portuguese.
    broken=$(/usr/bin/python3 - "$installed/share/doc/quorvex-config" <<'EOF'
import html.parser, os, sys, urllib.parse
folder = sys.argv[1]
class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.ids, self.links, self.lang = set(), [], None
    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "html":
            self.lang = attrs.get("lang")
        if attrs.get("id"):
            self.ids.add(attrs["id"])
        if tag == "a" and attrs.get("name"):
            self.ids.add(attrs["name"])
        if tag == "a" and attrs.get("href"):
            self.links.append(attrs["href"])
pages = {}
def page(name):
    if name not in pages:
        p = Page()
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            p.feed(f.read())
        pages[name] = p
    return pages[name]
want = {"quorvex-cli.html": "en", "guia-do-usuario.html": "pt-BR", "quick-start.html": "en",
        "inicio-rapido.html": "es"}
for name, lang in want.items():
    if page(name).lang != lang:
        print(f"{name} says lang={page(name).lang!r}, not {lang!r}")
for name in want:
    for href in page(name).links:
        if urllib.parse.urlsplit(href).scheme:
            continue
        target, _, section = href.partition("#")
        target = urllib.parse.unquote(target) or name
        if not os.path.isfile(os.path.join(folder, target)):
            print(f"{name}: {href} (no file {target})")
        elif section and target.endswith(".html") and urllib.parse.unquote(section) not in page(target).ids:
            print(f"{name}: {href} (no section {section} in {target})")
EOF
    ) || broken="the page check did not run"
    check "the installed guides' links lead nowhere or a page does not say its language: $(head -n 8 <<<"$broken" | tr '\n' ';')" \
        [ -z "$broken" ]

    # The Start menu: the program, its guide (the page), a command prompt that finds
    # quorvex-cli, and the uninstaller, in Portuguese. The prompt's command line, taken from
    # its shortcut and run with /c in place of /k, must reach the installed quorvex-cli.
    menu=$(menu_dir)
    for entry in "Quorvex APRS Config" "Guia do usuário" "Linha de comando (quorvex-cli)" "Desinstalar"; do
        check "the Start menu has no entry \"$entry\" (it has: $(ls "$menu" 2>/dev/null | tr '\n' ' '))" \
            [ -n "$menu" -a -f "$menu/$entry.lnk" ]
    done
    if [[ -f "$menu/Guia do usuário.lnk" ]]; then
        check "the Start menu's guide is not the page" grep -qa 'guia-do-usuario.html' <(strings -el "$menu/Guia do usuário.lnk")
    fi
    prompt=""
    [[ -f "$menu/Linha de comando (quorvex-cli).lnk" ]] \
        && prompt=$(strings -el "$menu/Linha de comando (quorvex-cli).lnk" | grep -m1 -o '/k .*' || true)
    if [[ -n "$prompt" ]]; then
        # As a batch file: Wine would quote and escape the command line's quotes as one argument.
        printf '@echo off\r\n%s\r\n' "${prompt#/k }" >"$scratch/prompt.cmd"
        (cd "$scratch" && timeout 60 wine cmd /c "$(winepath -w "$scratch/prompt.cmd")" >"$scratch/prompt.out" 2>&1) || true
        check "the Start menu's command prompt does not find quorvex-cli: $(tr -d '\r' <"$scratch/prompt.out" | head -c 300)" \
            grep -q 'quorvex-cli' "$scratch/prompt.out"
        check "the command prompt does not put the program's folder on PATH: $prompt" \
            grep -qF "set \"PATH=$installed_win\\bin;%PATH%\"" <<<"$prompt"
    else
        fail "the command prompt's shortcut holds no /k command line"
    fi

    # The installer speaks the user's display language, and names the Start menu's entries, the
    # guide they open and the settings files' type in it: Spanish and English for theirs,
    # Brazilian Portuguese for any other. Each install over the last removes the other
    # language's entries (its uninstaller knows every language's names). Portuguese last, as the
    # checks below expect.
    for case in "es_AR|Inicio rápido|Línea de comandos (quorvex-cli)|Desinstalar|inicio-rapido.html|Configuración de Quorvex APRS" \
        "en_US|Quick start|Command line (quorvex-cli)|Uninstall|quick-start.html|Quorvex APRS settings" \
        "de_DE|Guia do usuário|Linha de comando (quorvex-cli)|Desinstalar|guia-do-usuario.html|Configurações do Quorvex APRS"; do
        IFS='|' read -r loc guide prompt_entry uninstall page type <<<"$case"
        locale_env "$loc"
        status=0
        "${lenv[@]}" timeout 120 wine "$installer" /S >"$scratch/install-$loc.out" 2>&1 || status=$?
        want_entries=$(printf '%s.lnk\n' "Quorvex APRS Config" "$guide" "$prompt_entry" "$uninstall" | sort | tr '\n' '|')
        got_entries=$(ls "$(menu_dir)" 2>/dev/null | sort | tr '\n' '|')
        check "an install in $loc (status $status) left the Start menu with $got_entries, not $want_entries" \
            [ "$status" -eq 0 -a "$got_entries" = "$want_entries" ]
        if [[ -f "$(menu_dir)/$guide.lnk" ]]; then
            check "the Start menu's guide in $loc does not open $page" \
                grep -qa "$page" <(strings -el "$(menu_dir)/$guide.lnk")
        fi
        check "the guide page $page is not installed" [ -f "$installed/share/doc/quorvex-config/$page" ]
        got_type=$(reg_default_text 'HKCR\Quorvex.Settings.1')
        check "an install in $loc names the settings files' type \"$got_type\", not \"$type\"" \
            [ "$got_type" = "$type" ]
    done

    # "Aplicativos e recursos": where it is, how big, and no "Modify" or "Repair" button, as
    # numbers (Windows reads them as DWORDs).
    check "InstallLocation is \"$(reg_value "$uninstall_key" InstallLocation)\"" \
        [ "$(reg_value "$uninstall_key" InstallLocation)" = "REG_SZ $installed_win" ]
    for flag in NoModify NoRepair; do
        check "$flag is \"$(reg_value "$uninstall_key" $flag)\", not the number 1" \
            [ "$(reg_value "$uninstall_key" $flag)" = "REG_DWORD 0x1" ]
    done
    size=$(reg_value "$uninstall_key" EstimatedSize)
    on_disk=$(du -sk "$installed" | cut -f1)
    if [[ "$size" =~ ^REG_DWORD\ 0x([0-9a-fA-F]+)$ ]] && ((16#${BASH_REMATCH[1]} > on_disk * 8 / 10 && 16#${BASH_REMATCH[1]} < on_disk * 12 / 10)); then
        pass
    else
        fail "EstimatedSize is \"$size\", the folder holds $on_disk KiB"
    fi
    check "DisplayVersion is \"$(reg_value "$uninstall_key" DisplayVersion)\"" \
        [ "$(reg_value "$uninstall_key" DisplayVersion)" = "REG_SZ $version" ]

    # The settings files' type: a ProgID with the program's icon and its open command, offered
    # for .json, which had no program of its own in this prefix.
    progid='HKCR\Quorvex.Settings.1'
    check "the settings files' ProgID opens \"$(reg_default "$progid\\shell\\open\\command")\"" \
        [ "$(reg_default "$progid\\shell\\open\\command")" = "\"$installed_win\\bin\\quorvex-config.exe\" \"%1\"" ]
    check "the settings files' ProgID has the icon \"$(reg_default "$progid\\DefaultIcon")\"" \
        [ "$(reg_default "$progid\\DefaultIcon")" = "$installed_win\\bin\\quorvex-config.exe,0" ]
    check "\"Abrir com\" does not offer the program for .json" \
        [ -n "$(reg_value 'HKCR\.json\OpenWithProgids' Quorvex.Settings.1)" ]
    check ".json without a program of its own is not given to this one: \"$(reg_default 'HKCR\.json')\"" \
        [ "$(reg_default 'HKCR\.json')" = "Quorvex.Settings.1" ]
    # A double-click on a settings file (the shell's open verb): the installed program opens it
    # and says what it found, naming the file with its accents.
    mkdir -p "$data/Associação"
    : >"$data/Associação/Estação.quorvex.json"
    (cd "$scratch" && "${ptbr[@]}" wine start 'C:\dados\Associação\Estação.quorvex.json' >"$scratch/start.out" 2>&1) || true
    if probe_window "Quorvex APRS by" 60; then
        main_x=$win_x
        main_y=$win_y
        expect_message "a double-click on a settings file" 'O arquivo C:\dados\Associação\Estação.quorvex.json não foi aberto: o arquivo está vazio'
    else
        fail "a double-click on a settings file did not start the program"
    fi
    wine "$probe" close "Quorvex APRS by" 20 >/dev/null 2>&1 || true
    wine "$probe" gone "Quorvex" 10 >/dev/null 2>&1 || true

    if [[ -f "$installed/bin/quorvex-config.exe" ]]; then
        before=$(hash_of "$installed/bin/quorvex-config.exe")
        set_ports COM3="$board"
        wine "$installed/bin/quorvex-config.exe" --language pt >"$scratch/installed.out" 2>&1 &
        app_pid=$!
        if probe_window "Quorvex APRS by" 60; then
            check "the installed program's client area is $win_size" [ "$win_size" = "756x665" ]
            # Installed again while it runs: nothing may be removed or replaced, and the
            # installer must not say it installed. A silent run cannot ask, so it changes nothing
            # and ends with status 2.
            # The installer's bytes are in $before (stripped, unlike the build's); the time
            # stamp tells a replaced program from the one left in place.
            touch -d '2020-01-01 00:00' "$installed/bin/quorvex-config.exe"
            status=0
            timeout 120 wine "$installer" /S >"$scratch/reinstall.out" 2>&1 || status=$?
            check "a reinstall while the program runs ended with status $status, not 2" [ "$status" -eq 2 ]
            check "a reinstall while the program runs changed the program" \
                [ "$(hash_of "$installed/bin/quorvex-config.exe")" = "$before" -a \
                  "$(stat -c %Y "$installed/bin/quorvex-config.exe")" = "$(date -d '2020-01-01 00:00' +%s)" ]
            check "a reinstall while the program runs removed the uninstaller or the Start menu" \
                [ -f "$installed/Uninstall.exe" -a -f "$(menu_dir)/Quorvex APRS Config.lnk" ]
            check "a reinstall while the program runs removed the registration" \
                [ -n "$(reg_value "$uninstall_key" UninstallString)" ]
            # Uninstalled while it runs (in place, so that its status comes back): the same.
            # Through a batch file: "_?=" counts only unquoted, and Wine would quote the folder.
            printf '@"%s\\Uninstall.exe" /S _?=%s\r\n@exit /b %%errorlevel%%\r\n' "$installed_win" "$installed_win" \
                >"$scratch/uninstall.cmd"
            status=0
            timeout 120 wine cmd /c "$(winepath -w "$scratch/uninstall.cmd")" >"$scratch/uninstall-running.out" 2>&1 || status=$?
            check "an uninstall while the program runs ended with status $status, not 2" [ "$status" -eq 2 ]
            check "an uninstall while the program runs removed something" \
                [ -f "$installed/bin/quorvex-cli.exe" -a -f "$(menu_dir)/Desinstalar.lnk" -a \
                  -n "$(reg_value "$uninstall_key" UninstallString)" ]
            # The quiet uninstall Windows is told of, run as a package manager runs it: its status
            # must be the uninstall's, 2, not the 0 of an uninstaller that hands over to a copy of
            # itself and ends at once.
            quiet=$(reg_value "$uninstall_key" QuietUninstallString)
            quiet=${quiet#REG_SZ }
            printf '@%s\r\n@exit /b %%errorlevel%%\r\n' "$quiet" >"$scratch/quiet.cmd"
            status=0
            timeout 120 wine cmd /c "$(winepath -w "$scratch/quiet.cmd")" >"$scratch/quiet-running.out" 2>&1 || status=$?
            sleep 2
            check "the quiet uninstall ($quiet) while the program runs ended with status $status, not 2, or removed something" \
                [ "$status" -eq 2 -a -f "$installed/bin/quorvex-cli.exe" -a -f "$installed/Uninstall.exe" -a \
                  -f "$(menu_dir)/Desinstalar.lnk" -a -n "$(reg_value "$uninstall_key" UninstallString)" ]
        else
            fail "the installed program did not show its window"
        fi
        stop_app
        # Closed, the reinstall goes through and replaces the program.
        status=0
        timeout 120 wine "$installer" /S >"$scratch/reinstall.out" 2>&1 || status=$?
        check "a reinstall with the program closed ended with status $status" [ "$status" -eq 0 ]
        check "a reinstall with the program closed left the old program in place" \
            [ "$(stat -c %Y "$installed/bin/quorvex-config.exe" 2>/dev/null)" != "$(date -d '2020-01-01 00:00' +%s)" \
              -a "$(hash_of "$installed/bin/quorvex-config.exe")" = "$before" ]

        # /S /D=FOLDER over the installed version: into FOLDER, or nothing changes and the status
        # says so. Through a batch file: /D= takes the rest of the line, spaces and all, unquoted.
        installer_win=$(winepath -w "$installer")
        printf 'arquivo, não pasta\n' >"$data/nao-e-pasta"
        touch -d '2020-01-01 00:00' "$installed/bin/quorvex-config.exe"
        printf '@"%s" /S /D=C:\\dados\\nao-e-pasta\r\n@exit /b %%errorlevel%%\r\n' "$installer_win" >"$scratch/into-file.cmd"
        status=0
        (cd "$scratch" && timeout 120 wine cmd /c "$(winepath -w "$scratch/into-file.cmd")" >"$scratch/into-file.out" 2>&1) || status=$?
        check "an install with /D= naming a file ended with status $status, not 2" [ "$status" -eq 2 ]
        check "an install with /D= naming a file changed the installed version" \
            [ "$(stat -c %Y "$installed/bin/quorvex-config.exe" 2>/dev/null)" = "$(date -d '2020-01-01 00:00' +%s)" \
              -a -f "$installed/Uninstall.exe" -a "$(reg_value "$uninstall_key" InstallLocation)" = "REG_SZ $installed_win" ]
        elsewhere_win='C:\Outra pasta\Quorvex'
        elsewhere="$WINEPREFIX/drive_c/Outra pasta/Quorvex"
        printf '@"%s" /S /D=%s\r\n@exit /b %%errorlevel%%\r\n' "$installer_win" "$elsewhere_win" >"$scratch/elsewhere.cmd"
        status=0
        (cd "$scratch" && timeout 120 wine cmd /c "$(winepath -w "$scratch/elsewhere.cmd")" >"$scratch/elsewhere.out" 2>&1) || status=$?
        check "an install with /D=$elsewhere_win over the installed version (status $status) did not put the program there" \
            [ "$status" -eq 0 -a -f "$elsewhere/bin/quorvex-config.exe" -a -f "$elsewhere/Uninstall.exe" ]
        check "an install with /D=$elsewhere_win left the version in $installed_win: $(ls "$installed" 2>&1 | tr '\n' ' ')" \
            [ ! -e "$installed" ]
        check "after an install with /D=$elsewhere_win, InstallLocation is \"$(reg_value "$uninstall_key" InstallLocation)\"" \
            [ "$(reg_value "$uninstall_key" InstallLocation)" = "REG_SZ $elsewhere_win" ]
        if [[ -f "$elsewhere/Uninstall.exe" ]]; then
            installed=$elsewhere
            installed_win=$elsewhere_win
        fi
    fi
    if [[ -f "$installed/Uninstall.exe" ]]; then
        # The user's copies are theirs: the uninstaller leaves them.
        appdata="$(winepath -u "$(wine cmd /c echo %APPDATA% | tr -d '\r')")/quorvex/backups"
        mkdir -p "$appdata"
        printf '{"format":"quorvex-settings"}\n' >"$appdata/PY2XYZ-20261216-120000.quorvex.json"
        cp "$appdata/PY2XYZ-20261216-120000.quorvex.json" "$scratch/copy.keep"
        # The uninstaller copies itself away and returns at once; the copy does the work.
        timeout 120 wine "$installed/Uninstall.exe" /S >"$scratch/uninstall.out" 2>&1 || true
        # Waited for until nothing of it is left, or a minute has gone by.
        leftovers() {
            find "$WINEPREFIX/drive_c" \( -path '*Start Menu*' -name 'Quorvex APRS Config*' \) -o \
                \( -path "$installed/*" -type f \) | head -n 5
        }
        waited=0
        while [[ -n "$(leftovers)" ]] && ((waited++ < 600)); do
            sleep 0.1
        done
        left=$(leftovers)
        check "the uninstall left behind: $left" [ -z "$left" ]
        check "the uninstall left the registration" [ -z "$(reg_value "$uninstall_key" UninstallString)" ]
        check "the uninstall left the settings files' ProgID" \
            [ -z "$(reg_default 'HKCR\Quorvex.Settings.1\shell\open\command')" -a -z "$(reg_default 'HKCR\.json')" ]
        check "the uninstall removed the user's copies in %APPDATA%\\quorvex\\backups" \
            cmp -s "$scratch/copy.keep" "$appdata/PY2XYZ-20261216-120000.quorvex.json"
    fi
    # Uninstalled in place (_?=, as the quiet uninstall Windows is told of runs it, and as an
    # installer waits for it): the uninstaller cannot delete itself while it runs, yet nothing of
    # the program may stay, the install folder included once it is empty.
    status=0
    timeout 120 wine "$installer" /S >"$scratch/install-again.out" 2>&1 || status=$?
    installed="$WINEPREFIX/drive_c/Program Files/Quorvex APRS Config"
    installed_win='C:\Program Files\Quorvex APRS Config'
    if ((status == 0)) && [[ -f "$installed/Uninstall.exe" ]]; then
        printf '@"%s\\Uninstall.exe" /S _?=%s\r\n@exit /b %%errorlevel%%\r\n' "$installed_win" "$installed_win" \
            >"$scratch/uninstall-in-place.cmd"
        status=0
        timeout 120 wine cmd /c "$(winepath -w "$scratch/uninstall-in-place.cmd")" >"$scratch/uninstall-in-place.out" 2>&1 || status=$?
        waited=0
        while [[ -e "$installed" ]] && ((waited++ < 300)); do
            sleep 0.1
        done
        check "an uninstall in place (status $status) left the install folder: $(find "$installed" 2>&1 | head -n 5 | tr '\n' ' ')" \
            [ "$status" -eq 0 -a ! -e "$installed" ]
    else
        fail "the install before the uninstall in place ended with status $status"
    fi
else
    fail "no installer $installer"
fi

summary
((failed == 0))
