// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"
#include "boxplot/BoxPlot.h"
#include "boxplot/BoxPlotDrawing.h"
#include "boxplot/BoxPlotWorking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tabulark {
namespace {

using testing::TestProgram;
using Kind = DrawCall::Kind;

struct Rect {
  float x1, y1, x2, y2;
  bool operator==(const Rect&) const = default;
};

std::vector<Rect> boxesIn(const RecordingSurface& s, Color fill) {
  std::vector<Rect> found;
  for (const DrawCall& d : s.callsSinceCls())
    if (d.kind == Kind::Box && d.fillColor == fill) found.push_back({d.x1, d.y1, d.x2, d.y2});
  return found;
}

bool hasLine(const RecordingSurface& s, float x1, float y1, float x2, float y2) {
  const std::vector<DrawCall> calls = s.callsSinceCls();
  return std::any_of(calls.begin(), calls.end(), [&](const DrawCall& d) {
    return d.kind == Kind::Line && d.x1 == x1 && d.y1 == y1 && d.x2 == x2 && d.y2 == y2 && d.color == colors::gridLine;
  });
}

// What a picture's calls draw, for comparing two drawings call by call.
std::vector<QString> drawn(const RecordingSurface& s) {
  std::vector<QString> out;
  for (const DrawCall& d : s.callsSinceCls())
    out.push_back(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                      .arg(static_cast<int>(d.kind))
                      .arg(d.x1)
                      .arg(d.y1)
                      .arg(d.x2)
                      .arg(d.y2)
                      .arg(d.color)
                      .arg(d.fillColor)
                      .arg(d.drawWidth)
                      .arg(d.text));
  return out;
}

void load(TestProgram& t, int k, const QStringList& lines) {
  t.writeDataLines(k, lines);
  (k == 1 ? t.mainWindow().loadButton1 : t.mainWindow().loadButton2).click();
}

void makeTable(TestProgram& t, const QString& start, const QString& width) {
  t.mainWindow().startBox.text = start;
  t.mainWindow().widthBox.text = width;
  t.mainWindow().tableButton.click();
}

// 1, 3, 3, 5, 7 in the classes from 0 by 2: counts 1, 2, 1, 1; minimum 1, first quartile 2
// (the lower half 1 3), median 3, third quartile 6 (the upper half 5 7), maximum 7, mean 4
// (19 ÷ 5 = 3.8 as the load rounds it, to the places of the values).
// The scale covers the class bounds 0 to 8 in steps of 1: x = 130 + 55 × value. One panel from
// y 20 to the scale line at 190; the box plot in the band of 30 at its top (its middle at 36,
// the box 16 tall), the bars in the 140 pixels under it, 70 a value (the tallest bar holds 2).
TEST(BoxOverHistogram, BarsStandOnTheClassesAndTheBoxOnTheQuartiles) {
  TestProgram t;
  showWindow(t.program, t.program.boxPlot);
  load(t, 1,
       {QStringLiteral("得点(点) 1組(人)"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("3"),
        QStringLiteral("5"), QStringLiteral("7")});
  makeTable(t, QStringLiteral("0"), QStringLiteral("2"));
  const std::vector<QString> plain = drawn(t.boxPlotPicture);
  EXPECT_EQ(t.program.boxPlot.histogram.caption.toStdString(), "ヒストグラムと重ねる");
  t.program.boxPlot.histogram.setValue(1);

  const RecordingSurface& s = t.boxPlotPicture;
  EXPECT_EQ(boxesIn(s, colors::dataSet1), (std::vector<Rect>{{130, 120, 240, 190},
                                                             {240, 50, 350, 190},
                                                             {350, 120, 460, 190},
                                                             {460, 120, 570, 190},
                                                             {240, 28, 460, 44}}));  // the box, Q1 2 to Q3 6
  EXPECT_TRUE(hasLine(s, 185, 36, 240, 36));                                         // whisker from the minimum 1
  EXPECT_TRUE(hasLine(s, 460, 36, 515, 36));                                         // to the maximum 7
  EXPECT_TRUE(hasLine(s, 295, 28, 295, 44));                                         // the median 3
  EXPECT_TRUE(hasLine(s, 350, 30, 350, 42));                                         // the mean's "+" at 4
  EXPECT_TRUE(hasLine(s, 344, 36, 356, 36));
  EXPECT_TRUE(hasLine(s, 130, 190, 570, 190));

  const ExplainedPicture& cells = t.program.boxPlot.pictureCells;
  EXPECT_EQ(cells.rowCount, 1);
  EXPECT_EQ(cells.columnCount, 4 + 5);
  const ExplainedCell* bar = cells.cellAt(QPoint(300, 100));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->column, 1);
  EXPECT_EQ(bar->text.toStdString(), "2");
  EXPECT_EQ(bar->explanation.toStdString(), "1組：2 以上 4 未満の階級の度数 2");
  const ExplainedCell* median = cells.cellAt(QPoint(295, 36));
  ASSERT_NE(median, nullptr);
  EXPECT_EQ(median->column, 4 + 2);
  EXPECT_EQ(median->text.toStdString(), "3");
  // The five numbers say what the box-plot table says of them.
  EXPECT_EQ(median->explanation, QStringLiteral("1組：") + t.program.boxPlot.explanations[1][kMedianRow]);
  EXPECT_EQ(cells.cellAt(0, 4 + 3)->text.toStdString(), "6");

  // A new table's classes (from 0 by 4: counts 3 and 2, the tallest bar 3, 140 ÷ 3 a value).
  makeTable(t, QStringLiteral("0"), QStringLiteral("4"));
  const std::vector<Rect> bars = boxesIn(s, colors::dataSet1);
  ASSERT_EQ(bars.size(), 3U);
  EXPECT_EQ(bars[0], (Rect{130, 50, 350, 190}));
  EXPECT_EQ(bars[1], (Rect{350, 97, 570, 190}));  // 2 × 140 ÷ 3 = 93.3, rounded to 93

  // Unticked, the box plot alone, call for call as before.
  makeTable(t, QStringLiteral("0"), QStringLiteral("2"));
  t.program.boxPlot.histogram.setValue(0);
  EXPECT_EQ(drawn(s), plain);
  EXPECT_TRUE(t.program.boxPlot.pictureCells.cells.empty());
}

// The class chosen in any view lit behind the panels over its stretch of the scale, as on the box
// plots alone: 2 to 4 at x = 130 + 55 × value from the grid's top (20) to above the scale line
// (189); its bar's words say so. Cleared, the drawing and its words are as before.
TEST(BoxOverHistogram, TheChosenClassIsLitBehindThePanelsAndSaidOfItsBar) {
  TestProgram t;
  showWindow(t.program, t.program.boxPlot);
  load(t, 1,
       {QStringLiteral("得点(点) 1組(人)"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("3"),
        QStringLiteral("5"), QStringLiteral("7")});
  makeTable(t, QStringLiteral("0"), QStringLiteral("2"));
  t.program.boxPlot.histogram.setValue(1);
  const RecordingSurface& s = t.boxPlotPicture;
  const std::vector<QString> never = drawn(s);
  const std::vector<ExplainedCell> neverCells = t.program.boxPlot.pictureCells.cells;

  t.mainWindow().tableMenu.choice.choose(2, 1);  // the table's row of 2 to 4
  ASSERT_TRUE(t.state().classChosen);
  EXPECT_EQ(boxesIn(s, colors::lightGrey), (std::vector<Rect>{{240, 20, 350, 189}}));
  const std::vector<DrawCall> calls = s.callsSinceCls();
  const auto band = std::find_if(calls.begin(), calls.end(), [](const DrawCall& d) { return d.kind == Kind::Box; });
  ASSERT_NE(band, calls.end());
  EXPECT_EQ(band->fillColor, colors::lightGrey);  // the first box: behind the bars
  EXPECT_EQ(band->color, colors::lightGrey);
  EXPECT_EQ(band->fillStyle, FillStyle::Solid);
  // The bars are drawn as before.
  EXPECT_EQ(boxesIn(s, colors::dataSet1).size(), 5U);

  const ExplainedPicture& cells = t.program.boxPlot.pictureCells;
  EXPECT_EQ(cells.cellAt(0, 1)->explanation.toStdString(), "1組：2 以上 4 未満の階級の度数 2（選んでいる階級）");
  EXPECT_EQ(cells.cellAt(0, 2)->explanation.toStdString(), "1組：4 以上 6 未満の階級の度数 1");

  t.mainWindow().tableMenu.choice.clear();
  EXPECT_EQ(drawn(s), never);
  EXPECT_EQ(t.program.boxPlot.pictureCells.cells, neverCells);
}

// Two data sets: a panel each, 85 tall, data set 1 above; their bars share one height a value.
TEST(BoxOverHistogram, EachDataSetHasItsPanelOnTheSharedScale) {
  TestProgram t;
  showWindow(t.program, t.program.boxPlot);
  load(t, 1,
       {QStringLiteral("得点(点) 1組(人)"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("3"),
        QStringLiteral("5"), QStringLiteral("7")});
  load(t, 2,
       {QStringLiteral("得点(点) 2組(人)"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("3"),
        QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("7")});
  makeTable(t, QStringLiteral("0"), QStringLiteral("2"));
  t.program.boxPlot.histogram.setValue(1);
  const RecordingSurface& s = t.boxPlotPicture;
  // Data set 2: 1 3 3 3 5 7 7, counts 1, 3, 1, 2; the tallest bar of both holds 3: (85 − 30) ÷ 3 a value.
  const std::vector<Rect> first = boxesIn(s, colors::dataSet1);
  ASSERT_EQ(first.size(), 5U);
  EXPECT_EQ(first[1], (Rect{240, 68, 350, 105}));  // 2 × 55 ÷ 3 = 36.7, rounded to 37, on y 105
  EXPECT_EQ(first[4], (Rect{240, 28, 460, 44}));
  const std::vector<Rect> second = boxesIn(s, colors::dataSet2);
  ASSERT_EQ(second.size(), 5U);
  EXPECT_EQ(second[1], (Rect{240, 135, 350, 190}));
  EXPECT_EQ(second[3], (Rect{460, 153, 570, 190}));
  // Its box: the lower half 1 3 3 gives 3, the upper half 5 7 7 gives 7; the middle at 105 + 16.
  EXPECT_EQ(second[4], (Rect{295, 113, 515, 129}));
  EXPECT_TRUE(hasLine(s, 130, 105, 570, 105));  // the first panel's bottom
  EXPECT_EQ(t.program.boxPlot.pictureCells.rowCount, 2);
  EXPECT_EQ(t.program.boxPlot.pictureCells.cellAt(1, 1)->explanation.toStdString(), "2組：2 以上 4 未満の階級の度数 3");
}

}  // namespace
}  // namespace tabulark
