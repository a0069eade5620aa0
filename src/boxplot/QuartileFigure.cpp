// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxplot/QuartileFigure.h"

#include "boxplot/BoxPlotDrawing.h"
#include "core/Program.h"
#include "surface/Surface.h"

#include <algorithm>
#include <cmath>

namespace tabulark {

namespace quartilefigure {

// Lays out and paints, for each data set, its sorted values in rows of equal cells, with the
// quartiles marked and the two halves bracketed and named. The layout comes first: it measures the
// texts, settles cells per row, font size and row heights, and records them in a Block. The
// painters then take positions from that Block alone, so they agree on where value i stands.
// Quartile places are indices into the values, which must therefore be in ascending order. The
// check here stops the build if two data sets could outgrow the surface.
static_assert(tallest(2) <= kQuartileFigureHeight, "the figure's surface holds two data sets of 199 values");

namespace {

// The marks of a data set, left to right, and the names written over them.
struct Mark {
  // Indices of the value or the two neighbouring values the quartile comes from.
  Middle middle;
  QString name;
  QString number;
};

// A single value is median and both quartiles at once, so it gets one mark with a joined name
// instead of three on top of each other. No values give no marks, which also keeps layOutBlock
// from indexing an empty row list.
std::vector<Mark> marksOf(const QuartileFigureSeries& s) {
  if (s.values.isEmpty()) return {};
  if (s.places.count == 1) return {{s.places.median, QStringLiteral("中央値・第1四分位数・第3四分位数"), s.median}};
  return {{s.places.firstQuartile, QStringLiteral("第1四分位数"), s.firstQuartile},
          {s.places.median, QStringLiteral("中央値"), s.median},
          {s.places.thirdQuartile, QStringLiteral("第3四分位数"), s.thirdQuartile}};
}

// The halves: the first and one past the last of their values.
struct Half {
  std::size_t from;
  std::size_t to;
  QString name;
};

// A lone value has no halves, hence neither bracket nor name. The ranges are half-open: a half of
// 6 starting at 0 runs from 0 to 6 and its last value is index 5.
std::vector<Half> halvesOf(const QuartileFigureSeries& s) {
  const QuartilePlaces& q = s.places;
  if (q.half == 0) return {};
  const QString count = QStringLiteral("（") + QString::number(q.half) + QStringLiteral(" 個）");
  return {{0, q.half, QStringLiteral("下位の半分") + count},
          {q.upperStart(), q.count, QStringLiteral("上位の半分") + count}};
}

// Widths are measured at kFontSize, and the widest value decides the cells of the whole data set.
// The outer max keeps perRow at 1 or more even without values, since it is a divisor here and in
// Block.
Block layOutBlock(const QuartileFigureSeries& s, Surface& measure, double top) {
  Block b;
  b.top = top;
  const double usable = measure.width() - 2 * kMargin;
  measure.setFontSize(kFontSize);
  double widest = 0;
  for (const QString& v : s.values) widest = std::max(widest, static_cast<double>(measure.textWidth(v)));
  const int n = static_cast<int>(s.values.size());
  const int fit = static_cast<int>(std::floor(usable / (widest + kCellGap)));
  b.perRow = std::max(1, std::min(n, std::clamp(fit, kFewestPerRow, kMostPerRow)));
  // A value condenses its digits to half their width at most: a longer one is drawn smaller.
  const auto fontSizeFor = [&](int perRow) {
    // Example: with a widest value of 100 and a room of 40, even the condensed width of 50 is too
    // much, so the font becomes 40 / 50 × 0.95 = 0.76 of kFontSize. The 0.95 leaves a little
    // slack.
    const double room = std::min(usable / perRow, kMaxCell) - kCellGap / 3;
    return widest / 2 > room ? static_cast<float>(kFontSize * room / (widest / 2) * 0.95) : kFontSize;
  };
  // Rather than draw values too small to read, a row holds fewer of them, as long as the data
  // set keeps to the rows the surface holds (those of 199 values, kFewestPerRow a row).
  const int fewest = std::max(1, (n + kMostRows - 1) / kMostRows);
  while (b.perRow > fewest && fontSizeFor(b.perRow) < kLegibleFontSize) --b.perRow;
  // The cap keeps a few values together at the left instead of stretching them over the whole
  // width.
  b.cell = std::min(usable / b.perRow, kMaxCell);
  b.valueFontSize = fontSizeFor(b.perRow);

  const std::size_t perRow = static_cast<std::size_t>(b.perRow);
  // Rounded up: 25 values at 10 a row need 3 rows.
  b.rows.resize((s.values.size() + perRow - 1) / perRow);
  // A pair split by a row break is labelled in the row of its lower value. drawMarks and
  // drawMarkNames choose the row by the same index, so the strip reserved here is the one they
  // write in.
  for (const Mark& m : marksOf(s)) b.rows[m.middle.lower / perRow].labelled = true;
  for (const Half& h : halvesOf(s)) b.rows[h.from / perRow].named = true;
  double y = top + kHeadingHeight;
  // Rows differ in height: the strip above the values and the one below are added only where a
  // mark or a half's name needs them.
  for (Row& r : b.rows) {
    r.top = y;
    r.valueTop = y + (r.labelled ? kLabelStrip : 0);
    r.bottom = r.valueTop + kValueBand + (r.named ? kNameStrip : 0);
    y = r.bottom + kRowGap;
  }
  // Without rows the block ends right under its heading.
  b.bottom = b.rows.empty() ? y : b.rows.back().bottom;
  return b;
}

void placeText(Surface& s, double x, double y, const QString& text, double room = kAnyWidth) {
  s.printAt(px(x), px(y), text, px(room));
}

void drawHeading(Surface& s, const QuartileFigureSeries& series, const Block& b) {
  s.setDrawWidth(1);
  s.setForeColor(colors::gridLine);
  s.setFillStyle(series.fill);
  s.setFillColor(series.color);
  s.box(px(kMargin), px(b.top + 1), 12, 12);
  s.setForeColor(colors::black);
  // The font must be set before the widths below are taken, because textWidth and fitted measure
  // in the current one.
  s.setFontSize(kFontSize);
  const double left = kMargin + 18;
  const QString rest = QString::number(series.values.size()) + QStringLiteral(" 個の値を小さい順に並べる");
  QString heading = rest;
  if (!series.label.isEmpty()) {
    const QString colon = QStringLiteral("：");
    // Only the label gives way when the heading is too long; the colon and the count keep their
    // full width.
    const double room = s.width() - kMargin - left - s.textWidth(colon + rest);
    heading = boxplot::fitted(s, series.label, room) + colon + rest;
  }
  placeText(s, left, b.top, heading);
}

void drawMarks(Surface& s, const QuartileFigureSeries& series, const Block& b) {
  s.setDrawWidth(1);
  s.setForeColor(colors::gridLine);
  s.setFillStyle(FillStyle::Solid);
  s.setFillColor(series.color);
  for (const Mark& m : marksOf(series)) {
    const double top = b.rowOf(m.middle.lower).valueTop + kMarkTop;
    const double height = kMarkBottom - kMarkTop;
    // One value is marked by a box over its cell, a pixel in from either side. A median between
    // two values gets a bar 4 wide, centred on the border between their cells.
    if (m.middle.isOneValue())
      s.box(px(b.cellLeft(m.middle.lower) + 1), px(top), px(b.cell - 2), px(height));
    else
      s.box(px(markX(b, m.middle) - 2), px(top), 4, px(height));
  }
}

// The values of the chosen class on a pale band a little taller than a mark, so that a
// quartile's mark over one still shows it lit.
void drawChosenValues(Surface& s, const QuartileFigureSeries& series, const Block& b) {
  constexpr double kRim = 2;
  bool any = false;
  // An empty list, as when no class is chosen, draws nothing, and the double bound keeps lists of
  // unequal length from being read past their ends.
  for (std::size_t i = 0; i < series.chosen.size() && i < static_cast<std::size_t>(series.values.size()); ++i) {
    if (!series.chosen[i]) continue;
    // The colours are set once, at the first chosen value, and left alone if there is none.
    if (!any) {
      s.setDrawWidth(1);
      s.setForeColor(kChosenClassBackground);
      s.setFillStyle(FillStyle::Solid);
      s.setFillColor(kChosenClassBackground);
      any = true;
    }
    const double top = b.rowOf(i).valueTop + kMarkTop - kRim;
    s.box(px(b.cellLeft(i) + 1), px(top), px(b.cell - 2), px(kMarkBottom - kMarkTop + 2 * kRim));
  }
}

void drawValues(Surface& s, const QuartileFigureSeries& series, const Block& b) {
  s.setForeColor(colors::black);
  s.setFontSize(b.valueFontSize);
  for (std::size_t i = 0; i < static_cast<std::size_t>(series.values.size()); ++i) {
    const QString& v = series.values[static_cast<qsizetype>(i)];
    // A text wider than its room is centred as if it had exactly the room's width, which is also
    // the limit handed to placeText.
    const double width = std::min(static_cast<double>(s.textWidth(v)), b.valueRoom());
    placeText(s, b.cellLeft(i) + (b.cell - width) / 2, b.rowOf(i).valueTop, v, b.valueRoom());
  }
}

// A half's bracket, one piece a row; its ends rise where the half begins and ends, not
// where it runs on into the next row.
void drawBrackets(Surface& s, const QuartileFigureSeries& series, const Block& b) {
  s.setDrawWidth(1);
  const std::size_t perRow = static_cast<std::size_t>(b.perRow);
  for (const Half& h : halvesOf(series)) {
    // Each step jumps to the start of the next row. With 25 values at 10 a row, the upper half 13
    // to 24 gives the pieces 13–19 and 20–24; only 13 and 24 get a rising end.
    for (std::size_t first = h.from; first < h.to; first = (first / perRow + 1) * perRow) {
      const std::size_t last = std::min(h.to, (first / perRow + 1) * perRow) - 1;
      const double x1 = b.cellLeft(first) + kBracketInset;
      const double x2 = b.cellLeft(last) + b.cell - kBracketInset;
      const double y = b.rowOf(first).valueTop + kBracketY;
      s.line(px(x1), px(y), px(x2 - x1), 0, colors::gridLine);
      if (first == h.from) s.line(px(x1), px(y - kBracketRise), 0, px(kBracketRise), colors::gridLine);
      if (last == h.to - 1) s.line(px(x2), px(y - kBracketRise), 0, px(kBracketRise), colors::gridLine);
    }
  }
}

void drawHalfNames(Surface& s, const QuartileFigureSeries& series, const Block& b) {
  s.setForeColor(colors::black);
  s.setFontSize(kFontSize);
  const std::size_t perRow = static_cast<std::size_t>(b.perRow);
  const std::vector<Half> halves = halvesOf(series);
  for (const Row& r : b.rows) {
    std::vector<const Half*> here;
    std::vector<double> centres, widths;
    for (const Half& h : halves) {
      // Rows are told apart by address, which works because rowOf returns a reference into the
      // same b.rows.
      if (&b.rowOf(h.from) != &r) continue;
      // The name is centred on the bracket's first piece only, the part of the half lying in this
      // row.
      const std::size_t last = std::min(h.to, (h.from / perRow + 1) * perRow) - 1;
      here.push_back(&h);
      centres.push_back((b.cellLeft(h.from) + b.cellLeft(last) + b.cell) / 2);
      widths.push_back(s.textWidth(h.name));
    }
    const std::vector<double> lefts = spreadOut(centres, widths, kMargin, s.width() - kMargin);
    for (std::size_t i = 0; i < here.size(); ++i) placeText(s, lefts[i], r.valueTop + kValueBand, here[i]->name);
  }
}

// Each mark's name and number, centred over it as far as the others leave room, and a
// leader from them down to the mark.
void drawMarkNames(Surface& s, const QuartileFigureSeries& series, const Block& b) {
  s.setForeColor(colors::black);
  s.setFontSize(kFontSize);
  s.setDrawWidth(1);
  const std::vector<Mark> marks = marksOf(series);
  for (const Row& r : b.rows) {
    std::vector<const Mark*> here;
    std::vector<double> centres, widths;
    for (const Mark& m : marks) {
      if (&b.rowOf(m.middle.lower) != &r) continue;
      here.push_back(&m);
      centres.push_back(markX(b, m.middle));
      // The wider of the two lines counts, so neither the name nor the number runs into a
      // neighbour's.
      widths.push_back(std::max(s.textWidth(m.name), s.textWidth(m.number)));
    }
    const std::vector<double> lefts = spreadOut(centres, widths, kMargin, s.width() - kMargin);
    for (std::size_t i = 0; i < here.size(); ++i) {
      const double nameWidth = s.textWidth(here[i]->name);
      const double numberWidth = s.textWidth(here[i]->number);
      placeText(s, lefts[i] + (widths[i] - nameWidth) / 2, r.top, here[i]->name);
      // The number as near above its mark as the name's room allows, the leader from it.
      const double at = std::clamp(centres[i], lefts[i] + numberWidth / 2, lefts[i] + widths[i] - numberWidth / 2);
      placeText(s, at - numberWidth / 2, r.top + kTextHeight + 1, here[i]->number);
      // The leader starts below both text lines and slants when the number could not stand
      // straight above its mark.
      const double from = r.top + 2 * kTextHeight + 3;
      s.line(px(at), px(from), px(centres[i] - at), px(r.valueTop + kMarkTop - from), colors::gridLine);
    }
  }
}

}  // namespace

// Takes an index into the whole data set; the remainder gives the column within its row.
double Block::cellLeft(std::size_t i) const {
  return kMargin + static_cast<double>(i % static_cast<std::size_t>(perRow)) * cell;
}

// Not range-checked: i must be the index of an existing value.
const Row& Block::rowOf(std::size_t i) const { return rows[i / static_cast<std::size_t>(perRow)]; }

// The middle of the cell for one value; for two, the right edge of the lower one's cell, which is
// the border with the next.
double markX(const Block& b, Middle m) { return b.cellLeft(m.lower) + (m.isOneValue() ? b.cell / 2 : b.cell); }

// Places texts as near their centres as they go without overlapping; the centres must ascend. The
// first pass pushes right, the second pulls back from the high end. Example: centres 50 and 60,
// widths 40, high 100: the first pass gives 30 and 70 plus the gap, the second moves them to 20
// minus the gap and 60.
std::vector<double> spreadOut(const std::vector<double>& centres, const std::vector<double>& widths, double low,
                              double high) {
  const std::size_t n = centres.size();
  std::vector<double> lefts(n);
  // Starting one gap outside lets the first text begin exactly at low; the second pass does the
  // same at high.
  double end = low - kCellGap;
  for (std::size_t i = 0; i < n; ++i) {
    lefts[i] = std::max(centres[i] - widths[i] / 2, end + kCellGap);
    end = lefts[i] + widths[i];
  }
  double start = high + kCellGap;
  for (std::size_t i = n; i-- > 0;) {
    lefts[i] = std::min(lefts[i], start - kCellGap - widths[i]);
    start = lefts[i];
  }
  // Wider together than the room: from its low end on, running past the high one.
  if (n > 0 && lefts[0] < low) {
    end = low - kCellGap;
    for (std::size_t i = 0; i < n; ++i) {
      lefts[i] = end + kCellGap;
      end = lefts[i] + widths[i];
    }
  }
  return lefts;
}

// Stacks the blocks from the top margin down. The height runs to the last block's bottom plus a
// margin, without the gap that would precede another block. Measuring changes the surface's font,
// so painters set their own.
Layout layOut(const std::vector<QuartileFigureSeries>& series, Surface& surface) {
  Layout l;
  double top = kMargin;
  for (const QuartileFigureSeries& s : series) {
    l.blocks.push_back(layOutBlock(s, surface, top));
    top = l.blocks.back().bottom + kBlockGap;
    l.height = l.blocks.back().bottom + kMargin;
  }
  return l;
}

}  // namespace quartilefigure

using namespace quartilefigure;

double drawQuartileFigure(Surface& s, const std::vector<QuartileFigureSeries>& series) {
  s.setBackColor(colors::lightYellow);
  s.cls();
  const Layout layout = layOut(series, s);
  for (std::size_t k = 0; k < layout.blocks.size(); ++k) {
    const Block& b = layout.blocks[k];
    drawHeading(s, series[k], b);
    // Later calls paint over earlier ones: the pale band first, then the marks, then the digits,
    // which the solid boxes would otherwise cover.
    drawChosenValues(s, series[k], b);
    drawMarks(s, series[k], b);
    drawValues(s, series[k], b);
    drawBrackets(s, series[k], b);
    drawHalfNames(s, series[k], b);
    drawMarkNames(s, series[k], b);
  }
  return layout.height;
}

}  // namespace tabulark
