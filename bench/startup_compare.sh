#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to the first painted window and peak resident memory of the program beside a
# bare Qt Widgets window of the same size, both started in turn under one Xvfb.
#
#   bench/startup_compare.sh [BUILD_DIR] [RUNS] [RATIO]   (defaults: build, 40, 1)
#   DISPLAY_NUMBER=45 bench/startup_compare.sh      (the Xvfb display to use; default 45)
#   START_LIMIT=20 bench/startup_compare.sh         (seconds a start may take; default 20)
#
# Each round starts each program once, in alternating order, through bench/first_paint
# (an X client that waits until the window is mapped and fully painted, by the DAMAGE
# extension) wrapped in /usr/bin/time -v (the peak resident set size). RATIO is the pixel
# ratio both programs run at (QT_SCALE_FACTOR); the screen grows with it, so that the
# windows fit. The first round
# only warms the caches and is not counted. Prints the medians, the worst starts and the ratios.
#
# Every start runs in a session of its own under a time limit, and whatever is left of it
# is ended when it is done, when it runs out of time and when the script ends, however it
# ends. A start that gives no figures is reported and left out.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-40}"
ratio="${3:-1}"
if ! awk -v r="$ratio" 'BEGIN { exit !(r + 0 >= 1 && r + 0 <= 4) }'; then
  echo "the ratio must be a number from 1 to 4: $ratio" >&2
  exit 2
fi
# A 1280 x 1024 screen at ratio 1, as many device pixels more as the ratio asks.
screen="$(awk -v r="$ratio" 'BEGIN { printf "%dx%d", int(1280 * r + 0.999), int(1024 * r + 0.999) }')"
display=":${DISPLAY_NUMBER:-45}"
limit="${START_LIMIT:-20}"

# What the measurement needs besides the build's own packages.
packages=(xvfb xauth time libxdamage-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -f "$build/CMakeCache.txt" ]; then scripts/build.sh "$build"; fi
cmake -S . -B "$build" >/dev/null  # finds Xdamage when it was just installed
cmake --build "$build" --parallel 4 --target tabulark tabulark_bare_window first_paint >/dev/null

tmp="$(mktemp -d)"
session=""  # the start in progress: first_paint's session, which holds the program it started
xvfb_pid=""
# Ends every process of the start in progress, if any.
end_session() {
  if [ -n "$session" ]; then
    pkill -TERM -s "$session" 2>/dev/null || true
    for _ in $(seq 20); do pgrep -s "$session" >/dev/null || break; sleep 0.1; done
    pkill -KILL -s "$session" 2>/dev/null || true
    wait "$session" 2>/dev/null || true
    session=""
  fi
}
cleanup() {
  end_session
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
Xvfb "$display" -screen 0 "${screen}x24" -br -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done
if ! kill -0 "$xvfb_pid" 2>/dev/null; then
  echo "Xvfb could not start on $display (in use? set DISPLAY_NUMBER):" >&2
  cat "$tmp/xvfb.log" >&2
  exit 1
fi

export DISPLAY="$display" XDG_RUNTIME_DIR="$tmp/runtime" QT_SCALE_FACTOR="$ratio"
mkdir -m 700 "$XDG_RUNTIME_DIR"
first_paint="$(realpath "$build/bench/first_paint")"
bare="$(realpath "$build/bench/tabulark_bare_window")"
program_dir="$(realpath "$build")"  # the program starts beside its sample data 1.txt and 2.txt

# One start: appends "milliseconds kilobytes" to $tmp/<name>, or counts it as failed. The
# start runs in a new session (setsid: the script runs without job control, so the
# background subshell is no group leader and keeps its process id), which the program and
# the wrapper started by first_paint belong to as well.
failed=0
measure() {
  local name="$1" title="$2" dir="$3"
  shift 3
  rm -f "$tmp/time.txt" "$tmp/out.txt"
  (cd "$dir" && exec setsid "$first_paint" --timeout "$limit" --title "$title" -- \
     /usr/bin/time -v -o "$tmp/time.txt" "$@") >"$tmp/out.txt" 2>>"$tmp/errors.txt" &
  session=$!
  # first_paint keeps its own time limit; this one is for a first_paint that hangs.
  local ticks=0
  while kill -0 "$session" 2>/dev/null && [ "$ticks" -lt $(((limit + 10) * 10)) ]; do
    sleep 0.1
    ticks=$((ticks + 1))
  done
  end_session
  local ms kb
  ms="$(awk '/^first_paint_ms/ {print $2}' "$tmp/out.txt")"
  kb="$(awk -F': ' '/Maximum resident set size/ {print $2}' "$tmp/time.txt" 2>/dev/null || true)"
  if [ -z "$ms" ] || [ -z "$kb" ]; then
    failed=$((failed + 1))
    echo "a start of $name gave no figures ($failed so far)" >&2
    if [ "$failed" -gt $((runs / 4 + 2)) ]; then
      echo "too many starts without figures; what they said:" >&2
      tail -n 20 "$tmp/errors.txt" >&2
      exit 1
    fi
    return 0
  fi
  echo "$ms $kb" >>"$tmp/$name"
}

bare_start() { measure bare "Bare window" "$program_dir" "$bare"; }
label_start() { measure label "Bare window" "$program_dir" "$bare" --label; }
program_start() { measure program "Tabulark  by Ostrevin" "$program_dir" "$program_dir/tabulark"; }

bare_start
label_start
program_start
: >"$tmp/bare"
: >"$tmp/label"
: >"$tmp/program"
for i in $(seq "$runs"); do
  if [ $((i % 2)) -eq 0 ]; then bare_start; label_start; program_start; else program_start; label_start; bare_start; fi
done

median() {  # column of file
  sort -g -k"$2" "$1" | awk -v c="$2" '{v[NR] = $c} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
bare_ms="$(median "$tmp/bare" 1)"
bare_kb="$(median "$tmp/bare" 2)"
label_ms="$(median "$tmp/label" 1)"
label_kb="$(median "$tmp/label" 2)"
prog_ms="$(median "$tmp/program" 1)"
prog_kb="$(median "$tmp/program" 2)"
worst() {  # column of file
  sort -g -k"$2" "$1" | awk -v c="$2" 'END {print $c}'
}
if [ "$failed" -gt 0 ]; then echo "$failed starts gave no figures and are left out" >&2; fi
awk -v n="$runs" -v r="$ratio" -v bm="$bare_ms" -v bk="$bare_kb" -v lm="$label_ms" -v lk="$label_kb" -v pm="$prog_ms" -v pk="$prog_kb" \
    -v wbm="$(worst "$tmp/bare" 1)" -v wbk="$(worst "$tmp/bare" 2)" -v wlm="$(worst "$tmp/label" 1)" \
    -v wlk="$(worst "$tmp/label" 2)" -v wpm="$(worst "$tmp/program" 1)" -v wpk="$(worst "$tmp/program" 2)" 'BEGIN {
  printf "%d starts each at pixel ratio %s, medians\n", n, r
  printf "%-14s %12s %16s\n", "", "first paint", "peak resident"
  printf "%-14s %9.2f ms %13d kB\n", "bare window", bm, bk
  printf "%-14s %9.2f ms %13d kB\n", "tabulark", pm, pk
  printf "%-14s %12.2f %16.2f\n", "ratio", pm / bm, pk / bk
  printf "\nfor reference, the bare window with one line of Japanese text (--label):\n"
  printf "%-14s %9.2f ms %13d kB\n", "with a label", lm, lk
  printf "%-14s %12.2f %16.2f\n", "its ratio", lm / bm, lk / bk
  printf "%-14s %12.2f %16.2f\n", "tabulark/label", pm / lm, pk / lk
  printf "\nworst starts:\n"
  printf "%-14s %9.2f ms %13d kB\n", "bare window", wbm, wbk
  printf "%-14s %9.2f ms %13d kB\n", "with a label", wlm, wlk
  printf "%-14s %9.2f ms %13d kB\n", "tabulark", wpm, wpk
  printf "%-14s %12.2f %16.2f\n", "tabulark/label", wpm / wlm, wpk / wlk
}'
