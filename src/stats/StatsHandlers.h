// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulark {

struct Program;

// The stats buttons: the window of data set k.
void openStatsWindow(Program& program, int k);
// The "閉じる" button of the window of data set k.
void closeStatsWindow(Program& program, int k);
// Before every table (the table and graph buttons): the open representative-value windows close.
void closeStatsWindowsForTable(Program& program);

}  // namespace tabulark
