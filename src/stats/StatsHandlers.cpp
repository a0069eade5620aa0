// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/StatsHandlers.h"

#include "core/Program.h"
#include "numbers/NumberRules.h"
#include "numbers/TableFormats.h"
#include "stats/StatsExplanations.h"

namespace tabulark {

namespace {

// The two windows as they come fresh from their design: the value labels of data set 1's
// hold one full-width space each, those of data set 2's nothing.
QString freshValueText(int k) { return k == 1 ? QStringLiteral("\u3000") : QString(); }

// Load of the window of data set k.
void fillStatsWindow(Program& program, int k) {
  StatsWindowModel& window = program.statsWindow(k);
  const DataSet& d = program.state.dataSet(k);
  window.values.fill(freshValueText(k));
  window.seriesLabel = d.seriesLabel;
  window.values[0] = numberText(d.range);
  // Only 0, 1 and 2 decimals have a format; any other count leaves the label as it was.
  // A mean that was never worked out shows as the empty text, as every unset field does.
  const bool meanShown = d.decimals >= 0 && d.decimals <= 2;
  if (meanShown) window.values[1] = d.mean.hasValue ? formatFixed(d.mean, d.decimals) : QString();
  window.values[2] = numberText(d.median);
  window.values[3] = numberText(d.mode);
  window.explanations = {rangeExplanation(d), meanExplanation(d, meanShown ? window.values[1] : QString()),
                         medianExplanation(d), modeExplanation(d)};
}

void show(Program& program, int k) {
  showWindow(program, program.statsWindow(k), [&program, k] { fillStatsWindow(program, k); });
}

}  // namespace

void openStatsWindow(Program& program, int k) {
  OpenStatsWindows& open = program.state.openStatsWindows;
  const OpenStatsWindows own = k == 1 ? OpenStatsWindows::DataSet1 : OpenStatsWindows::DataSet2;
  const OpenStatsWindows other = k == 1 ? OpenStatsWindows::DataSet2 : OpenStatsWindows::DataSet1;
  if (open == other) {
    // Either way the pair is shown data set 1 first, then data set 2.
    show(program, 1);
    show(program, 2);
    open = OpenStatsWindows::Both;
    return;
  }
  show(program, k);
  if (open != OpenStatsWindows::Both) open = own;
}

void closeStatsWindow(Program& program, int k) {
  OpenStatsWindows& open = program.state.openStatsWindows;
  const int otherK = k == 1 ? 2 : 1;
  if (open == OpenStatsWindows::Both) {
    open = k == 1 ? OpenStatsWindows::DataSet2 : OpenStatsWindows::DataSet1;
    unloadWindow(program, program.statsWindow(k));
    show(program, otherK);
  } else {
    open = OpenStatsWindows::Neither;
    unloadWindow(program, program.statsWindow(k));
    bringMainWindowToFront(program);
  }
  endIfNoWindowLeft(program);
}

void closeStatsWindowsForTable(Program& program) {
  OpenStatsWindows& open = program.state.openStatsWindows;
  const bool both = open == OpenStatsWindows::Both;
  if (both || open == OpenStatsWindows::DataSet1) unloadWindow(program, program.statsWindow1);
  if (both || open == OpenStatsWindows::DataSet2) unloadWindow(program, program.statsWindow2);
  open = OpenStatsWindows::Neither;
}

}  // namespace tabulark
