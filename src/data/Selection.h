// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulark {

struct Program;

// The click handler of the data-set ticks: fills the start and width boxes from the chosen data sets.
void selectDataSets(Program& program);

}  // namespace tabulark
