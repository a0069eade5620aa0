// PLACEHOLDER: the graph controls are being built; these bodies only let the program link.
#include "app/Program.h"
#include "graph/GraphControls.h"

namespace tabulark {

void onOption1Click(Program&, int) {}
void onCheck2Click(Program&) {}
void makeGraph(Program&) {}

}  // namespace tabulark
