// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A graph-ready program state filled by hand: three classes, both data sets, header parts.

#include "TestProgram.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace tabulark::testing {

using Kind = DrawCall::Kind;

struct GraphFixture : TestProgram {
  // Three classes in slots of 87 pixels. Data set 1: 19 values (yStep 57), classes from 80,
  // width 13. Data set 2: 15 values (yStep 71), classes from 100, width 5, so that the
  // axis shows which data set labels it.
  GraphFixture() {
    AppState& st = state();
    st.classCount = 3;
    st.xStep = 87;
    st.variableUnit = QStringLiteral("(cm)");
    fill(1, 20, 80, 13, {2, 5, 1}, {0.25, 0.63, 0.12}, QStringLiteral("2006年"), QStringLiteral("(人)"));
    fill(2, 16, 100, 5, {4, 0, 3}, {0.57, 0, 0.43}, QStringLiteral("2016年"), QStringLiteral("(台)"));
  }

  void fill(int k, int lineCount, double start, double width, std::initializer_list<int> f,
            std::initializer_list<double> r, const QString& label, const QString& unit) {
    DataSet& d = dataSet(k);
    d.lineCount = lineCount;
    d.classStart = start;
    d.classWidth = width;
    int i = 0;
    for (int v : f) d.frequency[static_cast<std::size_t>(i++)] = v;
    i = 0;
    for (double v : r) d.relFrequency[static_cast<std::size_t>(i++)] = v;
    d.seriesLabel = label;
    d.seriesUnit = unit;
  }

  // Ticks the boxes without running their Click handlers, as a state left by earlier clicks.
  void choose(bool histogram, bool first, bool second, bool relative) {
    MainWindowControls& f = mainWindow();
    f.graphKind.selected = histogram ? 0 : 1;
    f.dataSetChecks[0].value = first ? 1 : 0;
    f.dataSetChecks[1].value = second ? 1 : 0;
    f.relativeCheck.value = relative ? 1 : 0;
  }

  std::vector<DrawCall> graph() const { return graphPicture.callsSinceCls(); }
};

// The calls between the frame (the first four lines) and the first axis title.
inline std::vector<DrawCall> dataMarkCalls(const std::vector<DrawCall>& calls) {
  std::vector<DrawCall> out;
  for (std::size_t i = 4; i < calls.size(); ++i) {
    if (calls[i].kind == Kind::Print && calls[i].y1 == 605) break;
    out.push_back(calls[i]);
  }
  return out;
}

inline bool isHorizontalGridLine(const DrawCall& c) {
  return c.kind == Kind::Line && c.y1 == c.y2 && c.x1 == 50 && c.x2 == 485 && c.y1 < 580;
}
inline bool isVerticalGridLine(const DrawCall& c) {
  return c.kind == Kind::Line && c.x1 == c.x2 && c.x1 > 50 && c.y1 == 580 && c.y2 == 10;
}

template <class Pred>
std::vector<DrawCall> select(const std::vector<DrawCall>& calls, Pred pred) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls)
    if (pred(c)) out.push_back(c);
  return out;
}

}  // namespace tabulark::testing
