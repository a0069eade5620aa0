// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulark {

struct Program;

// The print button: asks for the pupil's name, fills and shows the print sheet and prints it.
void fillAndPrintSheet(Program& program);
// The print sheet's "閉じる".
void closePrintSheet(Program& program);

}  // namespace tabulark
