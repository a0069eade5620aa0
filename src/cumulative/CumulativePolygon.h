// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Controls.h"
#include "surface/Color.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace tabulark {

class Surface;
struct Program;

// The classes along the polygon's x axis.
struct PolygonClasses {
  double start = 0;
  double width = 1;
  int count = 0;
  QString unit;  // the variable's unit as the table heads its class column: "(cm)"
};

// One data set's cumulative relative frequency polygon: the cumulative relative frequency at
// each class's upper bound, in hundredths as the cumulative table shows it (0.31 is 31).
struct PolygonSeries {
  QString label;
  std::vector<int> hundredths;
  Color color = 0;
};

// Where the polygon first reaches a height (in hundredths): inside class `classIndex`, whose
// lower bound has `lowerHundredths` and upper bound `upperHundredths` (the higher of the two,
// and at least the height), a fraction `fraction` of the class width from its lower bound.
// On a flat stretch at exactly that height the left end is taken: the polygon reaches the
// height there first.
struct ReadOff {
  int classIndex = 0;
  int lowerHundredths = 0;
  int upperHundredths = 0;
  double fraction = 0;
  bool flatAfter = false;  // the polygon stays at that height over the next class
  bool operator==(const ReadOff&) const = default;
};
// Empty when the polygon never reaches the height (a data set without counted values).
std::optional<ReadOff> readOff(const std::vector<int>& hundredths, int height);

// The three heights of the read-off lines, in hundredths, and what each estimates.
inline constexpr int kReadOffHeights[] = {25, 50, 75};

// The picture: a grid from 0 to 1 at steps of 0.25, the class bounds along the x axis, one
// polygon per series in its colour, the dashed read-off lines at 0.25, 0.5 and 0.75, and under
// it each series' estimates of its quartiles. Returns the explained cells: a row per series,
// a column per class bound (its vertex), then one per read-off line (its estimate). Nothing but
// the empty background without classes or series.
ExplainedPicture drawCumulativePolygon(Surface& surface, const PolygonClasses& classes,
                                       const std::vector<PolygonSeries>& series);

// "152 未満の累積相対度数 0.31 …": what the vertex at class bound i (0 to count) stands for.
QString polygonVertexExplanation(const PolygonClasses& classes, const std::vector<int>& hundredths, int bound);
// "0.25 の高さで折れ線と交わるのは 150 以上 152 未満の階級：150 + (0.25 − 0.19) ÷ (0.31 − 0.19) × 2 = 151.0".
QString readOffExplanation(const PolygonClasses& classes, int height, const ReadOff& r);
// The estimate as the picture writes it: one place more than the class bounds have.
QString readOffText(const PolygonClasses& classes, const ReadOff& r);

// One series' quartiles as the box plot works them out from the values themselves: the texts
// of the first quartile, the median and the third, and how each came about.
struct ExactQuartiles {
  QString label;  // the series' label, as the polygon's cells name it
  std::array<QString, 3> texts;
  std::array<QString, 3> workings;
};
// Under each series' estimates, on a line of their own, the quartiles from the values: each
// under the estimate it goes with, explained by a cell of its own (a column per quartile after
// the estimates'). `exact` has one entry per series drawn, in the order drawn; a series without
// estimates gets none. Nothing when the counts of series differ.
void writeExactQuartiles(Surface& surface, ExplainedPicture& cells, const std::vector<ExactQuartiles>& exact);

// The polygon's context menu.
void copyCumulativePolygon(Program& program);
void saveCumulativePolygon(Program& program);

}  // namespace tabulark
