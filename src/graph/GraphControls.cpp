// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/GraphControls.h"

#include "core/Program.h"
#include "graph/GraphDrawing.h"
#include "graph/GraphScales.h"

namespace tabulark {

void graphKindChosen(Program& p, int index) {
  p.mainWindow.graphButton.caption =
      index == kHistogramOption ? QStringLiteral("【ヒストグラム】作成") : QStringLiteral("【度数分布多角形】作成");
}

void relativeCheckChanged(Program& p) {
  OptionGroupModel& graphKind = p.mainWindow.graphKind;
  if (p.mainWindow.relativeCheck.ticked()) {
    graphKind.select(kPolygonOption);
    graphKind.enabled[kHistogramOption] = false;
  } else {
    graphKind.enabled[kHistogramOption] = true;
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
