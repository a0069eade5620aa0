#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole actions as a pupil feels them, from the input event to the windows' pixels, under
# Xvfb, beside a bare Qt window timed the same way in the same run, and beside the
# in-process figures of tabulark_bench_actions.
#
#   bench/whole_actions.sh [BUILD_DIR] [RUNS]        (defaults: build, 5)
#   DATA=199 bench/whole_actions.sh                  (data sets of 199 values, 40 classes;
#                                                     default: the sample data)
#   RATIOS="1 2" bench/whole_actions.sh              (default: 1 1.5 2, as QT_SCALE_FACTOR)
#   ACTIONS="load print" bench/whole_actions.sh      (some actions only)
#   DISPLAY_NUMBER=46 QUIET_MS=150 IN_PROCESS=0 …
#
# Builds nothing: build the program first (scripts/build.sh). Every action runs RUNS times
# at every ratio, each time in a fresh process started by build/bench/whole_action (an X
# client that sends the clicks and keys with XTest and watches the windows with XDamage),
# the actions in turn, round after round, the bare window among them. Prints, per action
# and ratio, the median and the worst of the time to the first pixels drawn after the event
# and of the time to the last (before QUIET_MS ms without any), and for an action that
# opens a window, when that window had its first pixels.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(realpath "${1:-build}")"
runs="${2:-5}"
display=":${DISPLAY_NUMBER:-46}"
quiet="${QUIET_MS:-150}"
data="${DATA:-sample}"
ratios="${RATIOS:-1 1.5 2}"
limit=20

for f in tabulark bench/whole_action bench/tabulark_bare_window; do
  if [ ! -x "$build/$f" ]; then
    echo "$build/$f is missing: build first (scripts/build.sh; whole_action needs libxtst-dev and libxdamage-dev)" >&2
    exit 1
  fi
done

tmp="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# A home, desktop and data folder of the benchmark's own: no application for text files
# (the data button opens the program's own editor), no printer (the print button proposes
# a PDF through a save dialog), no recent folders in the save dialog.
export HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/runtime"
export XDG_DATA_HOME="$tmp/home/share" XDG_DATA_DIRS="$tmp/share" XDG_CONFIG_HOME="$tmp/home/config"
export XDG_CONFIG_DIRS="$tmp/config" XDG_CACHE_HOME="$tmp/home/cache" CUPS_SERVER="$tmp/no-cups"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_DATA_DIRS" "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
folder="$tmp/data"
mkdir "$folder"
if [ "$data" = 199 ]; then
  # As tabulark_bench_actions makes them: a header line and 199 values, CR LF.
  { printf '身長(cm) 2006年(人)\r\n'; for i in $(seq 1 199); do printf '%d\r\n' $((i - 1)); done; } >"$folder/1.txt"
  { printf '身長(cm) 2016年(人)\r\n'; for i in $(seq 1 199); do printf '%d\r\n' $(((i * 37) % 200)); done; } >"$folder/2.txt"
else
  cp data/1.txt data/2.txt "$folder/"
fi

# Room for every window whole at ratio 2 (the main window is 2000 × 1400 there).
Xvfb "$display" -screen 0 2400x2100x24 -br -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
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
export DISPLAY="$display"

# The controls' centres in the main window, in its logical pixels (twips ÷ 15, from
# src/ui/MainWindow.cpp); a check box is clicked on its box.
LOAD1=72,104 LOAD2=72,144 CHECK2=22,240 START=76,308 WIDTH=76,364 STATS1=72,456 EDIT1=72,604 HINT=92,676
TABLE=340,36 RELATIVE=430,44 GRAPH=604,36 PRINT=872,36 TABLEPIC=308,376 GRAPHPIC=732,376

# The steps before an action, as whole_action's --step arguments.
loaded=(--step "click:$LOAD1" --step "click:$LOAD2")
if [ "$data" = 199 ]; then  # 40 classes of 5 from 0, as in tabulark_bench_actions
  for box in "$START" "$WIDTH"; do
    loaded+=(--step "click:$box" --step "key:End")
    for _ in 1 2 3 4 5 6; do loaded+=(--step "key:BackSpace"); done
    if [ "$box" = "$START" ]; then loaded+=(--step "type:0"); else loaded+=(--step "type:5"); fi
  done
fi
table=("${loaded[@]}" --step "click:$TABLE")
graph=("${table[@]}" --step "click:$GRAPH")

# One action: its steps (the timed ones named), into the array steps.
steps_of() {
  case "$1" in
    load) steps=(--step "click:$LOAD1;name=load") ;;
    table) steps=("${loaded[@]}" --step "click:$TABLE;name=table") ;;
    graph) steps=("${table[@]}" --step "click:$GRAPH;name=graph") ;;
    relative) steps=("${table[@]}" --step "click:$RELATIVE;name=relative") ;;
    tick) steps=("${graph[@]}" --step "click:$CHECK2" --step "click:$CHECK2;name=tick") ;;
    stats) steps=("${table[@]}" --step "click:$STATS1;name=stats;windows=1") ;;
    print) steps=("${graph[@]}" --step "click:$PRINT;name=name_box;windows=1" --step type:hanako
      --step "key:Return;name=print;windows=2") ;;
    menu) steps=("${table[@]}" --step "rclick:$TABLEPIC;name=menu;windows=1") ;;
    save_dialog) steps=("${table[@]}" --step "rclick:$TABLEPIC;windows=1" --step key:Up
      --step "key:Return;name=save_dialog;windows=1") ;;
    cumulative) steps=("${table[@]}" --step "rclick:$TABLEPIC;windows=1" --step key:Down
      --step "key:Return;name=cumulative;windows=1") ;;
    box_plot) steps=("${graph[@]}" --step "rclick:$GRAPHPIC;windows=1" --step key:Down
      --step "key:Return;name=box_plot;windows=1") ;;
    hint) steps=(--step "click:$HINT;name=hint;windows=1") ;;
    editor) steps=(--step "click:$EDIT1;name=editor;windows=1") ;;
    bare_label) steps=(--step "click:500,350;name=bare_label") ;;
    bare_window) steps=(--step "key:a;name=bare_window;windows=1") ;;
  esac
}
all_actions="bare_label bare_window load table graph relative tick stats print menu save_dialog cumulative box_plot hint editor"
actions="bare_label bare_window ${ACTIONS:-$all_actions}"
actions="$(echo "$actions" | tr ' ' '\n' | awk 'NF && !seen[$0]++' | tr '\n' ' ')"

whole_action="$build/bench/whole_action"
# One run: appends "ACTION RATIO …" lines (whole_action's report) to $tmp/figures.
failed=0
run_one() {
  local action="$1" ratio="$2" program title
  if [[ "$action" == bare_* ]]; then
    program=("$build/bench/tabulark_bare_window" --actions)
    title="Bare window"
  else
    program=("$build/tabulark" --folder "$folder")
    title="Tabulark  by Ostrevin"
  fi
  steps_of "$action"
  if QT_SCALE_FACTOR="$ratio" timeout --kill-after=5 $((limit + 10)) setsid "$whole_action" --timeout "$limit" \
      --quiet "$quiet" --scale "$ratio" --title "$title" "${steps[@]}" -- "${program[@]}" \
      >"$tmp/out.txt" 2>>"$tmp/errors.txt"; then
    sed "s/^/$action $ratio /" "$tmp/out.txt" >>"$tmp/figures"
  else
    failed=$((failed + 1))
    echo "$action at ratio $ratio gave no figures ($failed so far)" >&2
    if [ "$failed" -gt 20 ]; then
      tail -n 20 "$tmp/errors.txt" >&2
      exit 1
    fi
  fi
  # Whatever is left of the program's files (the saved PDF, a data file the editor made).
  rm -f "$folder"/*.pdf "$folder"/*.png
}

: >"$tmp/figures"
started=$(date +%s)
load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
for _ in $(seq "$runs"); do
  for ratio in $ratios; do
    for action in $actions; do run_one "$action" "$ratio"; done
  done
done
seconds=$(($(date +%s) - started))

in_process="$tmp/in_process.json"
: >"$in_process"
if [ "${IN_PROCESS:-1}" != 0 ] && [ -x "$build/bench/tabulark_bench_actions" ]; then
  "$build/bench/tabulark_bench_actions" >"$in_process" 2>>"$tmp/errors.txt" || true
fi

echo "whole actions under Xvfb: $runs fresh processes per action and ratio, data: $data, quiet after $quiet ms;"
echo "$seconds s, load average before $load_before, after $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
if [ "$failed" -gt 0 ]; then echo "$failed runs gave no figures and are left out"; fi
python3 - "$tmp/figures" "$in_process" "$ratios" <<'EOF'
import json, statistics, sys

figures, in_process, ratios = sys.argv[1], sys.argv[2], sys.argv[3].split()
# The rows: (row, action, step, window title or None for the step's own damage).
rows = [
    ("bare: label repaint", "bare_label", "bare_label", None),
    ("bare: new window", "bare_window", "bare_window", "New window"),
    ("load", "load", "load", None),
    ("table", "table", "table", None),
    ("graph", "graph", "graph", None),
    ("relative check", "relative", "relative", None),
    ("tick data set 2", "tick", "tick", None),
    ("representative values", "stats", "stats", "*"),
    ("print: name box", "print", "name_box", "印刷"),
    ("print: Enter to sheet", "print", "print", "印刷　by Ostrevin"),
    ("print: Enter to PDF dialog", "print", "print", "PDF として保存"),
    ("right-click menu", "menu", "menu", "*"),
    ("save dialog", "save_dialog", "save_dialog", "*"),
    ("cumulative table", "cumulative", "cumulative", "*"),
    ("box plot", "box_plot", "box_plot", "*"),
    ("hint window", "hint", "hint", "*"),
    ("editor", "editor", "editor", "*"),
]
# The in-process figure for the same action (tabulark_bench_actions), by row.
same = {"load": "load", "table": "table", "graph": "graph_polygon", "tick data set 2": "tick",
        "print: Enter to sheet": "print_sheet", "cumulative table": "cumulative_table", "box plot": "box_plot",
        "hint window": "hint_window"}

first, last, window = {}, {}, {}
for line in open(figures, encoding="utf-8"):
    f = line.rstrip("\n").split(" ")
    action, ratio, kind = f[0], f[1], f[2]
    if kind == "step":
        first.setdefault((action, ratio, f[3]), []).append(float(f[5]))
        last.setdefault((action, ratio, f[3]), []).append(float(f[7]))
    elif kind == "window":
        window.setdefault((action, ratio, f[3]), []).append((" ".join(f[13:]), float(f[7]), float(f[9]), float(f[11])))

inp = {}
try:
    for o in json.load(open(in_process)):
        inp[(o["action"], str(o["ratio"]))] = (o["cold_ms"], o["warm_ms"])
except (ValueError, OSError):
    pass


def cell(values):
    kept = [v for v in values if v >= 0]
    if not kept:
        return f"{'-':>6} {'-':>7}"
    mark = "*" if len(kept) < len(values) else " "
    return f"{statistics.median(kept):6.1f} {max(kept):6.1f}{mark}"


def windows_of(key, title):
    return [(paint, whole, end) for t, paint, whole, end in window.get(key, [])
            if title == "*" or t == title]


heads = ["first pixels", "window's first", "window whole", "window's last", "last pixels", "in-process"]
print()
print(f"{'':27} {'':>5} | " + " | ".join(f"{h:^14}" for h in heads))
print(f"{'action':27} {'ratio':>5} | " + " | ".join(f"{'median':>6} {'worst':>7}" for _ in heads[:-1]) +
      f" | {'cold':>6} {'warm':>7}")
for ratio in ratios:
    for row, action, step, title in rows:
        key = (action, ratio, step)
        if key not in first:
            continue
        w = windows_of(key, title) if title else []
        ip = inp.get((same.get(row, ""), ratio))
        ipc = f"{ip[0]:6.1f} {ip[1]:6.1f} " if ip else f"{'-':>6} {'-':>7}"
        print(f"{row:27} {ratio:>5} | {cell(first[key])} | {cell([v[0] for v in w])} | {cell([v[1] for v in w])} | "
              f"{cell([v[2] for v in w])} | "
              f"{cell(last[key])} | {ipc}")
    print()
print("*: over the runs that had it (a window that another one covered at once is never whole)")
EOF
