#include "graph/GraphDrawing.h"

#include "app/Program.h"
#include "surface/Surface.h"

namespace tabulark {

void drawGraphFrame(Program& p) {
  Surface& s = p.picture2;
  s.cls();
  s.line(50, 580, 435, 0, colors::gridLine);
  s.line(50, 581, 435, 0, colors::gridLine);
  s.line(50, 580, 0, -570, colors::gridLine);
  s.line(49, 580, 0, -570, colors::gridLine);
}

void drawGraph(Program& p) {
  drawGraphFrame(p);
  if (p.state.classCount == 0) return;
  // PLACEHOLDER: scales, marks and legends come with the graph subsystem.
}

}  // namespace tabulark
