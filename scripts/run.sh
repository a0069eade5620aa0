#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it with its sample data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
exec build/tabulark
