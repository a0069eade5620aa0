#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the program, its tests and benchmarks into build/ (or the folder
# given; further arguments go to CMake), also where scripts/run.sh configured the program
# alone. TABULARK_WERROR=ON in the environment makes every warning an error (CI sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
werror=()
if [ -n "${TABULARK_WERROR:-}" ]; then werror=(-DTABULARK_WERROR="$TABULARK_WERROR"); fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTABULARK_TESTS=ON -DTABULARK_BENCH=ON \
  "${werror[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
