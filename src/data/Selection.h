#pragma once

namespace tabulark {

struct Program;

// The Click handler of the Check1 group: fills Text1 and Text2 from the chosen data sets.
void selectDataSets(Program& program);

}  // namespace tabulark
