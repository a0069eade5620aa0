#pragma once

#include "boxplot/Quartiles.h"
#include "surface/Color.h"

#include <QString>

#include <vector>

namespace tabulark {

class Surface;

// The box-plot drawing (600 × 250 pixels): horizontal box plots on one shared scale, the
// series labels at the left, the scale and its title below. Plain numbers first, so that
// the drawing and its tests share every coordinate.
namespace boxplot {

constexpr double kScaleLeft = 130;   // x of the scale's low end
constexpr double kScaleRight = 570;  // x of its high end
constexpr double kAxisY = 190;       // the scale line
constexpr double kGridTop = 20;      // top of the scale's grid lines
constexpr double kBoxHalfHeight = 18;
constexpr double kMeanArm = 6;       // half the size of the mean's "+"
constexpr double kLabelX = 10;
constexpr Color kGridColor = 0x00C0C0C0;  // light grey

// The shared scale: round ticks `step` apart from `low` to `high`, covering every value.
struct Scale {
  double low = 0;
  double high = 1;
  double step = 1;
  int intervals() const;
  double tick(int i) const;  // low + i·step, free of the drift of repeated additions
  double x(double value) const;
};

// A scale of round numbers (1, 2 or 5 times a power of ten apart, at most 8 intervals)
// from at or below `lowest` to at or above `highest`. Equal ends get one step either side.
Scale scaleFor(double lowest, double highest);

// The middle of plot `row` (0 at the top) of `rows` plots.
double rowY(int row, int rows);

// Every `labelEvery`-th tick carries its number, so that the numbers do not run into one another.
int labelEvery(const Scale& scale);

}  // namespace boxplot

// One data set's plot.
struct BoxPlotSeries {
  QString label;
  FiveNumbers numbers;
  double mean = 0;
  Color color = 0;
};

// Clears the surface and draws the plots (the first at the top) and the scale, titled
// `scaleTitle`. No series: the empty picture.
void drawBoxPlotPicture(Surface& surface, const std::vector<BoxPlotSeries>& series, const QString& scaleTitle);

}  // namespace tabulark
