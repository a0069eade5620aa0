// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "boxplot/Quartiles.h"
#include "surface/Color.h"
#include "surface/Surface.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tabulark {

class Surface;

// One data set in the figure of how the quartiles are found: its sorted values as the
// window writes them, where its quartiles come from, and their texts as the table shows them.
struct QuartileFigureSeries {
  QString label;
  QStringList values;  // ascending, at least one
  QuartilePlaces places;
  QString firstQuartile;
  QString median;
  QString thirdQuartile;
  Color color = 0;
  FillStyle fill = FillStyle::Solid;  // the heading's sample of the box plot's inside
  std::vector<bool> chosen = {};      // the values in the chosen class, lit; empty with none chosen
};

// The figure under the box plots: for each data set, a heading, then its sorted values in
// rows of equal cells (wrapped, as many a row as fit, 10 to 20), the median, the first and
// the third quartile marked in the data set's colour and named above their marks, the
// lower and upper halves bracketed underneath and named. Rows carry the strip of names
// above only where a mark stands and the strip below only where a half begins.
namespace quartilefigure {

constexpr double kMargin = 8;       // every text and mark keeps this far from the left and right edges
constexpr float kFontSize = 10.5F;  // every text; the values' own may be smaller (valueFontSize)
constexpr double kTextHeight = 14;  // an em at kFontSize
constexpr double kHeadingHeight = 24;
constexpr double kLabelStrip = 40;  // a name, its number, and the leader down to the mark
constexpr double kValueBand = 26;   // the values, and the brackets under them
constexpr double kNameStrip = 16;   // the halves' names
constexpr double kRowGap = 8;
constexpr double kBlockGap = 12;  // between two data sets
constexpr double kCellGap = 12;   // the least room between two values
constexpr double kMaxCell = 100;  // a few values are spread no wider apart than this
constexpr int kFewestPerRow = 10;
constexpr int kMostPerRow = 20;
// The rows of 199 values, kFewestPerRow a row: as many as the surface holds for a data set.
constexpr int kMostRows = (199 + kFewestPerRow - 1) / kFewestPerRow;
// The smallest value text a row is allowed to shrink to (at ratio 1) before it holds fewer values.
constexpr float kLegibleFontSize = 10;

// The offsets within a row's value band.
constexpr double kMarkTop = -2;     // a mark stands from the values' top - 2 …
constexpr double kMarkBottom = 16;  // … to their top + 16
constexpr double kBracketY = 24;    // the brackets' line; their ends rise 6 pixels
constexpr double kBracketRise = 6;
constexpr double kBracketInset = 3;  // a bracket ends this far inside its first and last cell

// The height of the figure when every data set has the most rows it can have (199 values
// in rows of 10): what its surface must hold.
constexpr double tallest(int dataSets) {
  const double block = kHeadingHeight + kMostRows * (kValueBand + kRowGap) + 3 * kLabelStrip + 2 * kNameStrip;
  return 2 * kMargin + dataSets * block + (dataSets - 1) * kBlockGap;
}

// Where everything of one data set stands. The value i is in row i / perRow, column
// i % perRow; its cell starts at kMargin + column × cell.
struct Row {
  double top = 0;
  bool labelled = false;  // a mark stands in this row
  bool named = false;     // a half begins in this row
  double valueTop = 0;    // the values' text top
  double bottom = 0;
};

struct Block {
  double top = 0;
  int perRow = 1;
  double cell = 0;
  float valueFontSize = kFontSize;
  std::vector<Row> rows;
  double bottom = 0;

  double cellLeft(std::size_t i) const;
  // The room of a value's text: its cell, less a third of the gap between two values.
  double valueRoom() const { return cell - kCellGap / 3; }
  const Row& rowOf(std::size_t i) const;
};

struct Layout {
  std::vector<Block> blocks;
  double height = 0;  // down to the last block's bottom and the margin under it; 0 without a series
};

// The layout on the surface, the texts measured in its font (which this sets).
Layout layOut(const std::vector<QuartileFigureSeries>& series, Surface& surface);

// The x of a mark: the middle of its value's cell, or the gap after the lower of its two values.
double markX(const Block& block, Middle middle);

// The lefts of texts `widths` wide, each as near as it can be to centred on its `centres`
// (ascending), kCellGap apart and within [low, high] as far as their widths allow.
std::vector<double> spreadOut(const std::vector<double>& centres, const std::vector<double>& widths, double low,
                              double high);

}  // namespace quartilefigure

// Clears the surface and draws the figure of each series, the first at the top. No series:
// the empty picture. Gives the height the figure takes.
double drawQuartileFigure(Surface& surface, const std::vector<QuartileFigureSeries>& series);

}  // namespace tabulark
