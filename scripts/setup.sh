#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tools need, but only those that are
# missing, so that a second run costs a second. Run as root or with sudo available.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-serialport-dev libgl-dev libcurl4-openssl-dev
    qt6-qpa-plugins fonts-dejavu-core fonts-liberation2
    python3 python3-markdown xvfb xauth x11-apps imagemagick xdotool
    desktop-file-utils appstream dpkg-dev file lintian
    shared-mime-info xdg-utils libfile-mimeinfo-perl python3-gi gir1.2-glib-2.0
    clang libclang-rt-14-dev clang-tidy clang-format binutils-mingw-w64-x86-64
    libxdamage-dev
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    g++-mingw-w64-x86-64-posix wine wine64 nsis
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
