#pragma once

namespace tabulark {

struct Program;
class ProgramWindow;

// Form2 (k = 1) or Form3 (k = 2).
ProgramWindow* createStatsWindow(Program& program, int k);

}  // namespace tabulark
