// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Controls.h"

#include <vector>

namespace tabulark {

struct Program;
struct BoxPlotSeries;

// Whether data set k is loaded and ticked: it gets a box plot.
bool boxPlotShows(const Program& program, int k);
bool anyBoxPlot(const Program& program);

// The plots of the data sets loaded and ticked, data set 1 first, from their loaded values.
std::vector<BoxPlotSeries> boxPlotSeries(const Program& program);
// The window's table: the row names (最小値 … 平均値), then one column per plotted data set.
std::vector<TableColumn> boxPlotColumns(const Program& program);

// After every load and change of the data-set ticks, and as the window opens: the window's table
// and drawing show the data sets as they now stand. Nothing is drawn while the window is closed.
void drawBoxPlots(Program& program);

// The drawing alone: the box plots, or with the check box "ヒストグラムと重ねる" ticked and a
// table made, each over its histogram on the graph's classes (then explained by
// `pictureCells`). Nothing while the window is closed.
void drawBoxPlotDrawing(Program& program);
// After a table: the histograms follow its classes, while they are shown.
void redrawBoxOverHistogram(Program& program);

// "箱ひげ図を表示" in the graph's context menu, and the window's own buttons.
void showBoxPlotWindow(Program& program);
void closeBoxPlotWindow(Program& program);
void copyBoxPlot(Program& program);
void saveBoxPlot(Program& program);

}  // namespace tabulark
