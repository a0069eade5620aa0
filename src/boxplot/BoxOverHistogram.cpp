// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxplot/BoxOverHistogram.h"

#include "numbers/WorkingPhrases.h"
#include "surface/Surface.h"

#include <algorithm>
#include <cmath>

namespace tabulark {

namespace boxplot {

// Draws one panel per data set, stacked from kGridTop down to kAxisY, with histogram bars at the
// bottom and a box plot above them, and records a cell with its explanation for each bar and each
// of the five numbers. drawBoxOverHistogram checks the sizes of the lists, works out one scale and
// one height per count for all panels, then has drawPanel fill them in turn. A panel's bottom is
// the next one's top, so no gap is left between them.
double panelTop(int row, int rows) { return kGridTop + (kAxisY - kGridTop) * row / rows; }
double panelBottom(int row, int rows) { return panelTop(row + 1, rows); }

}  // namespace boxplot

using namespace boxplot;

namespace {

// A bar as the box is drawn: solid in the data set's colour with a near-black outline, or
// (the high-contrast look) open or hatched in the colour, outlined in it two pixels wide.
void setFillOf(Surface& s, const BoxPlotSeries& plot) {
  const bool solid = plot.fill == FillStyle::Solid;
  s.setDrawWidth(solid ? 1 : 2);
  s.setForeColor(solid ? colors::gridLine : plot.color);
  s.setFillStyle(plot.fill);
  s.setFillColor(plot.color);
}

// Rounds the edges rather than the width, so that neighbouring classes meet without a gap or
// overlap: 10.4 to 20.6 gives left 10 and width 11, and the next class starts at 21.
QRect rectOf(double x1, double y1, double x2, double y2) {
  const int left = static_cast<int>(std::lround(x1));
  const int top = static_cast<int>(std::lround(y1));
  return {left, top, static_cast<int>(std::lround(x2)) - left, static_cast<int>(std::lround(y2)) - top};
}

// Relies on the caller's checks: h.counts holds c.count entries and c.bounds one more.
void drawPanel(Surface& s, const Scale& scale, const HistogramClasses& c, const HistogramSeries& h, int row, int rows,
               double unit, ExplainedPicture& cells) {
  const double top = panelTop(row, rows);
  const double base = panelBottom(row, rows);
  const BoxPlotSeries& plot = h.plot;
  setFillOf(s, plot);
  for (int k = 0; k < c.count; ++k) {
    const int n = h.counts[static_cast<std::size_t>(k)];
    const double x1 = scale.x(c.bounds[static_cast<std::size_t>(k)]);
    const double x2 = scale.x(c.bounds[static_cast<std::size_t>(k) + 1]);
    const double height = std::round(n * unit);
    if (n > 0) s.box(px(x1), px(base - height), px(x2 - x1), px(height));
    // An empty class is explained on a strip just above the bottom.
    cells.cells.push_back({row, k, rectOf(x1, base - std::max(height, 4.0), x2, base), QString::number(n), QString(),
                           plot.label + QStringLiteral("：") + classRangeText(c.start, c.width, k) +
                               QStringLiteral("の階級の度数 ") + QString::number(n) + chosenClassNote(k == c.chosen)});
  }
  // Undoes setFillOf, so that the line between panels is not drawn with the two-pixel width of the
  // high-contrast look.
  s.setFillStyle(FillStyle::Transparent);
  s.setDrawWidth(1);
  // The last panel stands on the scale's line.
  if (row + 1 < rows) s.line(px(kScaleLeft), px(base), px(kScaleRight - kScaleLeft), 0, colors::gridLine);

  const double y = top + kHistogramBoxMiddle;
  drawPlot(s, scale, plot, y, kHistogramBoxHalfHeight);
  const FiveNumbers& f = plot.numbers;
  // In the order of numberTexts and numberExplanations, which are read with the same index.
  const double marks[] = {f.minimum, f.firstQuartile, f.median, f.thirdQuartile, f.maximum};
  for (std::size_t i = 0; i < 5; ++i) {
    const double x = scale.x(marks[i]);
    // The marks' columns follow the classes': with 6 classes the minimum is column 6 and the
    // maximum column 10. Each cell is wider than its mark, 9 across, to be easier to hit.
    cells.cells.push_back({row, c.count + static_cast<int>(i),
                           rectOf(x - 4, y - kHistogramBoxHalfHeight, x + 5, y + kHistogramBoxHalfHeight + 1),
                           h.numberTexts[i], QString(), plot.label + QStringLiteral("：") + h.numberExplanations[i]});
  }
}

}  // namespace

ExplainedPicture drawBoxOverHistogram(Surface& s, const HistogramClasses& c, const std::vector<HistogramSeries>& series,
                                      const QString& scaleTitle) {
  s.cls();
  ExplainedPicture cells;
  // A negative count would turn into a huge size; the next line refuses it.
  const auto classCount = static_cast<std::size_t>(std::max(c.count, 0));
  if (series.empty() || c.count < 1 || c.bounds.size() != classCount + 1) return cells;
  for (const HistogramSeries& h : series)
    if (h.counts.size() != classCount) return cells;
  // The scale starts from the classes' bounds and widens to the box plots' numbers, since a value
  // may lie outside every class: with classes from 10 to 50 and a maximum of 55, it must reach 55.
  double lowest = c.bounds.front();
  double highest = c.bounds.back();
  // Starts at 1, so that the division for unit below is never by zero when no class holds a value.
  int most = 1;
  for (const HistogramSeries& h : series) {
    lowest = std::min({lowest, h.plot.numbers.minimum, h.plot.mean});
    highest = std::max({highest, h.plot.numbers.maximum, h.plot.mean});
    for (int k = 0; k < c.count; ++k) most = std::max(most, h.counts[static_cast<std::size_t>(k)]);
  }
  s.setFontSize(12);
  const Scale scale = scaleFor(lowest, highest, s);
  // Drawn before the scale and the panels, so that they lie on top of it.
  if (c.chosen >= 0 && c.chosen < c.count) {
    const auto k = static_cast<std::size_t>(c.chosen);
    drawChosenClassStretch(s, scale.x(c.bounds[k]), scale.x(c.bounds[k + 1]));
  }
  drawScale(s, scale, scaleTitle);
  const int rows = static_cast<int>(series.size());
  // All panels are equally high, so the first one serves for all. A panel 100 high less the band
  // of 30 leaves 70; with a largest count of 7, each count is 10 high.
  const double unit = (panelBottom(0, rows) - panelTop(0, rows) - kHistogramBoxBand) / most;
  for (int r = 0; r < rows; ++r) drawPanel(s, scale, c, series[static_cast<std::size_t>(r)], r, rows, unit, cells);
  cells.rowCount = rows;
  cells.columnCount = c.count + 5;
  return cells;
}

}  // namespace tabulark
