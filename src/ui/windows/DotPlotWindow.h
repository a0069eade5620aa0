// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulark {

struct Program;
class ImageSurface;
class ProgramWindow;

// The dot plots on the graph's classes: "ドットプロット　by Ostrevin", with the switch that
// draws the histogram's bars behind the dots.
ProgramWindow* createDotPlotWindow(Program& program, const ImageSurface& picture);

}  // namespace tabulark
