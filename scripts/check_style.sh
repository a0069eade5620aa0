#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The formatting check and clang-tidy, as CI runs them.
#   scripts/check_style.sh [BUILD_DIR]   check: fails on a file clang-format would change or
#                                        on any clang-tidy finding in the C++ sources (BUILD_DIR holds
#                                        compile_commands.json; default build)
#   scripts/check_style.sh --fix         formats every C++ file in place
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang-format clang-tidy git
mapfile -t files < <(git ls-files '*.cpp' '*.h')
# Every list below comes from git: without a checkout there would be nothing to check.
if [ ${#files[@]} -eq 0 ]; then
  echo "git lists no C++ files here: the checks need a git checkout of the project" >&2
  exit 1
fi
if [[ "${1:-}" == "--fix" ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi
build="${1:-build}"
echo "== clang-format"
clang-format --dry-run --Werror "${files[@]}"
echo "== licence lines"
mapfile -t licensed < <(git ls-files '*.cpp' '*.h' '*.py' '*.sh' '*.cmake' '*.js' 'CMakeLists.txt' '*/CMakeLists.txt' .ci/run)
unlicensed=()
for f in "${licensed[@]}"; do
  head -n 3 "$f" | grep -q "SPDX-License-Identifier: GPL-3.0-or-later" || unlicensed+=("$f")
done
if [ ${#unlicensed[@]} -gt 0 ]; then
  printf '%s\n' "${unlicensed[@]}"
  echo "these files lack the SPDX lines at their top (see CONTRIBUTING.md)"
  exit 1
fi
echo "== clang-tidy (src/, tests/, bench/)"
mapfile -t sources < <(git ls-files 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp')
run-clang-tidy -p "$build" -quiet -j "$(nproc)" "${sources[@]/#/$PWD/}" >"$build/clang-tidy.log" 2>&1 || {
  grep -E "warning:|error:" "$build/clang-tidy.log" | sort -u
  echo "clang-tidy found the above"
  exit 1
}
echo "clean"
