#!/usr/bin/env bash
# The formatting check and clang-tidy, as CI runs them.
#   scripts/check_style.sh [BUILD_DIR]   check: fails on a file clang-format would change or
#                                        on any clang-tidy finding in the C++ sources (BUILD_DIR holds
#                                        compile_commands.json; default build)
#   scripts/check_style.sh --fix         formats every C++ file in place
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang-format clang-tidy
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ "${1:-}" == "--fix" ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi
build="${1:-build}"
echo "== clang-format"
clang-format --dry-run --Werror "${files[@]}"
echo "== clang-tidy (src/, tests/, bench/)"
mapfile -t sources < <(git ls-files 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp')
run-clang-tidy -p "$build" -quiet -j "$(nproc)" "${sources[@]/#/$PWD/}" >"$build/clang-tidy.log" 2>&1 || {
  grep -E "warning:|error:" "$build/clang-tidy.log" | sort -u
  echo "clang-tidy found the above"
  exit 1
}
echo "clean"
