// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulark {

struct Program;
class ImageSurface;
class ProgramWindow;

// The box plots and their numbers: "箱ひげ図　by Ostrevin", with the figure of how the
// quartiles are found under the box plots.
ProgramWindow* createBoxPlotWindow(Program& program, const ImageSurface& picture, const ImageSurface& quartiles);

}  // namespace tabulark
