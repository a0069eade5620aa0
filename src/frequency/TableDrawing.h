#pragma once

namespace tabulark {

struct Program;

// Redraws the whole frequency table in Form1.Picture1.
void drawFrequencyTable(Program& program);

}  // namespace tabulark
