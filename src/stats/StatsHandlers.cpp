#include "stats/StatsHandlers.h"

#include "core/Program.h"
#include "data/NumberRules.h"
#include "data/TableFormats.h"

namespace tabulark {

namespace {

// Form2 and Form3 as they come fresh from their design: the value labels of Form2 hold
// one full-width space each, those of Form3 nothing.
QString freshValueText(int k) { return k == 1 ? QStringLiteral("\u3000") : QString(); }

// Load of Form2 (k = 1) or Form3 (k = 2).
void fillStatsWindow(Program& program, int k) {
  StatsWindowModel& window = program.statsWindow(k);
  const DataSet& d = program.state.dataSet(k);
  window.values.fill(freshValueText(k));
  window.seriesLabel = d.seriesLabel;
  window.values[0] = numberText(d.range);
  // Only 0, 1 and 2 decimals have a format; any other count leaves the label as it was.
  // A mean that was never worked out shows as the empty text, as every unset field does.
  if (d.decimals >= 0 && d.decimals <= 2)
    window.values[1] = d.mean.hasValue ? formatFixed(d.mean, d.decimals) : QString();
  window.values[2] = numberText(d.median);
  window.values[3] = numberText(d.mode);
}

void show(Program& program, int k) {
  showWindow(program, program.statsWindow(k), [&program, k] { fillStatsWindow(program, k); });
}

}  // namespace

void openStatsWindow(Program& program, int k) {
  int& open = program.state.statsWindows;
  const int own = k == 1 ? 2 : 3;
  const int other = k == 1 ? 3 : 2;
  if (open == other) {
    // Either way the pair is shown Form2 first, then Form3.
    show(program, 1);
    show(program, 2);
    open = 4;
    return;
  }
  show(program, k);
  if (open != 4) open = own;
}

void closeStatsWindow(Program& program, int k) {
  int& open = program.state.statsWindows;
  const int otherK = k == 1 ? 2 : 1;
  if (open == 4) {
    open = k == 1 ? 3 : 2;
    unloadWindow(program, program.statsWindow(k));
    show(program, otherK);
  } else {
    open = 0;
    unloadWindow(program, program.statsWindow(k));
    bringForm1ToFront(program);
  }
  endIfNoWindowLeft(program);
}

void closeStatsWindowsForTable(Program& program) {
  int& open = program.state.statsWindows;
  if (open == 2 || open == 4) unloadWindow(program, program.form2);
  if (open == 3 || open == 4) unloadWindow(program, program.form3);
  open = 0;
}

}  // namespace tabulark
