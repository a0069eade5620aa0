#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renews the expected pictures, tests/pictures/cases/<case>/expected.png, from the pictures the
# program draws now: every picture whose pixels differ, and every case folder without one yet,
# is written; the others are left as they are. Run it for a new case folder, or after a change
# that is meant to change pixels once the pictures that test_pictures wrote to
# BUILD_DIR/tests/pictures/mismatch/ have been looked at. Then look at what it wrote.
#   scripts/update_pictures.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake --build "$build" --parallel 4 --target test_pictures
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=UTC TABULARK_UPDATE_PICTURES=1 \
  "$build/tests/pictures/test_pictures" --gtest_brief=1
git --no-pager status --short -- tests/pictures/cases || true
