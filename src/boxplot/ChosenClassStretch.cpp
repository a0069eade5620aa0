// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxplot/ChosenClassStretch.h"

#include "boxplot/BoxPlotDrawing.h"
#include "core/Program.h"
#include "frequency/ClassCounting.h"
#include "frequency/TableDrawing.h"
#include "surface/Surface.h"

namespace tabulark {

// Finds the class chosen in any view and turns it into a pair of bounds, which then select the
// values to light and, once mapped to x, the band behind the box plots. No chosen class, or one
// without an upper bound in the list, gives the default stretch, which is not shown.
ClassStretch chosenClassStretch(const Program& p) {
  const DataSet& classes = shownClasses(p);
  const int lit = p.state.litClass(classes);
  if (lit < 0) return {};
  const std::vector<double> bounds = classBounds(classes, p.state.classCount);
  const auto i = static_cast<std::size_t>(lit);
  if (i + 1 >= bounds.size()) return {};
  return {true, bounds[i], bounds[i + 1]};
}

// Counting with classOf over just these two bounds leaves a single class, 0, so a value on a bound
// falls as it does in the table. A stretch not shown gives an empty list, not one of false
// entries.
std::vector<bool> valuesInStretch(const ClassStretch& stretch, const std::vector<double>& values) {
  std::vector<bool> in;
  if (!stretch.shown) return in;
  const std::vector<double> bounds{stretch.lower, stretch.upper};
  in.reserve(values.size());
  for (const double v : values) in.push_back(classOf(bounds, v) == 0);
  return in;
}

void drawChosenClassStretch(Surface& s, double left, double right) {
  if (right - left < 1) return;  // off the scale
  s.setDrawWidth(1);
  s.setForeColor(kChosenClassBackground);
  s.setFillStyle(FillStyle::Solid);
  s.setFillColor(kChosenClassBackground);
  // Ends one pixel above the scale line, so the band stays clear of it.
  s.box(px(left), px(boxplot::kGridTop), px(right - left), px(boxplot::kAxisY - 1 - boxplot::kGridTop));
}

}  // namespace tabulark
