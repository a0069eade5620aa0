#pragma once

namespace tabulark {

struct Program;

// Command8 (k = 1, Form2) and Command9 (k = 2, Form3).
void openStatsWindow(Program& program, int k);
// The "閉じる" button of Form2 (k = 1) or Form3 (k = 2).
void closeStatsWindow(Program& program, int k);
// Before every table (Command4, Command5): the open representative-value windows close.
void closeStatsWindowsForTable(Program& program);

}  // namespace tabulark
