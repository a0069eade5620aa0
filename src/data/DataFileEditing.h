#pragma once

namespace tabulark {

struct Program;

// Command6 (k = 1) and Command7 (k = 2): creates "k.txt" empty when it is missing, never
// touching an existing file, and hands it to the desktop's associated application.
void openDataFile(Program& program, int k);

}  // namespace tabulark
