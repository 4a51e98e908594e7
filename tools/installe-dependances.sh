#!/usr/bin/env bash
# Installs, on Debian 12, every package that building, running and testing
# Tabrin needs, and the packages named as arguments (what one script adds,
# such as the package build's tools). Run as root, or with sudo available.
set -euo pipefail
paquets=(
  build-essential cmake pkg-config
  qt6-base-dev libgl1-mesa-dev libinih-dev libicu-dev qt6-translations-l10n
  libsqlite3-dev qt6-charts-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  python3 xvfb x11-apps imagemagick xdotool
  fonts-dejavu-core
  "$@"
)
if [ "$(id -u)" -eq 0 ]; then sudo=; else sudo=sudo; fi
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${manquants[@]}"
fi
