#pragma once

#include "core/Program.h"
#include "render/ImageSurface.h"

namespace tabulark {

// The images the program draws on, each with `pixelRatio` image pixels to a pixel of the
// drawing (the screen's ratio): every place that puts the program together takes them, builds
// the Program on surfaces() and hands them to the main window, which shows them.
struct ProgramPictures {
  explicit ProgramPictures(double pixelRatio = 1.0)
      : picture1(kTableWidth, kTableHeight, pixelRatio),
        picture2(kGraphWidth, kGraphHeight, pixelRatio),
        sheetPicture1(kSheetTableWidth, kSheetTableHeight, pixelRatio),
        sheetPicture2(kGraphWidth, kGraphHeight, pixelRatio),
        boxPlotPicture(kBoxPlotWidth, kBoxPlotHeight, pixelRatio) {}

  Surfaces surfaces() { return {picture1, picture2, sheetPicture1, sheetPicture2, boxPlotPicture}; }

  ImageSurface picture1;        // the table
  ImageSurface picture2;        // the graph
  ImageSurface sheetPicture1;   // the print sheet's copy of the table
  ImageSurface sheetPicture2;   // the print sheet's copy of the graph
  ImageSurface boxPlotPicture;  // the box plots
};

}  // namespace tabulark
