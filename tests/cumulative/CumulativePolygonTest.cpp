// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "../frequency/FrequencyFixture.h"
#include "cumulative/CumulativePolygon.h"
#include "cumulative/CumulativeTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace tabulark {
namespace {

using testing::fillDataSet;
using testing::makeTable;
using testing::TestProgram;
using testing::valuesForCounts;

const QString kHeader = QStringLiteral("身長(cm) 1組(人)");

struct ReadOffCase {
  std::vector<int> hundredths;
  int height;
  std::optional<ReadOff> expected;
};

TEST(CumulativePolygon, ReadsOffInTheClassWhereThePolygonFirstReachesTheHeight) {
  const ReadOffCase cases[] = {
      // Inside a class: (0.25 − 0.19) ÷ (0.31 − 0.19) = 0.5.
      {{5, 19, 31, 60, 100}, 25, ReadOff{2, 19, 31, 0.5, false}},
      // In the first class, from 0.
      {{40, 100}, 25, ReadOff{0, 0, 40, 0.625, false}},
      // Exactly at a vertex: the class that ends there, all the way to its upper bound.
      {{10, 25, 25, 75, 100}, 75, ReadOff{3, 25, 75, 1.0, false}},
      // At a vertex followed by a flat stretch (an empty class): its left end.
      {{10, 25, 25, 75, 100}, 25, ReadOff{1, 10, 25, 1.0, true}},
      // Past the flat stretch.
      {{10, 25, 25, 75, 100}, 50, ReadOff{3, 25, 75, 0.5, false}},
      // Empty classes at 0 first: the polygon leaves 0 in the third class.
      {{0, 0, 50, 100}, 25, ReadOff{2, 0, 50, 0.5, false}},
      // No counted values: the polygon stays at 0 and meets no read-off line.
      {{0, 0, 0}, 50, std::nullopt},
  };
  for (const ReadOffCase& c : cases) EXPECT_EQ(readOff(c.hundredths, c.height), c.expected) << c.height;
}

TEST(CumulativePolygon, ExplainsTheInterpolationOfEachReadOff) {
  const PolygonClasses classes{146, 2, 5, QStringLiteral("(cm)")};
  EXPECT_EQ(readOffExplanation(classes, 25, ReadOff{2, 19, 31, 0.5, false}).toStdString(),
            "0.25 の高さで折れ線と交わるのは 150 以上 152 未満の階級：150 + (0.25 − 0.19) ÷ (0.31 − 0.19) × 2 = "
            "151.0。第 1 四分位数の推定値");
  // 150 + 19 ÷ 31 × 2 = 151.2258…
  EXPECT_EQ(readOffExplanation(classes, 50, ReadOff{2, 31, 62, 19.0 / 31, false}).toStdString(),
            "0.5 の高さで折れ線と交わるのは 150 以上 152 未満の階級：150 + (0.5 − 0.31) ÷ (0.62 − 0.31) × 2 = "
            "151.2（小数第 2 位を四捨五入）。中央値の推定値");
  EXPECT_EQ(readOffExplanation(classes, 75, ReadOff{0, 0, 75, 1.0, true}).toStdString(),
            "0.75 の高さで折れ線と交わるのは 146 以上 148 未満の階級：146 + (0.75 − 0.00) ÷ (0.75 − 0.00) × 2 = "
            "148.0。第 3 四分位数の推定値（折れ線はこの先しばらく 0.75 の高さで平ら：はじめてその高さに届く左の端を"
            "とる）");
  const PolygonClasses tenths{0.5, 0.5, 4, QString()};
  EXPECT_EQ(readOffText(tenths, ReadOff{1, 20, 40, 0.25, false}).toStdString(), "1.13");  // 1 + 0.125
  EXPECT_EQ(polygonVertexExplanation(classes, {5, 19, 31, 60, 100}, 0).toStdString(),
            "146 のところは 0（最初の階級の下の端：これより小さい値はない）");
  EXPECT_EQ(polygonVertexExplanation(classes, {5, 19, 31, 60, 100}, 3).toStdString(),
            "152 のところの高さ 0.31（152 未満の値の割合：152 未満の階級までの累積度数 ÷ 度数の合計）");
}

// A line as drawn, its ends absolute.
struct Segment {
  float x1, y1, x2, y2;
  bool operator==(const Segment&) const = default;
};

std::vector<Segment> linesOf(const RecordingSurface& s, Color color, int width) {
  std::vector<Segment> lines;
  for (const DrawCall& c : s.callsOfKind(DrawCall::Kind::Line))
    if (c.color == color && c.drawWidth == width) lines.push_back({c.x1, c.y1, c.x2, c.y2});
  return lines;
}

// The stretch the dashes of a read-off line cover along y = `y` (horizontal) or x = `x` (vertical).
std::pair<float, float> dashedHorizontal(const std::vector<Segment>& dashes, float y) {
  float from = 1e9F, to = -1e9F;
  for (const Segment& d : dashes)
    if (d.y1 == y && d.y2 == y) from = std::min(from, d.x1), to = std::max(to, d.x2);
  return {from, to};
}
std::pair<float, float> dashedVertical(const std::vector<Segment>& dashes, float x) {
  float from = 1e9F, to = -1e9F;
  for (const Segment& d : dashes)
    if (d.x1 == x && d.x2 == x) from = std::min(from, d.y1), to = std::max(to, d.y2);
  return {from, to};
}

// Four classes from 150 by 2 with 5, 0, 10 and 5 values: cumulative relative frequencies 0.25,
// 0.25, 0.75 and 1.00. The plot runs from x 64 to 576 (128 a class) and from y 320 (0) to 40 (1).
TEST(CumulativePolygon, DrawsTheVerticesAndReadOffLinesWhereTheyBelong) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, valuesForCounts(150, 2, {5, 0, 10, 5}));
  makeTable(t, QStringLiteral("150"), QStringLiteral("2"));
  EXPECT_TRUE(t.cumulativePolygon.calls().empty());  // drawn only while the window is open
  showCumulativeTableWindow(t.program);
  const RecordingSurface& s = t.cumulativePolygon;
  const Color orange = colors::ofDataSet(1);
  const std::vector<Segment> polygon{
      {64, 320, 192, 250}, {192, 250, 320, 250}, {320, 250, 448, 110},
      {448, 110, 576, 40}, {16, 374, 40, 374},  // the legend's stretch of line, half a 12-pixel line under its top
  };
  EXPECT_EQ(linesOf(s, orange, 2), polygon);

  const std::vector<Segment> dashes = linesOf(s, orange, 1);
  // 0.25 meets the polygon at 152 (x 192), the left end of the flat stretch; 0.5 at 155
  // (x 384), half way up class 154 to 156; 0.75 at the vertex 156 (x 448).
  EXPECT_EQ(dashedHorizontal(dashes, 250), std::make_pair(64.0F, 192.0F));
  EXPECT_EQ(dashedVertical(dashes, 192), std::make_pair(250.0F, 320.0F));
  EXPECT_EQ(dashedHorizontal(dashes, 180), std::make_pair(64.0F, 384.0F));
  EXPECT_EQ(dashedVertical(dashes, 384), std::make_pair(180.0F, 320.0F));
  EXPECT_EQ(dashedHorizontal(dashes, 110), std::make_pair(64.0F, 448.0F));
  EXPECT_EQ(dashedVertical(dashes, 448), std::make_pair(110.0F, 320.0F));
  // Dashes of 6 with gaps of 4, the last running on to the end: 128 pixels from the y axis to 152
  // take 12 dashes and the last 8 pixels long.
  EXPECT_EQ(std::count_if(dashes.begin(), dashes.end(), [](const Segment& d) { return d.y1 == 250 && d.y2 == 250; }),
            13);
  for (const Segment& d : dashes) EXPECT_LE(std::max(d.x2 - d.x1, d.y2 - d.y1), 10.0F);

  std::vector<DrawCall> psets = s.callsOfKind(DrawCall::Kind::PSet);
  ASSERT_EQ(psets.size(), 5U);
  const float vertices[5][2] = {{64, 320}, {192, 250}, {320, 250}, {448, 110}, {576, 40}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(psets[i].x1, vertices[i][0]) << i;
    EXPECT_EQ(psets[i].y1, vertices[i][1]) << i;
    EXPECT_EQ(psets[i].color, orange) << i;
  }

  // Texts: 12-pixel em, a half-width character half of it.
  struct Text {
    float x, y;
    const char* text;
  };
  const Text texts[] = {
      {52, 314, "0"},
      {34, 244, "0.25"},
      {34, 174, "0.50"},
      {34, 104, "0.75"},
      {34, 34, "1.00"},
      {8, 12, "累積相対度数"},
      {55, 326, "150"},
      {183, 326, "152"},
      {311, 326, "154"},
      {439, 326, "156"},
      {567, 326, "158"},
      {528, 342, "階級(cm)"},
      {48, 368, "1組："},
      {78, 368, "折れ線から"},
      {138, 368, "\u3000第 1 四分位数 ≒ "},
      {252, 368, "152.0"},
      {282, 368, "\u3000中央値 ≒ "},
      {354, 368, "155.0"},
      {384, 368, "\u3000第 3 四分位数 ≒ "},
      {498, 368, "156.0"},
  };
  const std::vector<DrawCall> prints = s.prints();
  ASSERT_EQ(prints.size(), std::size(texts));
  for (std::size_t i = 0; i < prints.size(); ++i) {
    EXPECT_EQ(prints[i].text.toStdString(), texts[i].text) << i;
    EXPECT_EQ(prints[i].x1, texts[i].x) << texts[i].text;
    EXPECT_EQ(prints[i].y1, texts[i].y) << texts[i].text;
    EXPECT_EQ(prints[i].color, colors::black) << texts[i].text;
  }

  const ExplainedPicture& cells = t.program.cumulativeTable.polygonCells;
  EXPECT_EQ(cells.rowCount, 1);
  EXPECT_EQ(cells.columnCount, 8);
  ASSERT_EQ(cells.cells.size(), 8U);
  const ExplainedCell* vertex = cells.cellAt(QPoint(320, 250));
  ASSERT_NE(vertex, nullptr);
  EXPECT_EQ(vertex->column, 2);
  EXPECT_EQ(vertex->text.toStdString(), "0.25");
  EXPECT_EQ(vertex->explanation.toStdString(),
            "1組：154 のところの高さ 0.25（154 未満の値の割合：154 未満の階級までの累積度数 ÷ 度数の合計）");
  const ExplainedCell* median = cells.cellAt(0, 6);
  ASSERT_NE(median, nullptr);
  EXPECT_EQ(median->area, QRect(354, 368, 30, 12));
  EXPECT_EQ(median->text.toStdString(), "155.0");
  EXPECT_EQ(median->explanation.toStdString(),
            "1組：0.5 の高さで折れ線と交わるのは 154 以上 156 未満の階級：154 + (0.5 − 0.25) ÷ (0.75 − 0.25) × 2 = "
            "155.0。中央値の推定値");
  EXPECT_EQ(cells.cellAt(0, 5)->explanation.toStdString(),
            "1組：0.25 の高さで折れ線と交わるのは 150 以上 152 未満の階級：150 + (0.25 − 0.00) ÷ (0.25 − 0.00) × 2 = "
            "152.0。第 1 四分位数の推定値（折れ線はこの先しばらく 0.25 の高さで平ら：はじめてその高さに届く左の端"
            "をとる）");
}

TEST(CumulativePolygon, DrawsEachDataSetTheWindowShowsInItsColour) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, valuesForCounts(150, 2, {5, 0, 10, 5}));
  fillDataSet(t, 2, QStringLiteral("身長(cm) 2組(人)"), valuesForCounts(150, 2, {1, 1, 1, 1}));
  makeTable(t, QStringLiteral("150"), QStringLiteral("2"));
  showCumulativeTableWindow(t.program);
  // Data set 2: 0.25, 0.50, 0.75, 1.00, a straight line from (64, 320) to (576, 40).
  EXPECT_EQ(
      linesOf(t.cumulativePolygon, colors::ofDataSet(2), 2),
      (std::vector<Segment>{
          {64, 320, 192, 250}, {192, 250, 320, 180}, {320, 180, 448, 110}, {448, 110, 576, 40}, {16, 402, 40, 402}}));
  EXPECT_EQ(t.program.cumulativeTable.polygonCells.rowCount, 2);

  t.mainWindow().dataSetChecks[1].setValue(0);
  EXPECT_TRUE(linesOf(t.cumulativePolygon, colors::ofDataSet(2), 2).empty());
  EXPECT_EQ(linesOf(t.cumulativePolygon, colors::ofDataSet(1), 2).size(), 5U);
  EXPECT_EQ(t.program.cumulativeTable.polygonCells.rowCount, 1);

  // Closed, the window's polygon is left as it was and its cells are dropped.
  t.program.cumulativeTable.close.click();
  t.cumulativePolygon.clearCalls();
  makeTable(t, QStringLiteral("150"), QStringLiteral("4"));
  EXPECT_TRUE(t.cumulativePolygon.calls().empty());
  EXPECT_TRUE(t.program.cumulativeTable.polygonCells.cells.empty());
}

// Eight values in the classes from 150 by 2: 3, 1, 3 and 1 of them, cumulative relative
// frequencies 0.38, 0.50, 0.88 and 1.00. Read off the polygon: 150 + 0.25 ÷ 0.38 × 2 = 151.3,
// 154.0 (the vertex at 0.50) and 154 + 0.25 ÷ 0.38 × 2 = 155.3. From the values: the lower half
// 150.5 151 151.5 153 gives (151 + 151.5) ÷ 2 = 151.25, the median is (153 + 154.5) ÷ 2 = 153.75,
// the upper half 154.5 155 155 157 gives 155.
TEST(CumulativePolygon, WritesTheQuartilesFromTheValuesUnderTheEstimates) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, {150.5, 151, 151.5, 153, 154.5, 155, 155, 157});
  fillDataSet(t, 2, QStringLiteral("身長(cm) 2組(人)"), {151, 153, 155, 157});
  makeTable(t, QStringLiteral("150"), QStringLiteral("2"));
  t.mainWindow().dataSetChecks[1].setValue(0);
  t.mainWindow().tableMenu.items[0].click();  // "累積度数分布表を表示"
  struct Text {
    float x, y;
    const char* text;
  };
  // The estimates' line as before; under it, each value under its estimate and each name under
  // its name ("第 1 四分位数 ≒ " is 102 pixels wide, "中央値 ≒ " 60), "資料から" ending where
  // "折れ線から" ends.
  const Text texts[] = {
      {48, 368, "1組："},
      {78, 368, "折れ線から"},
      {138, 368, "\u3000第 1 四分位数 ≒ "},
      {252, 368, "151.3"},
      {282, 368, "\u3000中央値 ≒ "},
      {354, 368, "154.0"},
      {384, 368, "\u3000第 3 四分位数 ≒ "},
      {498, 368, "155.3"},
      {90, 382, "資料から"},
      {150, 382, "第 1 四分位数 ＝ "},
      {252, 382, "151.25"},
      {294, 382, "中央値 ＝ "},
      {354, 382, "153.75"},
      {396, 382, "第 3 四分位数 ＝ "},
      {498, 382, "155"},
  };
  std::vector<DrawCall> prints = t.cumulativePolygon.prints();
  ASSERT_GE(prints.size(), std::size(texts));
  prints.erase(prints.begin(), prints.end() - static_cast<std::ptrdiff_t>(std::size(texts)));
  for (std::size_t i = 0; i < prints.size(); ++i) {
    EXPECT_EQ(prints[i].text.toStdString(), texts[i].text) << i;
    EXPECT_EQ(prints[i].x1, texts[i].x) << texts[i].text;
    EXPECT_EQ(prints[i].y1, texts[i].y) << texts[i].text;
    EXPECT_EQ(prints[i].color, colors::black) << texts[i].text;
  }

  const ExplainedPicture& cells = t.program.cumulativeTable.polygonCells;
  EXPECT_EQ(cells.columnCount, 5 + 3 + 3);
  const ExplainedCell* median = cells.cellAt(0, 9);
  ASSERT_NE(median, nullptr);
  EXPECT_EQ(median->area, QRect(354, 382, 36, 12));
  EXPECT_EQ(median->text.toStdString(), "153.75");
  const std::string why = median->explanation.toStdString();
  EXPECT_EQ(why.rfind("1組：資料の値から求めた中央値 153.75（", 0), 0U) << why;
  EXPECT_NE(why.find("）。折れ線から読み取った 154.0 は、"), std::string::npos) << why;
  EXPECT_EQ(cells.cellAt(QPoint(360, 388)), median);
  const std::string estimate = cells.cellAt(0, 6)->explanation.toStdString();
  EXPECT_EQ(estimate.substr(estimate.size() - std::string("。資料の値から求めると 153.75").size()),
            "。資料の値から求めると 153.75");

  // Data set 2 alone (151, 153, 155, 157: the quartiles 152, 154 and 156) takes the first row.
  t.mainWindow().dataSetChecks[1].setValue(1);
  t.mainWindow().dataSetChecks[0].setValue(0);
  const ExplainedCell* second = t.program.cumulativeTable.polygonCells.cellAt(0, 8);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->text.toStdString(), "152");
  EXPECT_EQ(second->explanation.toStdString().rfind("2組：", 0), 0U);
  EXPECT_EQ(t.program.cumulativeTable.polygonCells.rowCount, 1);

  // Neither ticked: the empty picture has no cells, no columns.
  t.mainWindow().dataSetChecks[1].setValue(0);
  EXPECT_EQ(t.program.cumulativeTable.polygonCells.columnCount, 0);
  EXPECT_TRUE(t.program.cumulativeTable.polygonCells.cells.empty());
}

TEST(CumulativePolygon, TheMenuCopiesAndSavesThePolygon) {
  TestProgram t;
  const std::vector<MenuItemModel>& items = t.program.cumulativeTable.polygonMenu.items;
  ASSERT_EQ(items.size(), 2U);
  EXPECT_EQ(items[0].caption.toStdString(), "折れ線をコピー");
  EXPECT_EQ(items[1].caption.toStdString(), "折れ線を画像で保存…");
  items[0].click();
  items[1].click();
  ASSERT_EQ(t.shell.copiedPictures.size(), 1U);
  EXPECT_EQ(t.shell.copiedPictures[0], &t.cumulativePolygon);
  ASSERT_EQ(t.shell.savedPictures.size(), 1U);
  EXPECT_EQ(t.shell.savedPictures[0].picture, &t.cumulativePolygon);
  EXPECT_EQ(t.shell.savedPictures[0].proposedName.toStdString(), "累積相対度数の折れ線.png");
}

}  // namespace
}  // namespace tabulark
