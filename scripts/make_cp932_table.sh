#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes src/data/Cp932TableData.cpp again from the code page 932 of the desktop's Qt (ICU's
# "windows-31j"), through the tool tests/data/MakeCp932Table.cpp built in build/ (or the
# folder given; scripts/build.sh configures it).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
cmake --build "$dir" --target make_cp932_table
"$dir/tests/data/make_cp932_table" >src/data/Cp932TableData.cpp
clang-format -i src/data/Cp932TableData.cpp
