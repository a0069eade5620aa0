#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what running needs when it is missing, builds the program alone and starts it with
# its sample data (copied beside it). Arguments go to the program (tabulark --help).
# A build/ that scripts/test.sh or scripts/build.sh configured keeps its tests; a new one is
# configured without them, so that a first start waits for neither the test libraries nor
# the test programs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTABULARK_TESTS=OFF -DTABULARK_BENCH=OFF >/dev/null
fi
cmake --build build --target tabulark --parallel "$(nproc)"
exec build/tabulark "$@"
