#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a widget test under a window manager (openbox) on a private X server:
#   UnderWindowManager.sh TEST-PROGRAM [ARGUMENTS...]
# Exits 77 (skipped) when Xvfb or openbox is missing.
set -euo pipefail

for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is missing"; exit 77; }
done

work=$(mktemp -d)
server=""
manager=""
finish() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x800x24 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
read -r number <"$work/display"
export DISPLAY=":$number"

# The windows are framed from the first: the test starts once openbox manages the screen.
HOME="$work" openbox --sm-disable --startup "touch $work/managing" >"$work/openbox.log" 2>&1 &
manager=$!
for _ in $(seq 300); do
  [ -e "$work/managing" ] && break
  kill -0 "$manager" 2>/dev/null || { cat "$work/openbox.log"; exit 1; }
  sleep 0.1
done
[ -e "$work/managing" ] || { echo "openbox did not start"; cat "$work/openbox.log"; exit 1; }

if [ -n "${ASAN_OPTIONS:-}" ]; then
  # Under the sanitizers: the X keyboard library reads its keymap names with strndup past the
  # end of its own strings, which strict string checks take for an overflow; the program's own
  # code is checked by the offscreen widget tests.
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0:detect_leaks=0"
fi
QT_QPA_PLATFORM=xcb "$@"
