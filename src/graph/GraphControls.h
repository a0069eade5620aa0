#pragma once

namespace tabulark {

struct Program;

// Option1 Click with the index of the option clicked: Command5's caption.
void onOption1Click(Program& program, int index);
// Check2 Click: relative frequencies are shown only as a polygon.
void onCheck2Click(Program& program);
// Command5's graph, once the table has been made afresh: the slot width and the graph.
void makeGraph(Program& program);

}  // namespace tabulark
