// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "boxplot/BoxPlotDrawing.h"
#include "core/Controls.h"

#include <QString>

#include <array>
#include <vector>

namespace tabulark {

class Surface;

// The box plots over the histograms (the box-plot drawing's other look, 600 × 250): a panel a
// data set between the scale's grid top and its line, the first at the top, each with its
// histogram on the graph's classes standing on the panel's bottom and its box plot in a band
// above the tallest bar; one scale under them all, as the box plots alone have it.
namespace boxplot {

constexpr double kHistogramBoxHalfHeight = 8;
constexpr double kHistogramBoxBand = 30;    // the band at a panel's top that the box plot takes
constexpr double kHistogramBoxMiddle = 16;  // the box plot's middle, below the panel's top

// Panel `row` (0 at the top) of `rows`: its top and its bottom, where its bars stand.
double panelTop(int row, int rows);
double panelBottom(int row, int rows);

}  // namespace boxplot

// The graph's classes: the first value, the width, how many, and their bounds as the table
// counts them (count + 1 of them).
struct HistogramClasses {
  double start = 0;
  double width = 1;
  int count = 0;
  std::vector<double> bounds;
  int chosen = -1;  // the class chosen in any view, its stretch lit behind the panels; -1 for none
};

// One data set: its box plot, the counts of its values in each class, and its five numbers
// as the box-plot table writes and explains them (minimum, quartiles, median, maximum).
struct HistogramSeries {
  BoxPlotSeries plot;
  std::vector<int> counts;
  std::array<QString, 5> numberTexts;
  std::array<QString, 5> numberExplanations;
};

// Clears the surface and draws the panels and the scale, titled `scaleTitle`, the chosen class's
// stretch lit behind them as on the box plots alone; the bars share one height a count, that of
// the tallest bar of all. Returns the explained cells: a row per
// data set, a column per class (its bar) and then one per five number (its mark on the box).
// No series or no classes: the empty picture.
ExplainedPicture drawBoxOverHistogram(Surface& surface, const HistogramClasses& classes,
                                      const std::vector<HistogramSeries>& series, const QString& scaleTitle);

}  // namespace tabulark
