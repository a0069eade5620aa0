// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dotplot/DotPlotDrawing.h"

#include "core/AppState.h"
#include "frequency/ClassCounting.h"
#include "graph/GraphScales.h"
#include "numbers/TableFormats.h"
#include "numbers/WorkingPhrases.h"
#include "surface/Surface.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tabulark {

namespace dotplot {

// Lays out and paints stacked dots, one panel per series, and returns a cell for each dot. The
// functions in `dotplot` are plain arithmetic on pixels; drawDotPlotPicture checks its input and
// then paints in layers: chosen slot, class lines, panels with bars under dots, bound numbers.
// drawPanel must place all values in classes and columns before it draws, because the tallest
// column sets the step of every stack. Where `dotClasses` is given, it grows together with the
// cells, so one index means the same dot in both.
double baseline(int row, int rows) { return kTop + (row + 1) * (kLastBaseline - kTop) / rows; }

// Two panels leave (350 - 10) / 2 - 20 = 150 pixels each, a single panel 320.
double dotRoom(int rows) { return (kLastBaseline - kTop) / rows - kLabelRoom; }

double stackStep(int tallest, double room) {
  // The top dot's upper edge stays within the room: (tallest - 1) steps and one dot.
  if (tallest <= 1) return kStep;
  // In 150 pixels, 21 dots could take 7.2 each and keep 7; 30 dots get 144 / 29, about 4.97, and
  // overlap.
  return std::min(kStep, (room - kDot) / (tallest - 1));
}

// A slot 40 pixels wide holds 5 columns; the minimum of 1 also keeps drawPanel from dividing by 0
// in a narrow slot.
int columnsPerClass(double xStep) { return std::max(1, static_cast<int>(std::floor(xStep / kStep))); }

double barUnit(int mostInAClass, double room, double step) {
  if (mostInAClass <= 0) return step;
  // The tallest bar stays within the room: 50 values in 150 pixels get 3 pixels each, however
  // large the step is.
  return std::min(step, room / mostInAClass);
}

// Halfway to white: a channel of 0 becomes 127, and 255 stays 255.
Color barColor(Color c) { return rgb((red(c) + 255) / 2, (green(c) + 255) / 2, (blue(c) + 255) / 2); }

}  // namespace dotplot

using namespace dotplot;

namespace {

// A dot stands its own kDot pixels above the baseline's row: its centre 4 pixels up, each
// further dot of the stack `step` higher.
constexpr double kFirstCentre = 4;

struct Dot {
  int value;  // index into the series
  int cls;
  int column;
};

// The place of a class's column among all the columns of a panel.
std::size_t columnPlace(int cls, int column, int columns) {
  // With 5 columns, column 1 of class 2 has place 11. Class `count` with column 0 gives the number
  // of places, which sizes the stacks.
  return static_cast<std::size_t>(cls) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
}

void drawBoundNumbers(Surface& s, const DotPlotClasses& classes, double xStep) {
  s.setFontSize(16);
  s.setForeColor(colors::black);
  // Line i of the graph is the lower bound of class i - 1, as the graph numbers its lines.
  for (int i = 1; i <= classes.count + 1; ++i) {
    // The loop runs one line past the class count, so the upper bound of the last class can have
    // its number too.
    if (!graph::classLineLabelled(i, xStep)) continue;
    const double x = 38 + i * xStep;
    s.printAt(px(x), px(kLastBaseline + 5), formatPadded(classes.start + (i - 1) * classes.width, 3),
              px(s.width() - x));
  }
}

// The chosen class's slot lit from the top of the first panel down to the last baseline.
void drawChosenSlot(Surface& s, const DotPlotClasses& classes, double xStep) {
  if (classes.chosen < 0 || classes.chosen >= classes.count) return;
  s.filledBox(px(graph::slotLeft(classes.chosen + 1, xStep)), px(kTop), px(xStep), px(kLastBaseline - kTop),
              kChosenClassBackground);
}

void drawPanel(Surface& s, const DotPlotClasses& classes, const DotPlotSeries& series, int row, int rows, bool bars,
               ExplainedPicture& cells, std::vector<int>* dotClasses) {
  const double xStep = graph::slotWidth(classes.count);
  const int columns = columnsPerClass(xStep);
  const double columnWidth = xStep / columns;
  const double base = baseline(row, rows);
  const double room = dotRoom(rows);
  // The panel's upper edge: with two panels 180 - 150 - 20 = 10 for the first, and 180, the first
  // baseline, for the second.
  const double top = base - room - kLabelRoom;

  // Each value in its class and, within the class, in the column its place calls for.
  std::vector<int> order(series.values.size());
  std::iota(order.begin(), order.end(), 0);
  // Ascending order makes values rise within each stack; equal values keep their order in the
  // file.
  std::stable_sort(order.begin(), order.end(), [&series](int a, int b) {
    return series.values[static_cast<std::size_t>(a)] < series.values[static_cast<std::size_t>(b)];
  });
  std::vector<Dot> dots;
  std::vector<int> frequency(static_cast<std::size_t>(classes.count), 0);
  std::vector<int> stack(columnPlace(classes.count, 0, columns), 0);
  int outside = 0;
  for (const int i : order) {
    const double v = series.values[static_cast<std::size_t>(i)];
    const int k = classOf(classes.bounds, v);
    // A value outside the classes gets no dot and no cell, but is counted for the note at the
    // panel's top.
    if (k < 0) {
      ++outside;
      continue;
    }
    const double lower = classes.bounds[static_cast<std::size_t>(k)];
    const double upper = classes.bounds[static_cast<std::size_t>(k) + 1];
    // In a class from 150 to 160 with 5 columns, 155 falls in column 2. The clamp keeps a quotient
    // rounded up to 1 from landing in the next class's first column.
    const int c = std::clamp(static_cast<int>(std::floor((v - lower) / (upper - lower) * columns)), 0, columns - 1);
    dots.push_back({i, k, c});
    ++frequency[static_cast<std::size_t>(k)];
    ++stack[columnPlace(k, c, columns)];
  }
  const int tallest = stack.empty() ? 0 : *std::max_element(stack.begin(), stack.end());
  const double step = stackStep(tallest, room);

  if (bars) {
    // Taking the maximum needs at least one class, which drawDotPlotPicture checks before it draws
    // a panel.
    const int most = *std::max_element(frequency.begin(), frequency.end());
    const double unit = barUnit(most, room, step);
    s.setDrawWidth(1);
    s.setForeColor(kBarLine);
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(barColor(series.color));
    for (int k = 0; k < classes.count; ++k) {
      const int f = frequency[static_cast<std::size_t>(k)];
      if (f == 0) continue;
      const double h = std::round(f * unit);
      s.box(px(graph::slotLeft(k + 1, xStep)), px(base - h), px(xStep), px(h));
    }
    // The surface keeps its fill style after this block, so the solid fill is undone here.
    s.setFillStyle(FillStyle::Transparent);
  }

  // Dots in the order of the cells: class by class, column by column, up each stack.
  std::stable_sort(dots.begin(), dots.end(),
                   [](const Dot& a, const Dot& b) { return a.cls != b.cls ? a.cls < b.cls : a.column < b.column; });
  // Counts the dots already drawn at each place; on baseline 350 with step 7 the centres go 346,
  // 339, 332.
  std::vector<int> height(stack.size(), 0);
  for (const Dot& d : dots) {
    const std::size_t place = columnPlace(d.cls, d.column, columns);
    const int x = static_cast<int>(std::floor(graph::slotLeft(d.cls + 1, xStep) + (d.column + 0.5) * columnWidth));
    const int y = static_cast<int>(std::round(base - kFirstCentre - height[place] * step));
    ++height[place];
    // A disc 2 pixels wider in the grid colour goes under each dot, leaving a rim that tells
    // overlapping dots apart.
    s.setDrawWidth(kDot + 2);
    s.setForeColor(colors::gridLine);
    s.pset(px(x), px(y));
    s.setDrawWidth(kDot);
    s.setForeColor(series.color);
    s.pset(px(x), px(y));

    const auto v = static_cast<std::size_t>(d.value);
    const QString shown = shownValue(series.lines[v]);
    const QString range = classRangeText(classes.start, classes.width, d.cls);
    const QString explanation = series.label + QStringLiteral("の値 ") + shown + QStringLiteral("：") + range +
                                QStringLiteral("の階級（度数 %1）").arg(frequency[static_cast<std::size_t>(d.cls)]) +
                                chosenClassNote(d.cls == classes.chosen);
    // The number of cells this panel already has, so columns count on across classes and start at
    // 0 in each panel.
    const int column = static_cast<int>(
        std::count_if(cells.cells.begin(), cells.cells.end(), [row](const ExplainedCell& c) { return c.row == row; }));
    cells.cells.push_back(
        {row, column, QRect(x - kDot / 2 + 1, y - kDot / 2 + 1, kDot, kDot), shown, range, explanation});
    // The panel with the most dots sets the column count; other rows may hold fewer cells.
    cells.columnCount = std::max(cells.columnCount, column + 1);
    if (dotClasses != nullptr) dotClasses->push_back(d.cls);
  }

  // The dots leave the draw width at 6, which would thicken the axis.
  s.setDrawWidth(1);
  s.line(px(kLeft), px(base), px(kAxisLength), 0, colors::gridLine);
  s.setFontSize(12);
  s.setForeColor(colors::black);
  s.printAt(4, px(top + 2), series.label, 240);
  QStringList notes;
  // stackStep returns kStep itself when the dots fit, so this comparison needs no tolerance.
  if (step < kStep) notes << QStringLiteral("点を重ねてかいています");
  if (outside > 0) notes << QStringLiteral("どの階級にも入らない値 %1 個はかいていません").arg(outside);
  if (!notes.isEmpty()) {
    const QString note = notes.join(QStringLiteral("　"));
    s.printAt(px(s.width() - 4.0 - s.textWidth(note)), px(top + 2), note);
  }
}

}  // namespace

ExplainedPicture drawDotPlotPicture(Surface& s, const DotPlotClasses& classes, const std::vector<DotPlotSeries>& series,
                                    bool bars, const QString& variable, std::vector<int>* dotClasses) {
  s.cls();
  ExplainedPicture cells;
  if (dotClasses != nullptr) dotClasses->clear();
  // Checked after the picture and `dotClasses` are cleared, so nothing old remains. drawPanel
  // reads bounds[k + 1], hence the exact size.
  if (series.empty() || classes.count < 1 || classes.bounds.size() != static_cast<std::size_t>(classes.count) + 1)
    return cells;
  const double xStep = graph::slotWidth(classes.count);
  s.setDrawWidth(1);
  drawChosenSlot(s, classes, xStep);
  // Drawn after the lit slot, whose fill would otherwise cover its bound lines; count + 1 lines
  // close the last class.
  for (int i = 0; i <= classes.count; ++i)
    s.line(px(graph::slotLeft(i + 1, xStep)), px(kTop), 0, px(kLastBaseline - kTop), colors::gridLine);
  const int rows = static_cast<int>(series.size());
  for (int r = 0; r < rows; ++r)
    drawPanel(s, classes, series[static_cast<std::size_t>(r)], r, rows, bars, cells, dotClasses);
  drawBoundNumbers(s, classes, xStep);
  s.setFontSize(12);
  // The variable's name ends at the axis's right, under the bounds' numbers.
  s.printAt(px(s.width() - 4.0 - s.textWidth(variable)), px(kLastBaseline + 28), variable);
  // Counts panels, including those without a dot.
  cells.rowCount = rows;
  return cells;
}

}  // namespace tabulark
