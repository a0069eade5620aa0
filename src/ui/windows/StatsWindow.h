// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulark {

struct Program;
class ProgramWindow;

// The window of the representative values of data set k.
ProgramWindow* createStatsWindow(Program& program, int k);

}  // namespace tabulark
