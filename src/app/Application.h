#pragma once

// The program put together: the pictures' own settings, the captions of Form1 and the
// handler of every control, then Form1 Load. Also the shell's own handlers for Form5.

namespace tabulark {

struct Program;

// Sets up the surfaces and Form1's controls, wires every control to its handler, then runs
// Form1 Load: the start-up states and the empty table and graph frames.
void startUp(Program& program);

// Form5, the hint window.
void showHintWindow(Program& program);
void closeHintWindow(Program& program);

}  // namespace tabulark
