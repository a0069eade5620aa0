#pragma once

// The program put together: the pictures' own settings, the captions of Form1, Form1 Load and
// the clicks of every control (app/Clicks.h). Also the shell's own handlers for Form5.

namespace tabulark {

struct Program;

// Sets up the surfaces and Form1's controls, runs Form1 Load (the start-up states and the
// empty table and graph frames), sets up the following windows and wires every click.
void startUp(Program& program);

// Form5, the hint window.
void showHintWindow(Program& program);
void closeHintWindow(Program& program);

}  // namespace tabulark
