// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphFixture.h"
#include "graph/GraphDrawing.h"

#include <QPointF>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace tabulark {
namespace {

using testing::GraphFixture;
using testing::Kind;
using testing::select;

// Checks the explained cells, one for each class, that drawGraph leaves in the main window's
// graphClasses besides painting the graph. Each test fills a GraphFixture by hand, picks graph
// kind and data sets with choose, calls drawGraph and then reads the cells. State changes have to
// come before drawGraph, because the cells stay as that call left them. Texts are compared with
// expected strings, areas with the draw calls recorded by the graph picture.
struct ClassCase {
  const char* text;
  const char* value;
  // The class text, a full-width colon and the value with its unit: "2" becomes "2 人". Relative
  // values take no unit but are led by 相対度数, once even for two data sets.
  const char* explanation;
};

struct GraphCase {
  const char* name;
  bool histogram, first, second, relative;
  std::vector<ClassCase> classes;
};

TEST(GraphExplanations, EachClassSaysItsValues) {
  const GraphCase cases[] = {
      {"histogram of data set 1",
       true,
       true,
       false,
       false,
       {{"80 以上 93 未満", "2", "80 以上 93 未満：2 人"},
        {"93 以上 106 未満", "5", "93 以上 106 未満：5 人"},
        {"106 以上 119 未満", "1", "106 以上 119 未満：1 人"}}},
      // Both data sets on data set 1's classes, in the unit of its axis title.
      {"histogram of both",
       true,
       true,
       true,
       false,
       {{"80 以上 93 未満", "2006年 2、2016年 4", "80 以上 93 未満：2006年 2 人、2016年 4 人"},
        {"93 以上 106 未満", "2006年 5、2016年 0", "93 以上 106 未満：2006年 5 人、2016年 0 人"},
        {"106 以上 119 未満", "2006年 1、2016年 3", "106 以上 119 未満：2006年 1 人、2016年 3 人"}}},
      {"polygon of data set 2",
       false,
       false,
       true,
       false,
       {{"100 以上 105 未満", "4", "100 以上 105 未満：4 台"},
        {"105 以上 110 未満", "0", "105 以上 110 未満：0 台"},
        {"110 以上 115 未満", "3", "110 以上 115 未満：3 台"}}},
      {"relative polygon of data set 2",
       false,
       false,
       true,
       true,
       {{"100 以上 105 未満", "0.57", "100 以上 105 未満：相対度数 0.57"},
        {"105 以上 110 未満", "0.00", "105 以上 110 未満：相対度数 0.00"},
        {"110 以上 115 未満", "0.43", "110 以上 115 未満：相対度数 0.43"}}},
      {"relative polygon of both",
       false,
       true,
       true,
       true,
       {{"80 以上 93 未満", "2006年 0.25、2016年 0.57", "80 以上 93 未満：相対度数 2006年 0.25、2016年 0.57"},
        {"93 以上 106 未満", "2006年 0.63、2016年 0.00", "93 以上 106 未満：相対度数 2006年 0.63、2016年 0.00"},
        {"106 以上 119 未満", "2006年 0.12、2016年 0.43", "106 以上 119 未満：相対度数 2006年 0.12、2016年 0.43"}}},
  };
  for (const GraphCase& c : cases) {
    SCOPED_TRACE(c.name);
    GraphFixture t;
    t.choose(c.histogram, c.first, c.second, c.relative);
    drawGraph(t.program);
    const ExplainedPicture& cells = t.mainWindow().graphClasses;
    EXPECT_EQ(cells.rowCount, 1);
    EXPECT_EQ(cells.columnCount, 3);
    // Stops the case here on a mismatch, since the loop below indexes the cells by the expected
    // classes.
    ASSERT_EQ(cells.cells.size(), c.classes.size());
    for (std::size_t k = 0; k < c.classes.size(); ++k) {
      const ExplainedCell* cell = cells.cellAt(0, static_cast<int>(k));
      ASSERT_NE(cell, nullptr) << k;
      EXPECT_EQ(cell->text.toStdString(), c.classes[k].text);
      EXPECT_EQ(cell->value.toStdString(), c.classes[k].value);
      EXPECT_EQ(cell->explanation.toStdString(), c.classes[k].explanation);
    }
  }
}

TEST(GraphExplanations, AHeaderWithoutUnitGivesTheBareCount) {
  GraphFixture t;
  // The header part is only full-width brackets around a full-width space. Once these are dropped
  // no unit remains, so the count 5 has to end the text, with no blank or brackets after it.
  t.dataSet(1).seriesUnit = QStringLiteral("（　）");
  t.choose(true, true, false, false);
  drawGraph(t.program);
  ASSERT_NE(t.mainWindow().graphClasses.cellAt(0, 1), nullptr);
  EXPECT_EQ(t.mainWindow().graphClasses.cellAt(0, 1)->explanation.toStdString(), "93 以上 106 未満：5");
}

// The class bounds are written as the frequency table writes them, with the decimals of the
// class width: 0.0, not 0.
TEST(GraphExplanations, ClassBoundsReadAsInTheTable) {
  GraphFixture t;
  // Only the bounds move; the frequencies filled by the fixture are not counted again. The third
  // class runs from 0 + 2 × 0.3 = 0.6 to 0.9 and keeps its count of 1.
  t.dataSet(1).classStart = 0;
  t.dataSet(1).classWidth = 0.3;
  t.choose(true, true, false, false);
  drawGraph(t.program);
  const ExplainedPicture& cells = t.mainWindow().graphClasses;
  ASSERT_EQ(cells.cells.size(), 3U);
  EXPECT_EQ(cells.cells[0].text.toStdString(), "0.0 以上 0.3 未満");
  EXPECT_EQ(cells.cells[2].explanation.toStdString(), "0.6 以上 0.9 未満：1 人");
}

// Each bar fills its class's cell from side to side, and each vertex of a polygon lies in the
// cell of its class; the cells reach from the picture's top to the axis.
TEST(GraphExplanations, CellsStandOverTheMarksOfTheirClass) {
  GraphFixture t;
  t.choose(true, true, true, false);
  drawGraph(t.program);
  const std::vector<DrawCall> boxes = select(t.graph(), [](const DrawCall& c) { return c.kind == Kind::Box; });
  ASSERT_EQ(boxes.size(), 6U);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // The bars of one data set come before those of the other, so boxes 1 and 4 both belong to the
    // second class.
    const ExplainedCell* cell = t.mainWindow().graphClasses.cellAt(0, static_cast<int>(i % 3));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(static_cast<float>(cell->area.left()), boxes[i].x1) << i;
    // QRect::right() is the last column inside the rectangle, one less than the bar's outer edge.
    // The first class, from x 137 to 224, has right() 223.
    EXPECT_EQ(static_cast<float>(cell->area.right() + 1), boxes[i].x2) << i;
    EXPECT_EQ(cell->area.top(), 0);
    EXPECT_EQ(cell->area.bottom(), 581);
  }

  t.choose(false, true, false, true);
  drawGraph(t.program);
  // Width 3 tells the polygon from the grid lines. Three vertices and an end on the axis at either
  // side make five points, hence four segments; segment k ends at the vertex of class k, and the
  // last one returns to the axis.
  const std::vector<DrawCall> segments =
      select(t.graph(), [](const DrawCall& c) { return c.kind == Kind::Line && c.drawWidth == 3; });
  ASSERT_EQ(segments.size(), 4U);
  for (std::size_t k = 0; k < 3; ++k) {
    const QPointF vertex(segments[k].x2, segments[k].y2);
    const ExplainedCell* cell = t.mainWindow().graphClasses.cellAt(vertex.toPoint());
    ASSERT_NE(cell, nullptr) << k;
    EXPECT_EQ(cell->column, static_cast<int>(k));
    // The lookup above used a point rounded to whole pixels; this checks the exact vertex against
    // the same cell.
    EXPECT_TRUE(QRectF(cell->area).contains(vertex)) << k;
  }
  // The polygon's ends on the axis lie in the empty slots, outside every cell.
  EXPECT_EQ(t.mainWindow().graphClasses.cellAt(QPointF(segments[0].x1, 579).toPoint()), nullptr);
  // y 579 is within the cells' height of 0 to 581, so only the x position can make the lookup
  // return null.
  EXPECT_EQ(t.mainWindow().graphClasses.cellAt(QPointF(segments[3].x2, 579).toPoint()), nullptr);
}

TEST(GraphExplanations, TheEmptyFrameHasNoCells) {
  GraphFixture t;
  t.choose(true, true, false, false);
  drawGraph(t.program);
  // Without cells from a first drawing, the checks below would pass even if drawing the empty
  // frame left old cells standing.
  ASSERT_FALSE(t.mainWindow().graphClasses.cells.empty());
  t.state().classCount = 0;
  drawGraph(t.program);
  EXPECT_TRUE(t.mainWindow().graphClasses.cells.empty());
  EXPECT_EQ(t.mainWindow().graphClasses.rowCount, 0);
  EXPECT_EQ(t.mainWindow().graphClasses.columnCount, 0);
}

}  // namespace
}  // namespace tabulark
