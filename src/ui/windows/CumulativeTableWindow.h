#pragma once

namespace tabulark {

struct Program;
class ProgramWindow;

// The cumulative frequency table: "累積度数分布表　by Ostrevin".
ProgramWindow* createCumulativeTableWindow(Program& program);

}  // namespace tabulark
