// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulark {

struct Program;
class ProgramWindow;

// The program's own editor of "k.txt": the text with its line numbers, what loading will make
// of it underneath, and "保存" and "閉じる" in the colour of the data set's edit button.
ProgramWindow* createDataEditorWindow(Program& program, int k);

}  // namespace tabulark
