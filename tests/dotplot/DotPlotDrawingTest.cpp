// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dot plot: one dot per value over the graph's classes, drawn only while its window is open.
#include "TestProgram.h"
#include "app/FollowingWindows.h"
#include "dotplot/DotPlot.h"
#include "dotplot/DotPlotDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

using testing::TestProgram;
using Kind = DrawCall::Kind;

// Classes from 150, width 2: the table's three classes 150–152, 152–154, 154–156 in slots of
// Int(435 / 5) = 87 pixels, each with Int(87 / 7) = 12 columns of 7.25 pixels.
struct DotPlot : ::testing::Test {
  void load(int k, const QStringList& values) {
    t.writeDataLines(k, QStringList{u"身長(cm) %1組(人)"_s.arg(k)} + values);
    (k == 1 ? t.mainWindow().loadButton1 : t.mainWindow().loadButton2).click();
  }
  void makeTable() {
    t.mainWindow().startBox.text = u"150"_s;
    t.mainWindow().widthBox.text = u"2"_s;
    t.mainWindow().tableButton.click();
  }
  void open() { t.mainWindow().graphMenu.items[kDotPlotItem].click(); }
  std::vector<DrawCall> calls() const { return t.dotPlotPicture.callsSinceCls(); }
  std::vector<DrawCall> dots(Color c) const {
    std::vector<DrawCall> found;
    for (const DrawCall& d : calls())
      if (d.kind == Kind::PSet && d.color == c && d.drawWidth == dotplot::kDot) found.push_back(d);
    return found;
  }
  TestProgram t;
};

struct Point {
  float x, y;
};

TEST_F(DotPlot, EachValueIsADotInItsClassStackedWhereValuesMeet) {
  load(1, {u"151.3"_s, u"150"_s, u"153.9"_s, u"151.3"_s, u"155.5"_s, u"149"_s});
  makeTable();
  EXPECT_TRUE(t.dotPlotPicture.calls().empty());  // not drawn before the window opens
  ASSERT_TRUE(t.mainWindow().graphMenu.items[kDotPlotItem].enabled);
  open();
  ASSERT_TRUE(t.program.dotPlot.loaded);

  // 150 in the first column of slot 1 (137 + 3.625); 151.3 at 0.65 of its class, column 7;
  // 153.9 column 11 of slot 2 (224); 155.5 column 9 of slot 3 (311). Baseline 350, centres
  // 4 above it, the second 151.3 one step of 7 higher. 149 lies below every class.
  const std::vector<Point> expected = {{140, 346}, {191, 346}, {191, 339}, {307, 346}, {379, 346}};
  const std::vector<DrawCall> filled = dots(colors::dataSet1);
  ASSERT_EQ(filled.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(filled[i].x1, expected[i].x) << i;
    EXPECT_EQ(filled[i].y1, expected[i].y) << i;
  }
  // Each dot has its outline, a pixel wider all round, just before it.
  const std::vector<DrawCall> all = calls();
  for (std::size_t i = 1; i < all.size(); ++i)
    if (all[i].kind == Kind::PSet && all[i].drawWidth == dotplot::kDot) {
      EXPECT_EQ(all[i - 1].kind, Kind::PSet);
      EXPECT_EQ(all[i - 1].color, colors::gridLine);
      EXPECT_EQ(all[i - 1].drawWidth, dotplot::kDot + 2);
      EXPECT_EQ(all[i - 1].x1, all[i].x1);
    }

  // The class bounds as the graph's lines 1 to 4, thin and in the grid's colour, and the baseline.
  std::vector<float> bounds;
  bool baseline = false;
  for (const DrawCall& c : all) {
    if (c.kind != Kind::Line) continue;
    EXPECT_EQ(c.color, colors::gridLine);
    EXPECT_EQ(c.drawWidth, 1);
    if (c.x1 == c.x2 && c.y1 == 10 && c.y2 == 350) bounds.push_back(c.x1);
    baseline = baseline || (c.y1 == 350 && c.y2 == 350 && c.x1 == 50 && c.x2 == 485);
  }
  EXPECT_EQ(bounds, (std::vector<float>{137, 224, 311, 398}));
  EXPECT_TRUE(baseline);

  QStringList texts;
  for (const DrawCall& p : t.dotPlotPicture.prints()) texts << p.text + u" @ %1,%2"_s.arg(p.x1).arg(p.y1);
  EXPECT_EQ(texts,
            (QStringList{u"1組 @ 4,12"_s, u"どの階級にも入らない値 1 個はかいていません @ 157,12"_s, u"150 @ 125,355"_s,
                         u"152 @ 212,355"_s, u"154 @ 299,355"_s, u"156 @ 386,355"_s, u"身長(cm) @ 437,378"_s}));
}

TEST_F(DotPlot, EachDotSaysItsValueAndClass) {
  load(1, {u"151.3"_s, u"150"_s, u"153.9"_s, u"151.3"_s, u"155.5"_s});
  makeTable();
  open();
  const ExplainedPicture& cells = t.program.dotPlot.dots;
  EXPECT_EQ(cells.rowCount, 1);
  EXPECT_EQ(cells.columnCount, 5);
  const struct {
    int column;
    QRect area;
    const char* text;
    const char* explanation;
  } expected[] = {
      {0, QRect(138, 344, 6, 6), "150", "1組の値 150：150 以上 152 未満の階級（度数 3）"},
      {1, QRect(189, 344, 6, 6), "151.3", "1組の値 151.3：150 以上 152 未満の階級（度数 3）"},
      {2, QRect(189, 337, 6, 6), "151.3", "1組の値 151.3：150 以上 152 未満の階級（度数 3）"},
      {3, QRect(305, 344, 6, 6), "153.9", "1組の値 153.9：152 以上 154 未満の階級（度数 1）"},
      {4, QRect(377, 344, 6, 6), "155.5", "1組の値 155.5：154 以上 156 未満の階級（度数 1）"},
  };
  ASSERT_EQ(cells.cells.size(), std::size(expected));
  for (const auto& e : expected) {
    const ExplainedCell* c = cells.cellAt(0, e.column);
    ASSERT_NE(c, nullptr) << e.column;
    EXPECT_EQ(c->area, e.area) << e.column;
    EXPECT_EQ(c->text, QString::fromUtf8(e.text));
    EXPECT_EQ(c->explanation, QString::fromUtf8(e.explanation));
    EXPECT_EQ(cells.cellAt(e.area.center()), c);  // the mouse finds it
  }
}

TEST_F(DotPlot, TheSwitchDrawsTheHistogramOfTheSameClassesBehindTheDots) {
  load(1, {u"151.3"_s, u"150"_s, u"153.9"_s, u"151.3"_s, u"155.5"_s});
  makeTable();
  open();
  EXPECT_TRUE(t.dotPlotPicture.callsOfKind(Kind::Box).empty());
  t.program.dotPlot.histogram.setValue(1);
  // Frequencies 3, 1, 1 at 7 pixels a value (as the dots' step): bars 21, 7 and 7 high over
  // the whole slots, in the data set's colour halfway to white, outlined in the grid's colour.
  const std::vector<DrawCall> all = calls();
  std::vector<DrawCall> bars;
  for (const DrawCall& c : all)
    if (c.kind == Kind::Box) bars.push_back(c);
  ASSERT_EQ(bars.size(), 3U);
  const float expected[3][4] = {{137, 329, 224, 350}, {224, 343, 311, 350}, {311, 343, 398, 350}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(bars[i].x1, expected[i][0]);
    EXPECT_EQ(bars[i].y1, expected[i][1]);
    EXPECT_EQ(bars[i].x2, expected[i][2]);
    EXPECT_EQ(bars[i].y2, expected[i][3]);
    EXPECT_EQ(bars[i].fillStyle, FillStyle::Solid);
    EXPECT_EQ(bars[i].fillColor, rgb(255, 191, 127));
    EXPECT_EQ(bars[i].color, colors::gridLine);
  }
  // Behind: every bar before the first dot.
  const auto firstDot = std::find_if(all.begin(), all.end(), [](const DrawCall& c) { return c.kind == Kind::PSet; });
  const auto lastBar = std::find_if(all.rbegin(), all.rend(), [](const DrawCall& c) { return c.kind == Kind::Box; });
  EXPECT_LE(lastBar.base() - all.begin(), firstDot - all.begin());
  EXPECT_EQ(dots(colors::dataSet1).size(), 5U);

  t.program.dotPlot.histogram.setValue(0);
  const std::vector<DrawCall> again = calls();
  EXPECT_TRUE(std::none_of(again.begin(), again.end(), [](const DrawCall& c) { return c.kind == Kind::Box; }));
  EXPECT_EQ(dots(colors::dataSet1).size(), 5U);
}

TEST_F(DotPlot, TwoDataSetsOneAboveTheOtherAndTallStacksStayInTheirPanel) {
  QStringList many;
  for (int i = 0; i < 30; ++i) many << u"151"_s;
  load(1, many);
  load(2, {u"155"_s});
  t.mainWindow().dataSetChecks[1].setValue(1);
  makeTable();
  open();
  // Panels 170 high: data set 1 on the baseline at 180, data set 2 at 350; 150 pixels of dots
  // each. Thirty dots stack (150 - 6) / 29 apart, the top one's edge at 180 - 150.
  const std::vector<DrawCall> first = dots(colors::dataSet1);
  ASSERT_EQ(first.size(), 30U);
  EXPECT_EQ(first.front().y1, 176);
  EXPECT_EQ(first.back().y1, 32);
  for (const DrawCall& d : first) EXPECT_GE(d.y1 - dotplot::kDot / 2.0 + 1, 180 - 150);
  const std::vector<DrawCall> second = dots(colors::dataSet2);
  ASSERT_EQ(second.size(), 1U);
  EXPECT_EQ(second.front().y1, 346);
  QStringList texts;
  for (const DrawCall& p : t.dotPlotPicture.prints()) texts << p.text;
  EXPECT_TRUE(texts.contains(u"点を重ねてかいています"_s)) << texts.join(u" | "_s).toStdString();
  EXPECT_TRUE(texts.contains(u"2組"_s));
  EXPECT_EQ(t.program.dotPlot.dots.rowCount, 2);
  EXPECT_EQ(t.program.dotPlot.dots.cellAt(1, 0)->explanation, u"2組の値 155：154 以上 156 未満の階級（度数 1）"_s);
}

TEST_F(DotPlot, NoClassesNoWindowAndARefusedTableEmptiesTheOpenPicture) {
  load(1, {u"151"_s});
  EXPECT_FALSE(t.mainWindow().graphMenu.items[kDotPlotItem].enabled);
  open();
  EXPECT_FALSE(t.program.dotPlot.loaded);
  makeTable();
  open();
  ASSERT_TRUE(t.program.dotPlot.loaded);
  EXPECT_FALSE(dots(colors::dataSet1).empty());
  t.mainWindow().widthBox.text = u"0"_s;
  t.mainWindow().tableButton.click();
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(t.program.dotPlot.dots.cells.empty());
  // Closed, it is drawn no more.
  t.program.dotPlot.close.click();
  EXPECT_FALSE(t.program.dotPlot.loaded);
  t.dotPlotPicture.clearCalls();
  makeTable();
  EXPECT_TRUE(t.dotPlotPicture.calls().empty());
}

// Every call as a text, for comparing two drawings call by call (the fill only where it fills).
std::vector<std::string> drawn(const std::vector<DrawCall>& calls) {
  std::vector<std::string> out;
  for (const DrawCall& d : calls) {
    const bool box = d.kind == Kind::Box;
    out.push_back(u"%1 %2,%3 %4,%5 %6 %7 %8 %9 %10"_s.arg(static_cast<int>(d.kind))
                      .arg(d.x1)
                      .arg(d.y1)
                      .arg(d.x2)
                      .arg(d.y2)
                      .arg(d.color)
                      .arg(box ? d.fillColor : 0)
                      .arg(box ? static_cast<int>(d.fillStyle) : 0)
                      .arg(d.drawWidth)
                      .arg(d.text)
                      .toStdString());
  }
  return out;
}

// The chosen class's slot, 87 wide between its bound lines from the top of the first panel
// (y 10) to the last baseline (350), in the pale cyan of every view, before anything else.
TEST_F(DotPlot, TheChosenClassIsLitBehindTheDotsAndSaidOfThem) {
  load(1, {u"151.3"_s, u"150"_s, u"153.9"_s, u"151.3"_s, u"155.5"_s});
  makeTable();
  open();
  const std::vector<std::string> never = drawn(calls());
  const std::vector<ExplainedCell> neverCells = t.program.dotPlot.dots.cells;

  const struct {
    const char* name;
    std::function<void()> choose;
    float left;  // the slot's bound line on the left
    double start;
  } cases[] = {
      {"a row of the table", [this] { t.mainWindow().tableMenu.choice.choose(2, 0); }, 224, 152},
      {"a dot, 155.5", [this] { t.program.dotPlot.menu.choice.choose(0, 4); }, 311, 154},
      {"a dot, the second 151.3", [this] { t.program.dotPlot.menu.choice.choose(0, 2); }, 137, 150},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.choose();
    ASSERT_TRUE(t.state().classChosen);
    EXPECT_EQ(t.state().chosenClassStart, c.start);
    for (const bool bars : {false, true}) {
      t.program.dotPlot.histogram.setValue(bars ? 1 : 0);
      const std::vector<DrawCall> all = calls();
      ASSERT_FALSE(all.empty());
      const DrawCall& band = all.front();
      EXPECT_EQ(band.kind, Kind::Box);
      EXPECT_EQ((std::vector<float>{band.x1, band.y1, band.x2, band.y2}),
                (std::vector<float>{c.left, 10, c.left + 87, 350}));
      EXPECT_EQ(band.fillStyle, FillStyle::Solid);
      EXPECT_EQ(band.fillColor, colors::lightGrey);
      EXPECT_EQ(band.color, colors::lightGrey);
      EXPECT_EQ(
          std::count_if(all.begin(), all.end(),
                        [](const DrawCall& d) { return d.kind == Kind::Box && d.fillColor == colors::lightGrey; }),
          1);
      // The bars stand on it in their own colour.
      if (bars) {
        const auto bar =
            std::find_if(all.begin() + 1, all.end(), [](const DrawCall& d) { return d.kind == Kind::Box; });
        ASSERT_NE(bar, all.end());
        EXPECT_EQ(bar->fillColor, rgb(255, 191, 127));
      }
    }
    t.program.dotPlot.histogram.setValue(0);
  }

  // The dots of the class chosen last (150 to 152) say so; the others do not.
  const struct {
    int column;
    const char* explanation;
  } said[] = {
      {0, "1組の値 150：150 以上 152 未満の階級（度数 3）（選んでいる階級）"},
      {2, "1組の値 151.3：150 以上 152 未満の階級（度数 3）（選んでいる階級）"},
      {3, "1組の値 153.9：152 以上 154 未満の階級（度数 1）"},
      {4, "1組の値 155.5：154 以上 156 未満の階級（度数 1）"},
  };
  for (const auto& e : said)
    EXPECT_EQ(t.program.dotPlot.dots.cellAt(0, e.column)->explanation.toStdString(), e.explanation) << e.column;
  // The table, lit by the dot, says so of its row 150 to 152 too.
  EXPECT_EQ(t.mainWindow().tableCells.cellAt(1, 0)->explanation.toStdString(),
            "150 以上 152 未満（150 ≦ x ＜ 152）　階級値 151（選んでいる階級）");

  // A click on no dot clears the choice: the drawing and its words are those of before.
  t.program.dotPlot.menu.choice.clear();
  EXPECT_FALSE(t.state().classChosen);
  EXPECT_EQ(drawn(calls()), never);
  EXPECT_EQ(t.program.dotPlot.dots.cells, neverCells);
}

TEST(DotPlotLayout, StepsAndColumns) {
  EXPECT_EQ(dotplot::stackStep(1, 150), 7);
  EXPECT_EQ(dotplot::stackStep(21, 150), 7);   // 20 steps of 7 and a dot: 146
  EXPECT_EQ(dotplot::stackStep(25, 150), 6);   // (150 - 6) / 24
  EXPECT_EQ(dotplot::columnsPerClass(10), 1);  // forty classes: one column, the histogram's own
  EXPECT_EQ(dotplot::columnsPerClass(87), 12);
  EXPECT_EQ(dotplot::columnsPerClass(3), 1);
}

}  // namespace
}  // namespace tabulark
