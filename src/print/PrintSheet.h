#pragma once

namespace tabulark {

struct Program;

// Command10: asks for the pupil's name, fills and shows the print sheet and prints it.
void printSheet(Program& program);
// Form4's "閉じる".
void closePrintSheet(Program& program);

}  // namespace tabulark
