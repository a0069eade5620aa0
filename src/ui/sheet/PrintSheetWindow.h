#pragma once

namespace tabulark {

struct Program;
class ImageSurface;
class ProgramWindow;

// The print sheet, showing the copies of the table and the graph.
ProgramWindow* createPrintSheetWindow(Program& program, const ImageSurface& sheetTablePicture,
                                      const ImageSurface& sheetGraphPicture);

}  // namespace tabulark
