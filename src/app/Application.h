// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program put together: the pictures' own settings, the main window's captions, its Load
// and the clicks of every control (app/Clicks.h).

namespace tabulark {

struct Program;

// Sets up the surfaces and the main window's controls, runs its Load (the start-up states and the
// empty table and graph frames), sets up the following windows and wires every click.
void startUp(Program& program);

}  // namespace tabulark
