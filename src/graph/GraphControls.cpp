#include "graph/GraphControls.h"

#include "core/Program.h"
#include "graph/GraphDrawing.h"
#include "graph/GraphScales.h"

namespace tabulark {

void onOption1Click(Program& p, int index) {
  p.form1.command5.caption =
      index == 0 ? QStringLiteral("【ヒストグラム】作成") : QStringLiteral("【度数分布多角形】作成");
}

void onCheck2Click(Program& p) {
  OptionGroupModel& option1 = p.form1.option1;
  if (p.form1.check2.ticked()) {
    option1.select(1);
    option1.enabled[0] = false;
  } else {
    option1.enabled[0] = true;
  }
}

void makeGraph(Program& p) {
  // A refused table, or a first value above the largest value, leaves no classes: the old
  // graph must not stay beside the new table, and there are no slots to divide the axis
  // into, so the graph is the empty frame.
  if (p.state.classCount > 0) p.state.xStep = graph::slotWidth(p.state.classCount);
  drawGraph(p);
}

}  // namespace tabulark
