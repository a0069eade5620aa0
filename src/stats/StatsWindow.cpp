// PLACEHOLDER: the representative-value windows are being built.
#include "stats/StatsWindow.h"

#include "app/Program.h"
#include "app/ProgramWindow.h"

namespace tabulark {

ProgramWindow* createStatsWindow(Program& program, int k) {
  return new ProgramWindow(program, program.statsWindow(k));
}

}  // namespace tabulark
