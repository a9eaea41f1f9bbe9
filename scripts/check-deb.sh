#!/usr/bin/env bash
# Makes the Debian package from a build tree, has lintian check it (any error or warning fails),
# unpacks it into a scratch root and starts the program from there, once directly and once
# through the Exec= line of its desktop entry, with and without a settings file; and checks that
# the desktop, given the package's MIME and desktop databases, knows a saved settings file's type
# and opens it with the program.
#
# Usage: scripts/check-deb.sh [--no-build] [build-dir]
#   --no-build  package what the build tree holds (the test suite runs it so, after building)
#
# The program has no command-line options and never ends by itself: it counts as started
# when it is still running after 3 s and "timeout" ends it (exit status 124).
# Exit status: 0 all good, 1 a check failed, 77 a needed tool is missing (a skip for CTest).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build_first=1
if [[ "${1:-}" == "--no-build" ]]; then
    build_first=0
    shift
fi
build=$(cd "${1:-$here/build}" && pwd)

for tool in cpack dpkg-deb dpkg-shlibdeps timeout lintian update-mime-database update-desktop-database xdg-mime mimetype; do
    if ! command -v "$tool" >/dev/null; then
        echo "check-deb: $tool is missing (dpkg-dev / cmake / coreutils / lintian / shared-mime-info / desktop-file-utils / xdg-utils / libfile-mimeinfo-perl; scripts/setup.sh installs them): nothing checked" >&2
        exit 77
    fi
done
# GLib through its Python binding, as Debian packages it for the system's Python (a Python of
# one's own first on the PATH may not have it).
python_gi=""
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import gi; gi.require_version("Gio", "2.0"); from gi.repository import Gio' 2>/dev/null; then
        python_gi=$candidate
        break
    fi
done
if [[ -z "$python_gi" ]]; then
    echo "check-deb: GLib's Python binding is missing (python3-gi / gir1.2-glib-2.0; scripts/setup.sh installs them): nothing checked" >&2
    exit 77
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorvex-deb.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ((build_first)); then
    cmake --build "$build"
fi

echo "== cpack"
(cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) || {
    cat "$scratch/cpack.log" >&2
    echo "check-deb: cpack failed" >&2
    exit 1
}
debs=("$scratch"/out/*.deb)
if [[ ! -f "${debs[0]}" ]]; then
    echo "check-deb: cpack made no .deb" >&2
    exit 1
fi
deb=${debs[0]}
echo "package: $(basename "$deb")"

echo "== dpkg-deb -I"
dpkg-deb -I "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6serialport6 qt6-qpa-plugins qt6-translations-l10n libcurl4 fonts-dejavu-core; do
    [[ "$depends" == *"$needed"* ]] || fail "Depends does not name $needed"
done
[[ "$(dpkg-deb -f "$deb" Section)" == "hamradio" ]] || fail "Section is not hamradio"

echo "== lintian"
# Tags of every severity are shown; errors and warnings fail the check.
if ! lintian --fail-on error,warning --display-info "$deb"; then
    fail "lintian reports errors or warnings"
fi

root="$scratch/root"
dpkg-deb -x "$deb" "$root"

echo "== files"
app_id=example.quorvex.Config
expected=(
    usr/bin/quorvex-config
    usr/bin/quorvex-cli
    usr/share/man/man1/quorvex-cli.1.gz
    usr/share/bash-completion/completions/quorvex-cli
    usr/share/doc/quorvex-config/quorvex-settings.schema.json
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    "usr/share/mime/packages/$app_id.xml"
    usr/share/doc/quorvex-config/chart/COPYRIGHT.md
    usr/share/doc/quorvex-config/chart/aprs-symbol-chart.png
    usr/share/doc/quorvex-config/copyright
    usr/share/doc/quorvex-config/changelog.gz
    usr/share/man/man1/quorvex-config.1.gz
    usr/share/man/pt_BR/man1/quorvex-config.1.gz
    usr/share/man/es/man1/quorvex-config.1.gz
    usr/share/man/es/man1/quorvex-cli.1.gz
    usr/share/doc/quorvex-config/quick-start.md
    usr/share/doc/quorvex-config/inicio-rapido.md
)
for size in 16 24 32 48 64 128 256 512; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
    if [[ -e "$root/$file" ]]; then
        echo "  $file"
    else
        fail "$file is not in the package"
    fi
done

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null \
        || fail "appstreamcli validate"
fi

# Starts a command line offscreen inside the scratch folder, with the package's bin first on
# the PATH, and expects it to be still running when timeout ends it.
start_and_wait() {
    local label=$1
    shift
    local status=0
    mkdir -p "$scratch/run" "$scratch/home"
    (cd "$scratch/run" &&
        env PATH="$root/usr/bin:$PATH" HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" \
            QT_QPA_PLATFORM=offscreen timeout 3 "$@" >"$scratch/run.log" 2>&1) || status=$?
    if ((status == 124)); then
        echo "  $label: started and kept running"
    else
        cat "$scratch/run.log" >&2
        fail "$label: ended with status $status before the timeout"
    fi
}

echo "== start"
# The command-line companion ends by itself: its help names the exit statuses (in English when
# asked, and in Spanish: the translations are in the program), and decode turns a line on stdin
# into the settings file.
if ! help_text=$("$root/usr/bin/quorvex-cli" --language en --help 2>&1) || [[ "$help_text" != *"Exit status"* ]]; then
    fail "usr/bin/quorvex-cli --language en --help"
fi
if ! help_text=$("$root/usr/bin/quorvex-cli" --help --language es 2>&1) || [[ "$help_text" != *"Estado de salida"* ]]; then
    fail "usr/bin/quorvex-cli --help --language es"
fi
line='N0CALL    12Teste'$(printf '%91s' '')'2010/f010600-23.558000-51.054000035011'
if ! decoded=$(printf '%s\r\n' "$line" | "$root/usr/bin/quorvex-cli" decode) || [[ "$decoded" != *'"callsign": "N0CALL"'* ]]; then
    fail "usr/bin/quorvex-cli decode"
else
    echo "  usr/bin/quorvex-cli: --help and decode"
fi
# The window program answers --help and --version without a display, and ends.
if ! version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/quorvex-config" --version 2>&1) \
    || [[ "$version" != "quorvex-config "* ]]; then
    fail "usr/bin/quorvex-config --version"
else
    echo "  usr/bin/quorvex-config: --version"
fi
start_and_wait "usr/bin/quorvex-config" "$root/usr/bin/quorvex-config"

# A settings file as the window saves it (the command line writes the same format), under the
# name the window suggests.
mkdir -p "$scratch/files"
saved="$scratch/files/N0CALL-12.quorvex.json"
printf '%s\r\n' "$line" | "$root/usr/bin/quorvex-cli" decode >"$saved" || fail "quorvex-cli decode >$saved"
start_and_wait "usr/bin/quorvex-config FILE" "$root/usr/bin/quorvex-config" "$saved"

exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$app_id.desktop" | head -n 1)
# Field codes (%f, %U, ...) stand for files the launcher passes: none, then the saved file.
read -r -a exec_words <<<"${exec_line//%[fFuUdDnNickvm]/}"
if ((${#exec_words[@]} == 0)); then
    fail "the desktop entry has no Exec= line"
else
    start_and_wait "Exec=$exec_line" "${exec_words[@]}"
    [[ "$exec_line" == *%f* ]] || fail "Exec= does not take a file (%f)"
    read -r -a exec_words <<<"${exec_line//%f/$saved}"
    start_and_wait "Exec=$exec_line, with a settings file" "${exec_words[@]}"
fi

echo "== file type"
# What the package's triggers do on an installed system: the MIME and desktop databases, here of
# the unpacked tree, which the desktop reads before the system's own.
XDG_DATA_DIRS="$root/usr/share:/usr/share" update-mime-database "$root/usr/share/mime"
update-desktop-database "$root/usr/share/applications"
desktop_env=(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID
             XDG_DATA_DIRS="$root/usr/share:/usr/share" XDG_DATA_HOME="$scratch/home/.local/share"
             XDG_CONFIG_HOME="$scratch/home/.config" XDG_CONFIG_DIRS="$scratch/xdg" HOME="$scratch/home")
type=$("${desktop_env[@]}" xdg-mime query filetype "$saved" 2>&1) || true
if [[ "$type" == application/x-quorvex-settings* ]]; then
    echo "  $(basename "$saved"): $type"
else
    fail "xdg-mime query filetype names \"$type\" for a saved settings file"
fi
opener=$("${desktop_env[@]}" xdg-mime query default application/x-quorvex-settings 2>&1) || true
if [[ "$opener" == "$app_id.desktop" ]]; then
    echo "  opened by: $opener"
else
    fail "xdg-mime query default names \"$opener\" for application/x-quorvex-settings"
fi

echo "== desktop entry, as GLib loads it"
# GLib drops an entry it cannot load without a word: then the menu has no program, "Open with"
# does not offer it and a double-click on a settings file opens something else. A TryExec that
# is more than the program's name is one such entry, and desktop-file-validate lets it pass. The
# package's bin is on the PATH, as /usr/bin is once it is installed.
if ! glib=$("${desktop_env[@]}" PATH="$root/usr/bin:$PATH" "$python_gi" - "$root/usr/share/applications/$app_id.desktop" \
    "$app_id.desktop" application/x-quorvex-settings 2>&1 <<'PYTHON'
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio



# PyGObject turns the NULL of an entry GLib drops into a TypeError.
def load(constructor, name):
    try:
        return constructor(name)
    except TypeError:
        return None


path, app_id, mime = sys.argv[1:4]
problems = []
if load(Gio.DesktopAppInfo.new_from_filename, path) is None:
    problems.append(f"GLib does not load {path}")
entry = load(Gio.DesktopAppInfo.new, app_id)
if entry is None:
    problems.append(f"GLib finds no {app_id} in the data folders")
else:
    print(f"  {app_id}: {entry.get_name()}, runs {entry.get_commandline()}")
default = Gio.AppInfo.get_default_for_type(mime, False)
if default is None or default.get_id() != app_id:
    problems.append(f"GLib opens {mime} with {default.get_id() if default else 'nothing'}")
else:
    print(f"  {mime}: opened by {default.get_id()}")
if app_id not in [info.get_id() for info in Gio.AppInfo.get_all_for_type(mime)]:
    problems.append(f'"Open with" does not offer {app_id} for {mime}')
for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
PYTHON
); then
    fail "the desktop entry, as GLib loads it: $glib"
else
    echo "$glib"
fi

if ((failures)); then
    echo "check-deb: $failures check(s) failed" >&2
    exit 1
fi
echo "check-deb: all good"
