#pragma once

namespace tabulark {

struct Program;

// Command4: classes, counting, mode, relative frequencies and the table.
void createFrequencyTable(Program& program);

}  // namespace tabulark
