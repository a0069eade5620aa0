// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulark {

struct Program;
class ImageSurface;
class ProgramWindow;

// The application's property that a platform sets where a window taller than the screen
// should scroll inside instead (a browser page, which shows no more than its height).
inline constexpr char kFitsTallWindows[] = "tabularkFitsTallWindows";

// The print sheet, showing the copies of the table and the graph.
ProgramWindow* createPrintSheetWindow(Program& program, const ImageSurface& sheetTablePicture,
                                      const ImageSurface& sheetGraphPicture);

}  // namespace tabulark
