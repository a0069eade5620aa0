// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulark {

class ImageSurface;
struct Program;
class ProgramWindow;

// The cumulative frequency table: "累積度数分布表　by Ostrevin", and beside it the cumulative
// relative frequency polygon drawn on `polygon`.
ProgramWindow* createCumulativeTableWindow(Program& program, const ImageSurface& polygon);

}  // namespace tabulark
