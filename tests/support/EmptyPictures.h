// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the table and the graph show without a class: their frames and nothing of a data set.

#include "surface/RecordingSurface.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace tabulark::testing {

// The table without a class: no heading, bound or count, only the words of its frame, and
// no rule between the headings' (y 61) and the total's (y 580).
inline void expectEmptyTable(const RecordingSurface& table) {
  const QStringList frameWords{QStringLiteral("合 計"), QStringLiteral("以上"), QStringLiteral("未満")};
  for (const DrawCall& p : table.prints()) EXPECT_TRUE(frameWords.contains(p.text)) << p.text.toStdString();
  for (const DrawCall& l : table.callsOfKind(DrawCall::Kind::Line))
    EXPECT_FALSE(l.y1 == l.y2 && l.y1 > 61 && l.y1 < 580) << "a rule at y " << l.y1;
}

// The graph without a class: its axes (y 580, x 50) in the frame's colour and nothing else,
// no bar, point, text or line in a data set's colour.
inline void expectEmptyGraph(const RecordingSurface& graph) {
  bool xAxis = false, yAxis = false;
  for (const DrawCall& c : graph.callsSinceCls()) {
    ASSERT_EQ(c.kind, DrawCall::Kind::Line) << c.text.toStdString();
    EXPECT_EQ(c.color, colors::gridLine) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    xAxis = xAxis || (c.y1 == 580 && c.y2 == 580);
    yAxis = yAxis || (c.x1 == 50 && c.x2 == 50);
  }
  EXPECT_TRUE(xAxis && yAxis);
}

}  // namespace tabulark::testing
