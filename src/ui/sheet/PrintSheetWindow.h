// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulark {

struct Program;
class ImageSurface;
class ProgramWindow;

// The print sheet, showing the copies of the table and the graph.
ProgramWindow* createPrintSheetWindow(Program& program, const ImageSurface& sheetTablePicture,
                                      const ImageSurface& sheetGraphPicture);

}  // namespace tabulark
