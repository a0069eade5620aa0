// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphFixture.h"
#include "graph/GraphControls.h"
#include "numbers/NumberRules.h"

#include <gtest/gtest.h>

#include <functional>

namespace tabulark {
namespace {

using testing::dataMarkCalls;
using testing::isVerticalGridLine;
using testing::Kind;
using testing::select;
using testing::TestProgram;

// Drives the graph controls through a test program and checks the control states, the counted
// table and the calls recorded on the graph picture. The first test runs sequences of choices on
// the graph kind and RelativeCheck. The others start from one loaded data set and click the graph
// button, which counts the table, works out the slot width and draws. When no usable classes come
// out, the slot width must stay untouched and only the frame may be drawn.
const QString kHistogramCaption = QStringLiteral("【ヒストグラム】作成");
const QString kPolygonCaption = QStringLiteral("【度数分布多角形】作成");

// Ticking RelativeCheck forces the polygon and disables the histogram option. Clearing it enables
// the option again but does not bring an earlier histogram choice back, so the sixth case ends on
// the polygon.
TEST(GraphControls, GraphKindAndRelativeCheckFollowTheStateTable) {
  using Step = std::function<void(MainWindowControls&)>;
  const Step histogram = [](MainWindowControls& f) { f.graphKind.select(0); };
  const Step polygon = [](MainWindowControls& f) { f.graphKind.select(1); };
  const Step tick = [](MainWindowControls& f) { f.relativeCheck.setValue(1); };
  const Step clear = [](MainWindowControls& f) { f.relativeCheck.setValue(0); };
  const struct {
    const char* name;
    std::vector<Step> steps;
    int selected;
    bool histogramEnabled;
    QString caption;
  } cases[] = {
      {"start-up", {}, 1, true, kPolygonCaption},
      {"histogram chosen", {histogram}, 0, true, kHistogramCaption},
      {"polygon chosen again", {histogram, polygon}, 1, true, kPolygonCaption},
      {"RelativeCheck ticked over the histogram", {histogram, tick}, 1, false, kPolygonCaption},
      {"RelativeCheck ticked over the polygon", {tick}, 1, false, kPolygonCaption},
      {"RelativeCheck ticked, then cleared", {histogram, tick, clear}, 1, true, kPolygonCaption},
      {"histogram after RelativeCheck cleared", {tick, clear, histogram}, 0, true, kHistogramCaption},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new program for each case, so that the steps start from the start-up state: polygon
    // selected, both kinds enabled.
    TestProgram t;
    for (const Step& s : c.steps) s(t.mainWindow());
    const MainWindowControls& f = t.mainWindow();
    EXPECT_EQ(f.graphKind.selected, c.selected);
    EXPECT_EQ(f.graphKind.enabled[0], c.histogramEnabled);
    EXPECT_TRUE(f.graphKind.enabled[1]);
    EXPECT_TRUE(f.graphButton.enabled);
    EXPECT_EQ(f.graphButton.caption, c.caption);
  }
}

// Data set 1 loaded with six values from 80 to 160, first value 80 and width 13 typed:
// The graph button's table gives 7 classes with frequencies 1, 2, 0, 1, 1, 0, 1.
struct LoadedProgram : TestProgram {
  LoadedProgram() {
    DataSet& d = dataSet(1);
    d.dataLines[0] = QStringLiteral("身長(cm) 2006年(人)");
    const double values[] = {80, 95, 100, 120, 140, 160};
    int i = 1;
    for (double v : values) d.dataLines[static_cast<std::size_t>(i++)] = canonicalText(v);
    // The header line counts too: one header and six values make 7. The vertical scale is worked
    // out from this number, so it must agree with the lines filled above.
    d.lineCount = 7;
    d.maxValue = 160;
    d.classStart = 80;
    d.classWidth = 13;
    mainWindow().dataSetChecks[0].value = 1;
    mainWindow().startBox.text = QStringLiteral("80");
    mainWindow().widthBox.text = QStringLiteral("13");
  }

  // The frame alone is four calls after the last clearing, ending with the line at x 49. A drawn
  // graph adds marks, grid and labels, so it fails the size check.
  bool graphIsTheBareFrame() const {
    const auto calls = graphPicture.callsSinceCls();
    return calls.size() == 4 && calls.back().kind == Kind::Line && calls.back().x1 == 49;
  }
};

TEST(MakeGraph, SevenClassesGiveSlotsOfFortyEight) {
  LoadedProgram t;
  t.mainWindow().graphButton.click();
  EXPECT_EQ(t.state().classCount, 7);
  // Two slots more than there are classes share 435 pixels: 435 / 9 is 48.3, cut to 48. The last
  // of the nine lines is then at 50 + 9 × 48 = 482.
  EXPECT_EQ(t.state().xStep, 48);
  const auto calls = t.graphPicture.callsSinceCls();
  const auto lines = select(calls, isVerticalGridLine);
  ASSERT_EQ(lines.size(), 9U);
  EXPECT_EQ(lines.back().x1, 482);  // the last slot ends here
  // The frequency polygon: yStep Int(570 / 3.5) = 162; the second class (2 values) at y 256.
  const auto marks = dataMarkCalls(calls);
  // One starting point, eight lines and the legend: seven lines lead to the class vertices and the
  // eighth back down to the axis.
  ASSERT_EQ(marks.size(), 1U + 8U + 1U);
  EXPECT_EQ(marks[0].kind, Kind::PSet);
  EXPECT_EQ(marks[0].x1, 74);
  // The middle of the third slot: 50 + 2.5 × 48. Its height is 580 - 2 × 162 = 256.
  EXPECT_EQ(marks[2].x2, 170);
  EXPECT_EQ(marks[2].y2, 256);
  EXPECT_EQ(marks.back().text, QStringLiteral("2006年"));
}

// The table's rounded relative frequencies: 0.17 each for one value of six, and the
// modal class's 0.33 lowered to 0.32 so that they add up to 1.
TEST(MakeGraph, RelativePolygonStandsOnTheCountedTable) {
  LoadedProgram t;
  t.mainWindow().relativeCheck.setValue(1);
  t.mainWindow().graphButton.click();
  EXPECT_EQ(t.state().yStep, 9);
  const auto marks = dataMarkCalls(t.graphPicture.callsSinceCls());
  ASSERT_EQ(marks.size(), 1U + 8U + 1U);
  // Nine pixels stand for 0.01: 0.17 gives 580 - 17 × 9 = 427, the lowered 0.32 gives 292, and
  // empty classes stay on the axis at 580.
  const float heights[] = {427, 292, 580, 427, 427, 580, 427};
  for (std::size_t k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(marks[k + 1].y2, heights[k]);
  }
}

TEST(MakeGraph, HistogramOptionDrawsBars) {
  LoadedProgram t;
  t.mainWindow().graphKind.select(0);
  t.mainWindow().graphButton.click();
  const auto boxes = t.graphPicture.callsOfKind(Kind::Box);
  // Empty classes get a box as well, of no height, so there are as many boxes as classes.
  ASSERT_EQ(boxes.size(), 7U);
  EXPECT_EQ(boxes[0].x1, 98);
  EXPECT_EQ(boxes[0].x2, 146);
  EXPECT_EQ(boxes[1].y2, 256);
}

TEST(MakeGraph, RefusedTableLeavesTheEmptyFrameAndNoSlotWidth) {
  LoadedProgram t;
  t.mainWindow().graphButton.click();
  // Makes sure that a full graph was there, so the bare frame found at the end must come from the
  // second click.
  ASSERT_FALSE(t.graphIsTheBareFrame());
  t.mainWindow().widthBox.text = QStringLiteral("0");
  t.state().xStep = -1;  // a mark: no slot width may be worked out now
  t.mainWindow().graphButton.click();
  ASSERT_EQ(t.shell.messages.size(), 1U);
  EXPECT_EQ(t.shell.messages[0].prompt, QStringLiteral("階級の幅を大きくしましょう。"));
  EXPECT_EQ(t.state().classCount, 0);
  EXPECT_EQ(t.state().xStep, -1);
  EXPECT_TRUE(t.graphIsTheBareFrame());
}

// A first value above the largest value is not refused by the table step; the classes
// then have no slots, and -2 would make the slot divisor 0.
TEST(MakeGraph, FirstValueAboveTheLargestShowsTheEmptyFrame) {
  const struct {
    const char* name;
    const char* firstValue;
    double classCount;
  } cases[] = {{"within one width", "165", 0}, {"divisor zero", "190", -2}, {"far above", "300", -10}};
  // The class count is the quotient rounded down plus one: (160 - 190) / 13 is -2.3, which goes to
  // -3 and gives -2. With two slots added, that is a division by 0, so the slot width must not be
  // worked out.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadedProgram t;
    t.mainWindow().graphButton.click();
    ASSERT_FALSE(t.graphIsTheBareFrame());
    t.mainWindow().startBox.text = QString::fromLatin1(c.firstValue);
    t.state().xStep = -1;
    t.mainWindow().graphButton.click();
    EXPECT_TRUE(t.shell.messages.empty());
    EXPECT_EQ(t.state().classCount, c.classCount);
    EXPECT_EQ(t.state().xStep, -1);
    EXPECT_TRUE(t.graphIsTheBareFrame());
  }
}

TEST(MakeGraph, TableButtonAfterAGraphLeavesTheGraph) {
  LoadedProgram t;
  t.mainWindow().graphButton.click();
  const auto before = t.graphPicture.calls();
  // More calls than the bare frame has; otherwise the comparison below would also hold with no
  // graph drawn.
  ASSERT_GT(before.size(), 4U);
  t.mainWindow().graphKind.select(0);
  t.mainWindow().widthBox.text = QStringLiteral("20");
  t.mainWindow().tableButton.click();
  const auto after = t.graphPicture.calls();
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.back().kind, before.back().kind);
  EXPECT_EQ(t.graphPicture.callsOfKind(Kind::Box).size(), 0U);  // still the polygon
}

}  // namespace
}  // namespace tabulark
