#!/usr/bin/env bash
# Installs what building and testing Velmora needs on Debian 12, only where it is missing.
# Quiet and idempotent: a second run installs nothing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    libcli11-dev nlohmann-json3-dev libarchive-dev help2man man-db
    qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
    qt6-gtk-platformtheme fonts-dejavu-core
    clang libclang-rt-14-dev clang-format
    xdg-utils python3
    xvfb x11-utils libxdamage-dev
    dpkg-dev file lintian appstream desktop-file-utils shared-mime-info libglib2.0-bin
    librsvg2-bin # resources/icons/render-png.sh reads the SVGs through it
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
