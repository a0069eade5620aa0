#pragma once

namespace tabulark {

struct Program;

// The print button: asks for the pupil's name, fills and shows the print sheet and prints it.
void fillAndPrintSheet(Program& program);
// The print sheet's "閉じる".
void closePrintSheet(Program& program);

}  // namespace tabulark
