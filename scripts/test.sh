#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
