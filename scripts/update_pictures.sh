#!/usr/bin/env bash
# Rewrites tests/pictures/picture_hashes.txt from the pictures the program draws now. Run it
# after a change that is meant to change pixels, once the new pictures have been looked at
# (TABULARK_SHOTS=DIR saves them as PNG files).
#   scripts/update_pictures.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake --build "$build" --parallel 4 --target test_pictures
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=UTC TABULARK_UPDATE_PICTURES=1 \
  "$build/tests/pictures/test_pictures" --gtest_brief=1
git --no-pager diff --stat -- tests/pictures/picture_hashes.txt || true
