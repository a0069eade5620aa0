// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulark {

struct Program;

// Whether there is a dot plot to show: the graph's classes and a ticked data set.
bool anyDotPlot(const Program& program);
// Draws the dot plots of the ticked data sets on the graph's classes into the dot-plot picture
// and its cells, only while the window is open.
void drawDotPlots(Program& program);
// A dot chosen in the picture (the menu's `choice`): its class becomes the chosen class; no dot
// chooses none.
void chooseDotPlotClass(Program& program);
void showDotPlotWindow(Program& program);
void closeDotPlotWindow(Program& program);
void copyDotPlot(Program& program);
void saveDotPlot(Program& program);

}  // namespace tabulark
