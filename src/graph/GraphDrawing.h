#pragma once

namespace tabulark {

struct Program;

// Redraws the whole graph in Form1.Picture2 for the current state and controls.
void drawGraph(Program& program);
// Clears Picture2 and draws the two-pixel axes.
void drawGraphFrame(Program& program);

}  // namespace tabulark
