// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every click of the program in one table: for each control, the steps its click runs in
// order (its handler, then what follows it). Once the outermost click has run its steps,
// `Program::clickDone` lets the windows show the models again.

namespace tabulark {

struct Program;

// Sets the click handler of every control model, menu item and window button from the table.
// Runs at start-up, once the menus have their items.
void wireClicks(Program& program);

}  // namespace tabulark
