#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the PNG sizes of the program's icon from its SVG (rsvg-convert, Debian's librsvg2-bin).
# The PNGs are kept in the repository, so that building needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
for size in 16 24 32 48 64 128 256; do
  mkdir -p "$size"
  rsvg-convert --width "$size" --height "$size" --output "$size/tabulark.png" tabulark.svg
done
