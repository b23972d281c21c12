#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Harfix and running its generators in tools/
# need, when any is missing.
set -euo pipefail
packages=(
    cmake make g++ pkg-config
    qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools qtmultimedia5-dev
    libqt5sql5-sqlite libsqlite3-dev libqt5multimedia5-plugins gstreamer1.0-plugins-good
    fonts-noto-core qttranslations5-l10n
    xvfb xdotool sqlite3 x11-utils strace
    python3-pil lame clang-format
    libx11-dev libxtst-dev libxdamage-dev
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
