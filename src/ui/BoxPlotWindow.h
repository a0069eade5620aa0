#pragma once

namespace tabulark {

struct Program;
class ImageSurface;
class ProgramWindow;

// The box plots and their numbers: "箱ひげ図　by Ostrevin".
ProgramWindow* createBoxPlotWindow(Program& program, const ImageSurface& picture);

}  // namespace tabulark
