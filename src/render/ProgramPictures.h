// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Program.h"
#include "render/ImageSurface.h"

namespace tabulark {

// The images the program draws on, each with `pixelRatio` image pixels to a pixel of the
// drawing (the screen's ratio): every place that puts the program together takes them, builds
// the Program on surfaces() and hands them to the main window, which shows them.
struct ProgramPictures {
  explicit ProgramPictures(double pixelRatio = 1.0)
      : tablePicture(kTableWidth, kTableHeight, pixelRatio),
        graphPicture(kGraphWidth, kGraphHeight, pixelRatio),
        sheetTablePicture(kSheetTableWidth, kSheetTableHeight, pixelRatio),
        sheetGraphPicture(kGraphWidth, kGraphHeight, pixelRatio),
        boxPlotPicture(kBoxPlotWidth, kBoxPlotHeight, pixelRatio),
        quartileFigure(kQuartileFigureWidth, kQuartileFigureHeight, pixelRatio),
        cumulativePolygon(kCumulativePolygonWidth, kCumulativePolygonHeight, pixelRatio),
        dotPlotPicture(kDotPlotWidth, kDotPlotHeight, pixelRatio) {}

  Surfaces surfaces() {
    return {tablePicture,   graphPicture,   sheetTablePicture, sheetGraphPicture,
            boxPlotPicture, quartileFigure, cumulativePolygon, dotPlotPicture};
  }

  ImageSurface tablePicture;       // the table
  ImageSurface graphPicture;       // the graph
  ImageSurface sheetTablePicture;  // the print sheet's copy of the table
  ImageSurface sheetGraphPicture;  // the print sheet's copy of the graph
  ImageSurface boxPlotPicture;     // the box plots
  ImageSurface quartileFigure;     // how their quartiles are found
  ImageSurface cumulativePolygon;  // the cumulative relative frequency polygon; its image is made when first drawn
  ImageSurface dotPlotPicture;     // the dot plots (its image made when first drawn on)
};

}  // namespace tabulark
