#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running the program need,
# when any of them is missing. Does nothing when everything is there. Further packages
# may be named as arguments (scripts/package.sh adds those that make and check the package).
set -euo pipefail

packages=(
  g++ cmake make ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6printsupport6 libgl-dev
  libgtest-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-ipafont-gothic
  xvfb xauth
  poppler-utils
  qt6-translations-l10n
  desktop-file-utils appstream
  at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0
  "$@"
)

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
