#pragma once

namespace tabulark {

struct Program;

// Command6 (k = 1) and Command7 (k = 2): creates "k.txt" empty when it is missing, never
// touching an existing file, and hands it to the desktop's associated application; when
// "k.txt" cannot be created or is not a regular file, tells the user and opens nothing.
void openDataFile(Program& program, int k);

}  // namespace tabulark
