#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program with clang, AddressSanitizer and UndefinedBehaviorSanitizer, runs the
# whole test suite in that build, then every fuzz target for a bounded time from its seed
# corpus with a fixed seed. Fails on any test failure or sanitizer or fuzzer report.
#   fuzz/run.sh [build folder]        FUZZ_SECONDS (default 60) sets the time per target.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
dir="${1:-build-sanitize}"
seconds="${FUZZ_SECONDS:-60}"

scripts/setup.sh
CC=clang CXX=clang++ scripts/build.sh "$dir" -DTABULARK_SANITIZE=ON -DTABULARK_FUZZ=ON -DTABULARK_BENCH=OFF

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp"

echo "== the test suite under the sanitizers"
log="$dir/sanitized-tests.log"
if ! ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" 2>&1 | tee "$log"; then
  # Now and then LeakSanitizer's own tracer dies at a process's exit ("Tracer caught signal 11"),
  # before it has looked for leaks: a fault of the sanitizer, not of the test. When every failed
  # test failed that way, they run once more; any other failure stands.
  failed_tests=$(grep -c . "$dir/Testing/Temporary/LastTestsFailed.log" || true)
  tracer_deaths=$(grep -c "^Tracer caught signal" "$log" || true)
  if [ "$failed_tests" -eq 0 ] || [ "$tracer_deaths" -lt "$failed_tests" ]; then exit 1; fi
  echo "== $failed_tests test(s) lost to the leak checker's tracer: once more"
  ctest --test-dir "$dir" --output-on-failure --rerun-failed
fi

echo "== fuzz targets, ${seconds} s each, seed 1"
targets=(fuzz_number_rules fuzz_header_parsing fuzz_load_data fuzz_frequency_table fuzz_drawings fuzz_following_windows)
work="$dir/fuzz-run"
rm -rf "$work"
pids=()
for t in "${targets[@]}"; do
  # New inputs go to a scratch copy, so the committed seeds stay as they are.
  mkdir -p "$work/$t/corpus"
  cp fuzz/corpus/"$t"/* "$work/$t/corpus/"
  "$dir/fuzz/$t" -seed=1 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$work/$t/" "$work/$t/corpus" >"$work/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then status=passed; else status=FAILED; failed=$((failed + 1)); fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t.log" | tail -1)
  echo "$t: $status, ${runs:-0} runs"
  if [ "$status" = FAILED ]; then
    tail -n 40 "$work/$t.log"
    ls "$work/$t"/crash-* "$work/$t"/leak-* "$work/$t"/timeout-* "$work/$t"/oom-* 2>/dev/null || true
  fi
done
echo "fuzz: $(( ${#targets[@]} - failed )) passed, $failed failed"
[ "$failed" -eq 0 ]
