// PLACEHOLDER: the representative-value windows are being built.
#include "app/Program.h"
#include "stats/StatsWindows.h"

namespace tabulark {

void openStatsWindow(Program&, int) {}
void closeStatsWindow(Program&, int) {}
void closeStatsWindowsForTable(Program&) {}

}  // namespace tabulark
