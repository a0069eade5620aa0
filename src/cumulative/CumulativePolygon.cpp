// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cumulative/CumulativePolygon.h"

#include "core/Program.h"
#include "core/ShellServices.h"
#include "numbers/DecimalDigits.h"
#include "numbers/NumberRules.h"
#include "numbers/TableFormats.h"
#include "numbers/WorkingPhrases.h"
#include "surface/Surface.h"

#include <algorithm>
#include <cmath>

namespace tabulark {

namespace {

// The plot area: the height 0 at kBottom, 1 at kTop, the first class bound at kLeft and the last
// at kRight.
constexpr double kLeft = 64, kRight = 576, kTop = 40, kBottom = 320;
// Under the plot, two lines a series: the estimates read off the polygon, and under them the
// quartiles worked out from the values themselves.
constexpr double kLegendTop = 368, kLegendLine = 14, kLegendSeries = 28;
constexpr float kFontSize = 9;
// A dash and its gap repeat every 10 pixels.
constexpr double kDash = 6, kGap = 4;
constexpr Color kGridColor = rgb(192, 192, 192);
// These names and the height texts below share the indexes 0 to 2, which readOffExplanation picks
// for the heights 25, 50 and 75.
const QString kEstimateNames[] = {QStringLiteral("第 1 四分位数"), QStringLiteral("中央値"),
                                  QStringLiteral("第 3 四分位数")};
const QString kHeightTexts[] = {QStringLiteral("0.25"), QStringLiteral("0.5"), QStringLiteral("0.75")};

// Heights are whole hundredths, and y grows downwards: 25 gives 320 − 280 × 0.25 = 250.
double yOf(int hundredths) { return kBottom - (kBottom - kTop) * hundredths / 100.0; }
// The position counts classes from the first bound and may fall inside a class: with 8 classes,
// 2.5 gives 64 + 512 × 2.5 / 8 = 224. The count must not be 0, which drawCumulativePolygon checks
// before it draws.
double xOf(const PolygonClasses& c, double position) { return kLeft + (kRight - kLeft) * position / c.count; }

QString hundredthsWords(int hundredths) { return formatFixed(hundredths / 100.0, 2); }
// Bound 0 is the lower end of the first class and bound c.count the upper end of the last, so
// there is one bound more than there are classes.
QString boundWords(const PolygonClasses& c, int bound) { return classBoundWords(c.start + bound * c.width, c.width); }

// The places the class bounds are written with.
int boundPlaces(const PolygonClasses& c) { return std::max(decimalPlaces(c.start), decimalPlaces(c.width)); }

double estimate(const PolygonClasses& c, const ReadOff& r) { return c.start + (r.classIndex + r.fraction) * c.width; }

// A dashed line from (x1, y1) to (x2, y2), horizontal or vertical, touching both ends: the last
// dash runs on to the end rather than stop short of it.
void dashedLine(Surface& s, double x1, double y1, double x2, double y2, Color color) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  // Without a length there is no direction, and the divisions below would be by 0.
  if (length <= 0) return;
  const double ux = (x2 - x1) / length;
  const double uy = (y2 - y1) / length;
  for (double from = 0; from < length; from += kDash + kGap) {
    // A dash whose following gap would reach the end takes in that gap: a length of 27 gives 0–6,
    // 10–16 and 20–27.
    const double to = from + kDash + kGap >= length ? length : from + kDash;
    s.line(px(x1 + ux * from), px(y1 + uy * from), px(ux * (to - from)), px(uy * (to - from)), color);
  }
}

void printAt(Surface& s, double x, double y, const QString& text) { s.printAt(px(x), px(y), text); }

// The font size is in points, at 4/3 pixel each: 9 points are 12 pixels.
double textHeight() { return kFontSize * 4 / 3; }

// A square with the rounded point in its middle; a half of 4 makes it 9 pixels wide and high.
QRect areaAround(double x, double y, int half) {
  return {static_cast<int>(std::lround(x)) - half, static_cast<int>(std::lround(y)) - half, 2 * half + 1, 2 * half + 1};
}

void drawGrid(Surface& s, const PolygonClasses& c) {
  s.setDrawWidth(1);
  s.setForeColor(colors::black);
  for (int h = 0; h <= 100; h += 25) {
    const double y = yOf(h);
    // Height 0 gets no grid line, since the horizontal axis is drawn there below.
    if (h > 0) s.line(px(kLeft), px(y), px(kRight - kLeft), 0, kGridColor);
    const QString label = h == 0 ? QStringLiteral("0") : hundredthsWords(h);
    printAt(s, kLeft - 6 - s.textWidth(label), y - textHeight() / 2, label);
  }
  s.line(px(kLeft), px(kTop), 0, px(kBottom - kTop), colors::gridLine);
  s.line(px(kLeft), px(kBottom), px(kRight - kLeft), 0, colors::gridLine);
  printAt(s, 8, 12, QStringLiteral("累積相対度数"));
  // Every bound gets a tick; the labels skip bounds where they would run into each other.
  float widest = 0;
  for (int b = 0; b <= c.count; ++b) widest = std::max(widest, s.textWidth(boundWords(c, b)));
  const double room = (kRight - kLeft) / c.count;
  // Leaves at least 4 pixels between labels. With 20 classes a bound has 25.6 pixels of room, so
  // labels 30 wide need 34 / 25.6, rounded up to 2: every second bound is labelled. The step is at
  // least 1, as it divides below.
  const int step = std::max(1, static_cast<int>(std::ceil((widest + 4) / room)));
  for (int b = 0; b <= c.count; ++b) {
    const double x = xOf(c, b);
    s.line(px(x), px(kBottom), 0, 4, colors::gridLine);
    if (b % step != 0) continue;
    const QString label = boundWords(c, b);
    printAt(s, x - s.textWidth(label) / 2, kBottom + 6, label);
  }
  const QString title = QStringLiteral("階級") + c.unit;
  printAt(s, kRight - s.textWidth(title), kBottom + 6 + textHeight() + 4, title);
}

void drawSeries(Surface& s, const PolygonClasses& c, const PolygonSeries& p, int row, ExplainedPicture& cells) {
  s.setDrawWidth(2);
  // The polygon starts at height 0 on the first bound; each class then adds a line from the height
  // before it to its own cumulative height at its upper bound.
  int before = 0;
  for (int i = 0; i < c.count; ++i) {
    const int h = p.hundredths[static_cast<std::size_t>(i)];
    s.line(px(xOf(c, i)), px(yOf(before)), px(xOf(c, i + 1) - xOf(c, i)), px(yOf(h) - yOf(before)), p.color);
    before = h;
  }
  s.setDrawWidth(5);
  s.setForeColor(p.color);
  for (int b = 0; b <= c.count; ++b) {
    // Entry b − 1 is the height at bound b, the upper end of class b − 1. Bound 0 has no entry and
    // stands at 0.
    const int h = b == 0 ? 0 : p.hundredths[static_cast<std::size_t>(b - 1)];
    s.pset(px(xOf(c, b)), px(yOf(h)));
    // The bound is the cell's column, so the vertices fill columns 0 to c.count and the estimates
    // follow from c.count + 1.
    cells.cells.push_back({row, b, areaAround(xOf(c, b), yOf(h), 4), hundredthsWords(h), QString(),
                           p.label + QStringLiteral("：") + polygonVertexExplanation(c, p.hundredths, b)});
  }
  s.setDrawWidth(1);
  for (int height : kReadOffHeights) {
    const std::optional<ReadOff> r = readOff(p.hundredths, height);
    // A height that the polygon does not reach gets no dashed lines. Otherwise they run from the
    // vertical axis across to the crossing and down to the estimate on the class axis.
    if (!r) continue;
    const double x = xOf(c, r->classIndex + r->fraction);
    dashedLine(s, kLeft, yOf(height), x, yOf(height), p.color);
    dashedLine(s, x, yOf(height), x, kBottom, p.color);
  }
}

QString estimatePrefix(int k) { return kEstimateNames[k] + QStringLiteral(" ≒ "); }
QString exactPrefix(int k) { return kEstimateNames[k] + QStringLiteral(" ＝ "); }
const QString kFromPolygon = QStringLiteral("折れ線から");
const QString kFromValues = QStringLiteral("資料から");

// Under the picture, the first of a series' two lines: a stretch of its line, its label and
// its estimates.
void drawEstimates(Surface& s, const PolygonClasses& c, const PolygonSeries& p, int row, ExplainedPicture& cells) {
  // Each series takes two lines of 14 pixels: row 0 starts at 368, row 1 at 396. The second line
  // is left for writeExactQuartiles.
  const double y = kLegendTop + row * kLegendSeries;
  s.setDrawWidth(2);
  s.line(16, px(y + textHeight() / 2), 24, 0, p.color);
  s.setDrawWidth(1);
  s.setForeColor(colors::black);
  double x = 48;
  // Moves x on past the text, so the pieces written one after another stand side by side.
  const auto write = [&](const QString& text) {
    printAt(s, x, y, text);
    x += s.textWidth(text);
  };
  write(p.label + QStringLiteral("："));
  // A series that does not reach the first height shows its label alone, without the words that
  // introduce the estimates.
  if (!readOff(p.hundredths, kReadOffHeights[0])) return;
  write(kFromPolygon);
  for (int k = 0; k < 3; ++k) {
    const std::optional<ReadOff> r = readOff(p.hundredths, kReadOffHeights[k]);
    if (!r) continue;
    write(QStringLiteral("\u3000") + estimatePrefix(k));
    const QString value = readOffText(c, *r);
    // Taken before the value is written, because write moves x past it. writeExactQuartiles also
    // lines up its values by this area.
    const QRect area(static_cast<int>(x), static_cast<int>(y), static_cast<int>(std::ceil(s.textWidth(value))),
                     static_cast<int>(std::ceil(textHeight())));
    write(value);
    // These three columns come straight after the vertices; writeExactQuartiles finds them as the
    // last three of the picture.
    cells.cells.push_back({row, c.count + 1 + k, area, value, QString(),
                           p.label + QStringLiteral("：") + readOffExplanation(c, kReadOffHeights[k], *r)});
  }
}

}  // namespace

// Finds the first class in which the polygon rises to the height, and how far into the class that
// happens. For {10, 40, 80} and height 25 it is class 1, with fraction (25 − 10) / (40 − 10) =
// 0.5. An empty list, or one that stays below the height, gives nothing.
std::optional<ReadOff> readOff(const std::vector<int>& hundredths, int height) {
  int before = 0;
  for (std::size_t i = 0; i < hundredths.size(); ++i) {
    const int h = hundredths[i];
    // Asking for a rise as well keeps the divisor below above 0.
    if (h >= height && h > before) {
      // For {20, 50, 50, 100} and height 50 the crossing is at the end of class 1 and the next
      // class stays level, so every point of that class would fit; the left end is taken and the
      // flag lets the explanation say so.
      const bool flat = h == height && i + 1 < hundredths.size() && hundredths[i + 1] == height;
      return ReadOff{static_cast<int>(i), before, h, static_cast<double>(height - before) / (h - before), flat};
    }
    before = h;
  }
  return std::nullopt;
}

QString readOffText(const PolygonClasses& c, const ReadOff& r) {
  // One decimal place more than the class bounds have: bounds in whole numbers give an estimate
  // with one decimal.
  return formatFixed(estimate(c, r), boundPlaces(c) + 1);
}

QString polygonVertexExplanation(const PolygonClasses& c, const std::vector<int>& hundredths, int bound) {
  const QString x = boundWords(c, bound);
  // Must return before the lookup below, which would ask for entry −1.
  if (bound == 0) return x + QStringLiteral(" のところは 0（最初の階級の下の端：これより小さい値はない）");
  const QString share = hundredthsWords(hundredths[static_cast<std::size_t>(bound - 1)]);
  // Both texts go in with one call, which fills every %1 and %2 in a single pass.
  return QStringLiteral("%1 のところの高さ %2（%1 未満の値の割合：%1 未満の階級までの累積度数 ÷ 度数の合計）")
      .arg(x, share);
}

QString readOffExplanation(const PolygonClasses& c, int height, const ReadOff& r) {
  // Any height other than 25 and 50 is taken as 75.
  const int k = height == 25 ? 0 : height == 50 ? 1 : 2;
  const double value = estimate(c, r);
  const int places = boundPlaces(c) + 1;
  // Writes out the interpolation with its numbers: for class 1 from 20 to 25, with heights 0.10
  // and 0.40 around 0.25, it is 20 + (0.25 − 0.10) ÷ (0.40 − 0.10) × 5 = 22.5.
  QString text = kHeightTexts[k] + QStringLiteral(" の高さで折れ線と交わるのは ") +
                 classRangeText(c.start, c.width, r.classIndex) + QStringLiteral("の階級：") +
                 boundWords(c, r.classIndex) + QStringLiteral(" + (") + kHeightTexts[k] + QStringLiteral(" − ") +
                 hundredthsWords(r.lowerHundredths) + QStringLiteral(") ÷ (") + hundredthsWords(r.upperHundredths) +
                 QStringLiteral(" − ") + hundredthsWords(r.lowerHundredths) + QStringLiteral(") × ") +
                 numberText(c.width) + QStringLiteral(" = ") + formatFixed(value, places);
  // The rounding is mentioned only when the value has more decimals than are shown; 22.5 shown
  // with one place gets no note.
  if (decimalPlaces(value) > places) text += QStringLiteral("（") + roundingText(places) + QStringLiteral("）");
  text += QStringLiteral("。") + kEstimateNames[k] + QStringLiteral("の推定値");
  if (r.flatAfter)
    text += QStringLiteral("（折れ線はこの先しばらく ") + kHeightTexts[k] +
            QStringLiteral(" の高さで平ら：はじめてその高さに届く左の端をとる）");
  return text;
}

ExplainedPicture drawCumulativePolygon(Surface& s, const PolygonClasses& c, const std::vector<PolygonSeries>& series) {
  s.setBackColor(colors::white);
  s.setFontSize(kFontSize);
  s.setFontBold(false);
  s.cls();
  ExplainedPicture cells;
  // The surface is cleared before this test, so without classes or series the old picture still
  // goes. Past it, the divisions by c.count are sound.
  if (c.count < 1 || series.empty()) return cells;
  drawGrid(s, c);
  // One row number per series ties together its legend lines, its cells and its entry in the list
  // given to writeExactQuartiles.
  int row = 0;
  for (const PolygonSeries& p : series) {
    drawSeries(s, c, p, row, cells);
    drawEstimates(s, c, p, row, cells);
    ++row;
  }
  cells.rowCount = row;
  // The c.count + 1 vertices and the three estimates.
  cells.columnCount = c.count + 1 + 3;
  return cells;
}

void writeExactQuartiles(Surface& s, ExplainedPicture& cells, const std::vector<ExactQuartiles>& exact) {
  // Works on the cells that drawCumulativePolygon gave for this surface, with one entry per series
  // in the same order; for another number of entries nothing is written.
  if (cells.rowCount == 0 || cells.rowCount != static_cast<int>(exact.size())) return;
  // Holds only while the estimates are the last columns, so this runs once for each drawing: the
  // end of the function moves columnCount on.
  const int first = cells.columnCount - 3;  // the estimates' columns
  // The new cells are kept apart until the estimates have been looked up and their explanations
  // extended.
  std::vector<ExplainedCell> added;
  s.setFontSize(kFontSize);
  s.setFontBold(false);
  s.setDrawWidth(1);
  s.setForeColor(colors::black);
  for (int row = 0; row < cells.rowCount; ++row) {
    const ExactQuartiles& e = exact[static_cast<std::size_t>(row)];
    for (int k = 0; k < 3; ++k) {
      const ExplainedCell* estimate = cells.cellAt(row, first + k);
      // A quartile without an estimate or without an exact text is left out by itself; the others
      // of the row are still written.
      if (estimate == nullptr || e.texts[static_cast<std::size_t>(k)].isEmpty()) continue;
      const QString& value = e.texts[static_cast<std::size_t>(k)];
      // Each value stands under its estimate, its name under the estimate's name.
      const double x = estimate->area.x();
      const double y = estimate->area.y() + kLegendLine;
      const double nameX = x - s.textWidth(estimatePrefix(k));
      // The introducing words stand once a line, before the first quartile, and end one full-width
      // space left of its name, as in the line above.
      if (k == 0) {
        const double wordsEnd = nameX - s.textWidth(QStringLiteral("\u3000"));
        printAt(s, wordsEnd - s.textWidth(kFromValues), y, kFromValues);
      }
      printAt(s, nameX, y, exactPrefix(k));
      printAt(s, x, y, value);
      const QRect area(static_cast<int>(x), static_cast<int>(y), static_cast<int>(std::ceil(s.textWidth(value))),
                       static_cast<int>(std::ceil(textHeight())));
      // Three columns to the right of its estimate; the loop below pairs the two by that distance.
      added.push_back({row, first + 3 + k, area, value, QString(),
                       e.label + QStringLiteral("：資料の値から求めた") + kEstimateNames[k] + QStringLiteral(" ") +
                           value + QStringLiteral("（") + e.workings[static_cast<std::size_t>(k)] +
                           QStringLiteral("）。折れ線から読み取った ") + estimate->text +
                           QStringLiteral(" は、どの階級でも値が階級の中に平らに散らばっているとみた推定値なので、"
                                          "資料の値から求めた値と少しちがうことがある")});
    }
  }
  // Each estimate names the value it stands beside.
  for (const ExplainedCell& cell : added)
    for (ExplainedCell& estimate : cells.cells)
      if (estimate.row == cell.row && estimate.column == cell.column - 3)
        estimate.explanation += QStringLiteral("。資料の値から求めると ") + cell.text;
  // Moved only now, because the loop above still reads their texts.
  for (ExplainedCell& cell : added) cells.cells.push_back(std::move(cell));
  // Three estimates and three exact values: with 8 classes, vertices in columns 0–8, estimates in
  // 9–11 and exact values in 12–14 make 15.
  cells.columnCount = first + 6;
}

void copyCumulativePolygon(Program& p) { p.shell.copyPicture(p.cumulativePolygon); }

void saveCumulativePolygon(Program& p) {
  p.shell.savePicture(p.cumulativePolygon, QStringLiteral("累積相対度数の折れ線.png"));
}

}  // namespace tabulark
