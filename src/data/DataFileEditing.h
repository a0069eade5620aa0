// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulark {

struct Program;

// The edit buttons: creates "k.txt" empty when it is missing, never
// touching an existing file, and hands it to the desktop's associated application; when the
// desktop has none, or handing over fails, the program's own editor opens it (DataEditor.h).
// When "k.txt" cannot be created or is not a regular file, tells the user and opens nothing.
void openDataFile(Program& program, int k);

}  // namespace tabulark
