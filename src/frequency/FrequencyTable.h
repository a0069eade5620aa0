// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulark {

struct Program;

// The table of the table and graph buttons: classes, counting, mode, relative frequencies and the
// drawing. False when it refuses the table: it has told the user why and drawn the empty frame.
bool createFrequencyTable(Program& program);

}  // namespace tabulark
