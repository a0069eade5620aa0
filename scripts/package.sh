#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package build/tabulark_<version>_amd64.deb from a fresh build and checks it:
# its files, lintian (no errors allowed) and the menu entry's and metainfo's validators.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh dpkg-dev file lintian
scripts/build.sh build
rm -f build/tabulark_*.deb
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/tabulark_*_amd64.deb)

echo "== $deb"
dpkg-deb --field "$deb" Package Version Installed-Size Depends
dpkg-deb --contents "$deb" | awk '{print $1, $6}'

echo "== lintian"
lintian --fail-on error "$deb"

echo "== validators"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb --extract "$deb" "$scratch"
desktop-file-validate "$scratch"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$scratch"/usr/share/metainfo/*.metainfo.xml
echo "== $deb is ready: sudo apt install ./$deb"
