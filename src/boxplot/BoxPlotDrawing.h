// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "boxplot/ChosenClassStretch.h"
#include "boxplot/Quartiles.h"
#include "surface/Color.h"
#include "surface/Surface.h"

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
constexpr double kMeanArm = 6;  // half the size of the mean's "+"
constexpr double kLabelX = 10;
constexpr Color kGridColor = 0x00C0C0C0;  // light grey

constexpr double kMargin = 4;    // every text keeps this far from the picture's edges
constexpr double kLabelGap = 8;  // the least room between two numbers of the scale

// The shared scale: ticks `step` apart from `low` to `high`, covering every value.
struct Scale {
  double low = 0;
  double high = 1;
  double step = 1;
  int intervals() const;
  double tick(int i) const;  // low + i·step, free of the drift of repeated additions
  // The x of a value, within the scale's ends whatever the value (the middle for NaN).
  double x(double value) const;
};

// A scale of round numbers (1, 2 or 5 times a power of ten apart, at most 8 intervals)
// from at or below `lowest` to at or above `highest`. Equal ends get a step either side,
// a step of the value's last digit (10.123: 10.122 to 10.124). Near the ends of the double
// range, where round ticks would overflow, the values themselves are the ends, with a tick
// halfway where its number fits.
Scale scaleFor(double lowest, double highest);
// The same scale with its step widened as far as it takes for the numbers of its ticks,
// measured on `measure` in its current font, to stand kLabelGap apart within the picture.
Scale scaleFor(double lowest, double highest, const Surface& measure);

// The number written under tick i.
QString tickText(const Scale& scale, int i);
// The left edge of a text `width` wide centred at x, moved in as far as it takes to keep
// kMargin from the edges of a picture `pictureWidth` wide.
double labelLeft(double x, double width, double pictureWidth);

// The middle of plot `row` (0 at the top) of `rows` plots.
double rowY(int row, int rows);

// The text as it fits in `room` pixels in the surface's current font: whole, or its first
// characters and "…", as many as fit.
QString fitted(const Surface& surface, const QString& text, double room);

}  // namespace boxplot

// One data set's plot: its numbers as the box-plot table shows them.
struct BoxPlotSeries {
  QString label;
  FiveNumbers numbers;
  double mean = 0;
  Color color = 0;
  // The box's inside: solid in `color` with a near-black outline, or (the high-contrast look)
  // open or hatched in `color`, outlined in `color` two pixels wide.
  FillStyle fill = FillStyle::Solid;
};

namespace boxplot {

// The scale's grid lines, its line, ticks and numbers, and its title at its right end.
void drawScale(Surface& surface, const Scale& scale, const QString& title);
// One plot centred at height y, its box 2 × halfHeight tall, its label at the left.
void drawPlot(Surface& surface, const Scale& scale, const BoxPlotSeries& plot, double y, double halfHeight);

}  // namespace boxplot

// Clears the surface and draws the plots (the first at the top) and the scale, titled
// `scaleTitle`, the chosen class's stretch lit behind them. No series: the empty picture.
void drawBoxPlotPicture(Surface& surface, const std::vector<BoxPlotSeries>& series, const QString& scaleTitle,
                        const ClassStretch& chosen = {});

}  // namespace tabulark
