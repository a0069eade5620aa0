// PLACEHOLDER: the print sheet window is being built.
#include "print/PrintSheetWindow.h"

#include "app/Program.h"
#include "app/ProgramWindow.h"

namespace tabulark {

ProgramWindow* createPrintSheetWindow(Program& program, const ImageSurface&, const ImageSurface&) {
  return new ProgramWindow(program, program.form4);
}

}  // namespace tabulark
