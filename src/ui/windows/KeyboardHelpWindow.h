// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulark {

struct Program;
class ProgramWindow;

// "キーボードでの使い方": a table of the keys of the main window and of its pictures, each with
// what it does.
ProgramWindow* createKeyboardHelpWindow(Program& program);

}  // namespace tabulark
