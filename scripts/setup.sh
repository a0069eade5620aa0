#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that a set of tasks needs, when any of them is missing; does
# nothing when everything is there.
#   scripts/setup.sh run [PACKAGE…]    building and running the program (scripts/run.sh)
#   scripts/setup.sh [test] [PACKAGE…] that and every test, the sanitizer and fuzz builds
# Further packages may be named after the set (scripts/package.sh adds those that make and
# check the package).
set -euo pipefail

run_packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6printsupport6 libgl-dev libfontconfig-dev
  qt6-multimedia-dev
  fonts-ipafont-gothic
  qt6-translations-l10n
  xdg-utils
)
test_packages=(
  make
  libgtest-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth openbox
  libx11-dev libxtst-dev libxdamage-dev libxfixes-dev
  locales
  poppler-utils
  desktop-file-utils appstream
  at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0
  orca xdotool
)

packages=("${run_packages[@]}")
case "${1:-test}" in
  run) shift ;;
  test) shift || true; packages+=("${test_packages[@]}") ;;
  *) packages+=("${test_packages[@]}") ;;
esac
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
