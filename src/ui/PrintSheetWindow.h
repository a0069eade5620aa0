#pragma once

namespace tabulark {

struct Program;
class ImageSurface;
class ProgramWindow;

// Form4, the print sheet, showing the copies of the table and the graph.
ProgramWindow* createPrintSheetWindow(Program& program, const ImageSurface& sheetPicture1,
                                      const ImageSurface& sheetPicture2);

}  // namespace tabulark
