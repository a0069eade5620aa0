// PLACEHOLDER: the print sheet is being built.
#include "app/Program.h"
#include "print/PrintSheet.h"

namespace tabulark {

void printSheet(Program&) {}
void closePrintSheet(Program&) {}

}  // namespace tabulark
