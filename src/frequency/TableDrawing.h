// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tabulark {

struct Program;

struct DataSet;

// The data set whose classes the table and the graph show: the first one ticked.
const DataSet& shownClasses(const Program& program);

// Redraws the whole frequency table in the table picture.
void drawFrequencyTable(Program& program);

// The top of the texts of row i for a row pitch of rowHeight pixels.
double tableRowY(int rowHeight, int i);

}  // namespace tabulark
