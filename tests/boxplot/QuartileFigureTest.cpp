// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The figure of how the quartiles are found, by what it draws: at 10.5 points the recording
// surface gives a half-width character 7 pixels and every other one 14.
#include "TestProgram.h"
#include "boxplot/QuartileFigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

using testing::TestProgram;
using Kind = DrawCall::Kind;

QuartileFigureSeries seriesOf(const QStringList& values, const QString& q1, const QString& median, const QString& q3,
                              Color color = colors::dataSet1) {
  return {u"1組"_s, values, quartilePlaces(static_cast<std::size_t>(values.size())), q1, median, q3, color};
}

QStringList numbers(int from, int to) {
  QStringList values;
  for (int v = from; v <= to; ++v) values << QString::number(v);
  return values;
}

float widthOf(const DrawCall& print) {
  RecordingSurface measure(1, 1);
  measure.setFontSize(print.fontSize);
  return measure.textWidth(print.text);
}

bool near(double a, double b) { return std::fabs(a - b) < 1e-3; }

// The first print of the text.
std::optional<DrawCall> printOf(const RecordingSurface& s, const QString& text) {
  for (const DrawCall& p : s.prints())
    if (p.text == text) return p;
  return std::nullopt;
}

// The values drawn: the prints at the values' font size, in the order drawn.
std::vector<DrawCall> valuePrints(const RecordingSurface& s, const QStringList& values) {
  std::vector<DrawCall> found;
  for (const DrawCall& p : s.prints())
    if (values.contains(p.text) && found.size() < static_cast<std::size_t>(values.size())) found.push_back(p);
  return found;
}

bool isBracket(const DrawCall& d) { return d.kind == Kind::Line && d.y1 == d.y2 && d.x2 > d.x1; }

// For each bracket line, the values it spans: those of its row (their top 24 above it)
// whose middle lies between its ends.
std::vector<QStringList> bracketed(const RecordingSurface& s, const std::vector<DrawCall>& values) {
  std::vector<QStringList> spans;
  for (const DrawCall& line : s.callsSinceCls()) {
    if (!isBracket(line)) continue;
    QStringList span;
    for (const DrawCall& v : values) {
      const float middle = v.x1 + std::min(widthOf(v), v.width) / 2;
      if (near(v.y1, line.y1 - 24) && middle > line.x1 && middle < line.x2) span << v.text;
    }
    spans.push_back(span);
  }
  return spans;
}

// The marks: boxes in the data set's colour other than the heading's 12 × 12 swatch.
std::vector<DrawCall> marks(const RecordingSurface& s, Color color) {
  std::vector<DrawCall> found;
  for (const DrawCall& d : s.callsSinceCls())
    if (d.kind == Kind::Box && d.fillColor == color && d.fillStyle == FillStyle::Solid &&
        !(d.x2 - d.x1 == 12 && d.y2 - d.y1 == 12))
      found.push_back(d);
  return found;
}

// What a mark marks: the value it surrounds, or "a|b" for the gap after a (b next in its
// row, or first in the next row).
QString marked(const DrawCall& mark, const std::vector<DrawCall>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const DrawCall& v = values[i];
    if (!near(v.y1, mark.y1 + 2)) continue;
    const float right = v.x1 + std::min(widthOf(v), v.width);
    if (mark.x1 <= v.x1 && mark.x2 >= right) return v.text;
    if (i + 1 == values.size() || right > mark.x1) continue;
    const DrawCall& next = values[i + 1];
    if (!near(next.y1, v.y1) || next.x1 >= mark.x2) return v.text + u"|"_s + next.text;
  }
  return u"nothing"_s;
}

// Every call on the surface, within its width and `height`; every text kMargin clear of the
// left and right edges, as wide as it is drawn (condensed into its room where it has one).
void expectInside(const RecordingSurface& s, double height) {
  for (const DrawCall& d : s.callsSinceCls()) {
    SCOPED_TRACE(d.text.toStdString());
    for (const double x : {d.x1, d.x2}) EXPECT_TRUE(x >= 0 && x <= s.width()) << x;
    for (const double y : {d.y1, d.y2}) EXPECT_TRUE(y >= 0 && y <= height) << y;
    if (d.kind != Kind::Print) continue;
    EXPECT_GE(d.x1, quartilefigure::kMargin - 1e-3);
    EXPECT_LE(d.x1 + std::min(widthOf(d), d.width), s.width() - quartilefigure::kMargin + 1e-3);
    EXPECT_LE(d.y1 + d.fontSize * 4 / 3, height);
    // A value condensed into its room can go to half its width, no further.
    EXPECT_LE(widthOf(d) / 2, d.width + 1e-3);
  }
}

struct Placed {
  QString text;
  float x, y;
};

// Twelve values in one row, 584 / 12 pixels a cell: the marks in the gaps after the 3rd,
// 6th and 9th values, their names centred over them, the halves bracketed under them.
TEST(QuartileFigure, TwelveValuesInOneRow) {
  RecordingSurface s(kQuartileFigureWidth, kQuartileFigureHeight);
  const QStringList values = {u"80"_s,  u"95"_s,  u"103"_s, u"112"_s, u"120"_s, u"133"_s,
                              u"140"_s, u"145"_s, u"150"_s, u"151"_s, u"155"_s, u"158"_s};
  const double height = drawQuartileFigure(s, {seriesOf(values, u"107.5"_s, u"136.5"_s, u"150.5"_s)});
  EXPECT_DOUBLE_EQ(height, 122);
  EXPECT_EQ(s.calls().front().kind, Kind::Cls);
  EXPECT_EQ(s.backColor(), colors::lightYellow);

  const std::vector<DrawCall> shown = valuePrints(s, values);
  ASSERT_EQ(shown.size(), 12U);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shown[i].text, values[static_cast<qsizetype>(i)]);
    EXPECT_FLOAT_EQ(shown[i].y1, 72);
    EXPECT_FLOAT_EQ(shown[i].fontSize, 10.5F);
    EXPECT_EQ(shown[i].color, colors::black);
    EXPECT_NEAR(shown[i].x1 + widthOf(shown[i]) / 2, 8 + (static_cast<double>(i) + 0.5) * 584 / 12, 1e-3);
  }

  const Placed texts[] = {{u"1組：12 個の値を小さい順に並べる"_s, 26, 8},
                          {u"第1四分位数"_s, 115.5F, 32},
                          {u"107.5"_s, 136.5F, 47},
                          {u"中央値"_s, 279, 32},
                          {u"136.5"_s, 282.5F, 47},
                          {u"第3四分位数"_s, 407.5F, 32},
                          {u"150.5"_s, 428.5F, 47},
                          {u"下位の半分（6 個）"_s, 91, 98},
                          {u"上位の半分（6 個）"_s, 383, 98}};
  for (const Placed& t : texts) {
    SCOPED_TRACE(t.text.toStdString());
    const std::optional<DrawCall> p = printOf(s, t.text);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x1, t.x, 1e-3);
    EXPECT_FLOAT_EQ(p->y1, t.y);
  }

  const std::vector<DrawCall> m = marks(s, colors::dataSet1);
  ASSERT_EQ(m.size(), 3U);
  const float gaps[] = {154, 300, 446};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(m[i].x1, gaps[i] - 2, 1e-3);
    EXPECT_NEAR(m[i].x2, gaps[i] + 2, 1e-3);
    EXPECT_FLOAT_EQ(m[i].y1, 70);
    EXPECT_FLOAT_EQ(m[i].y2, 88);
    EXPECT_EQ(m[i].color, colors::gridLine);
  }
  QStringList what;
  for (const DrawCall& d : m) what << marked(d, shown);
  EXPECT_EQ(what, (QStringList{u"103|112"_s, u"133|140"_s, u"150|151"_s}));

  // The brackets and their rising ends; the leaders from the names down to the marks.
  std::vector<std::vector<float>> lines;
  for (const DrawCall& d : s.callsOfKind(Kind::Line)) lines.push_back({d.x1, d.y1, d.x2, d.y2});
  const std::vector<std::vector<float>> expected = {{11, 96, 297, 96},  {11, 90, 11, 96},   {297, 90, 297, 96},
                                                    {303, 96, 589, 96}, {303, 90, 303, 96}, {589, 90, 589, 96},
                                                    {154, 63, 154, 70}, {300, 63, 300, 70}, {446, 63, 446, 70}};
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::size_t j = 0; j < 4; ++j) EXPECT_NEAR(lines[i][j], expected[i][j], 1e-3) << i << "," << j;
  EXPECT_EQ(bracketed(s, shown), (std::vector<QStringList>{values.mid(0, 6), values.mid(6)}));
  expectInside(s, height);
}

// An odd count: the middle value is marked itself and stands under neither bracket.
TEST(QuartileFigure, TheMiddleOfAnOddCountBelongsToNeitherHalf) {
  RecordingSurface s(kQuartileFigureWidth, kQuartileFigureHeight);
  const QStringList values = {u"80"_s,  u"95"_s,  u"103"_s, u"112"_s, u"120"_s, u"133"_s,
                              u"140"_s, u"145"_s, u"150"_s, u"151"_s, u"155"_s};
  const double height = drawQuartileFigure(s, {seriesOf(values, u"103"_s, u"133"_s, u"150"_s)});
  const std::vector<DrawCall> shown = valuePrints(s, values);
  QStringList what;
  for (const DrawCall& d : marks(s, colors::dataSet1)) what << marked(d, shown);
  EXPECT_EQ(what, (QStringList{u"103"_s, u"133"_s, u"150"_s}));
  EXPECT_EQ(bracketed(s, shown), (std::vector<QStringList>{values.mid(0, 5), values.mid(6)}));
  EXPECT_TRUE(printOf(s, u"下位の半分（5 個）"_s));
  EXPECT_TRUE(printOf(s, u"上位の半分（5 個）"_s));
  expectInside(s, height);
}

// 199 values, 17 a row of 584 / 17 pixels: twelve rows, with room above for the names
// where a mark stands (rows 3, 6 and 9) and below where a half begins (rows 1 and 6).
TEST(QuartileFigure, NinetyNineValuesAHalfWrapIntoRows) {
  RecordingSurface s(kQuartileFigureWidth, kQuartileFigureHeight);
  const QStringList values = numbers(1, 199);
  const double height = drawQuartileFigure(s, {seriesOf(values, u"50"_s, u"100"_s, u"150"_s)});
  EXPECT_DOUBLE_EQ(height, 592);
  const std::vector<DrawCall> shown = valuePrints(s, values);
  ASSERT_EQ(shown.size(), 199U);
  const float rowTops[] = {32, 82, 156, 190, 224, 298, 348, 382, 456, 490, 524, 558};
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shown[i].text, values[static_cast<qsizetype>(i)]);
    EXPECT_FLOAT_EQ(shown[i].y1, rowTops[i / 17]);
    EXPECT_NEAR(shown[i].x1 + widthOf(shown[i]) / 2, 8 + (static_cast<double>(i % 17) + 0.5) * 584 / 17, 1e-3);
  }
  QStringList what;
  for (const DrawCall& d : marks(s, colors::dataSet1)) what << marked(d, shown);
  EXPECT_EQ(what, (QStringList{u"50"_s, u"100"_s, u"150"_s}));
  // Segment by segment, the lower half (1 to 99), then the upper (101 to 199).
  QStringList spanned;
  for (const QStringList& span : bracketed(s, shown)) spanned += span;
  EXPECT_EQ(spanned, values.mid(0, 99) + values.mid(100));
  expectInside(s, height);
}

// Two data sets of 199 long values, ten a row: the tallest figure fits its surface, each
// data set marked in its own colour; numbers too long for their cells are condensed into them.
TEST(QuartileFigure, TwoDataSetsOfTheLongestRowsFitTheSurface) {
  QStringList long1, long2;
  for (int i = 0; i < 199; ++i) {
    long1 << QString::number(-12345.678 + i, 'f', 3);
    long2 << u"-1.23456789012345E-3"_s + QString::number(10 + i % 90);
  }
  std::sort(long2.begin(), long2.end());
  RecordingSurface s(kQuartileFigureWidth, kQuartileFigureHeight);
  const double height = drawQuartileFigure(s, {seriesOf(long1, long1[49], long1[99], long1[149]),
                                               seriesOf(long2, long2[49], long2[99], long2[149], colors::dataSet2)});
  EXPECT_LE(height, kQuartileFigureHeight);
  EXPECT_EQ(marks(s, colors::dataSet1).size(), 3U);
  EXPECT_EQ(marks(s, colors::dataSet2).size(), 3U);
  const std::vector<DrawCall> first = valuePrints(s, long1);
  const std::vector<DrawCall> second = valuePrints(s, long2);
  ASSERT_EQ(first.size(), 199U);
  ASSERT_EQ(second.size(), 199U);
  EXPECT_FLOAT_EQ(first[10].x1, first[0].x1);  // ten a row
  EXPECT_GT(first[10].y1, first[9].y1);
  EXPECT_FLOAT_EQ(first[0].fontSize, 10.5F);
  EXPECT_NEAR(first[0].width, 54.4, 1e-3);  // the cell of 58.4 pixels less 4
  EXPECT_GT(widthOf(first[0]), first[0].width);
  // 22 characters, 154 pixels at 10.5 points, would not fit even condensed: drawn smaller.
  EXPECT_LT(second[0].fontSize, 10.5F);
  EXPECT_GT(second.back().y1, first.back().y1);
  expectInside(s, height);
}

// Thirteen values of 22 characters (154 pixels, 77 condensed) would shrink to 10.5 × 54.4 / 77
// × 0.95 = 7.05 pixels in rows of ten cells of 58.4, and to 8.94 in rows of eight (room 69):
// a row holds seven, whose room of 584 / 7 - 4 = 79.43 pixels takes them condensed at 10.5.
TEST(QuartileFigure, LongValuesTakeFewerCellsARowRatherThanShrink) {
  QStringList values;
  for (int i = 0; i < 13; ++i) values << u"-1.23456789012345E-3"_s + QString::number(10 + i);
  RecordingSurface s(kQuartileFigureWidth, kQuartileFigureHeight);
  const double height = drawQuartileFigure(s, {seriesOf(values, values[3], values[6], values[9])});
  const std::vector<DrawCall> shown = valuePrints(s, values);
  ASSERT_EQ(shown.size(), 13U);
  EXPECT_FLOAT_EQ(shown[0].fontSize, 10.5F);
  EXPECT_NEAR(shown[0].width, 584.0 / 7 - 4, 1e-3);
  EXPECT_FLOAT_EQ(shown[7].x1, shown[0].x1);  // seven a row
  EXPECT_GT(shown[7].y1, shown[6].y1);
  EXPECT_EQ(marks(s, colors::dataSet1).size(), 3U);
  expectInside(s, height);
}

// One value is all three marks at once, with no halves; two values have a half each.
TEST(QuartileFigure, OneAndTwoValues) {
  RecordingSurface s(kQuartileFigureWidth, kQuartileFigureHeight);
  drawQuartileFigure(s, {seriesOf({u"5"_s}, u"5"_s, u"5"_s, u"5"_s)});
  std::vector<DrawCall> shown = valuePrints(s, {u"5"_s});
  std::vector<DrawCall> m = marks(s, colors::dataSet1);
  ASSERT_EQ(m.size(), 1U);
  EXPECT_EQ(marked(m[0], shown), u"5"_s);
  EXPECT_TRUE(printOf(s, u"中央値・第1四分位数・第3四分位数"_s));
  EXPECT_TRUE(bracketed(s, shown).empty());
  EXPECT_FALSE(printOf(s, u"下位の半分（0 個）"_s));

  const double height = drawQuartileFigure(s, {seriesOf({u"4"_s, u"9"_s}, u"4"_s, u"6.5"_s, u"9"_s)});
  shown = valuePrints(s, {u"4"_s, u"9"_s});
  QStringList what;
  for (const DrawCall& d : marks(s, colors::dataSet1)) what << marked(d, shown);
  EXPECT_EQ(what, (QStringList{u"4"_s, u"4|9"_s, u"9"_s}));
  EXPECT_EQ(bracketed(s, shown), (std::vector<QStringList>{{u"4"_s}, {u"9"_s}}));
  // The names of the two halves, each wider than its one cell, stand side by side.
  const std::optional<DrawCall> lower = printOf(s, u"下位の半分（1 個）"_s);
  const std::optional<DrawCall> upper = printOf(s, u"上位の半分（1 個）"_s);
  ASSERT_TRUE(lower && upper);
  EXPECT_GE(upper->x1, lower->x1 + widthOf(*lower) + quartilefigure::kCellGap - 1e-3);
  expectInside(s, height);
}

// A series without values, which the program never draws, has its heading and nothing else.
TEST(QuartileFigure, NoValuesNoMarks) {
  RecordingSurface s(kQuartileFigureWidth, kQuartileFigureHeight);
  const double height = drawQuartileFigure(s, {seriesOf({}, {}, {}, {})});
  EXPECT_DOUBLE_EQ(height, 40);
  EXPECT_TRUE(marks(s, colors::dataSet1).empty());
  ASSERT_EQ(s.prints().size(), 1U);
  EXPECT_EQ(s.prints()[0].text, u"1組：0 個の値を小さい順に並べる"_s);
}

// Drawn with the box plots: one figure a data set shown, in its colour, the model told its
// height; nothing once no data set is ticked.
TEST(QuartileFigure, DrawnWithTheBoxPlotsForTheDataSetsShown) {
  TestProgram t;
  showWindow(t.program, t.program.boxPlot);  // open: the loads below draw in it
  t.writeDataLines(1, {u"得点(点) 1組(人)"_s, u"133"_s, u"80"_s, u"158"_s, u"95"_s, u"145"_s, u"103"_s, u"140"_s,
                       u"112"_s, u"150"_s, u"120"_s, u"151"_s, u"155"_s});
  t.writeDataLines(2, {u"得点(点) 2組(人)"_s, u"9"_s, u"4"_s});
  t.mainWindow().loadButton1.click();
  EXPECT_EQ(t.program.boxPlot.figureHeight, 122);
  t.mainWindow().loadButton2.click();
  const RecordingSurface& s = t.quartileFigure;
  const std::optional<DrawCall> first = printOf(s, u"1組：12 個の値を小さい順に並べる"_s);
  const std::optional<DrawCall> second = printOf(s, u"2組：2 個の値を小さい順に並べる"_s);
  ASSERT_TRUE(first && second);
  EXPECT_GT(second->y1, first->y1);
  EXPECT_EQ(marks(s, colors::dataSet1).size(), 3U);
  EXPECT_EQ(marks(s, colors::dataSet2).size(), 3U);
  EXPECT_TRUE(printOf(s, u"107.5"_s));  // the quartiles as the table shows them
  EXPECT_GT(t.program.boxPlot.figureHeight, 122);
  expectInside(s, t.program.boxPlot.figureHeight);

  t.mainWindow().dataSetChecks[0].setValue(0);
  EXPECT_FALSE(printOf(s, u"1組：12 個の値を小さい順に並べる"_s));
  EXPECT_TRUE(marks(s, colors::dataSet1).empty());
  t.mainWindow().dataSetChecks[1].setValue(0);
  EXPECT_TRUE(s.callsSinceCls().empty());
  EXPECT_EQ(t.program.boxPlot.figureHeight, 0);
}

TEST(QuartileFigure, NamesSpreadOutWithinTheRoom) {
  const struct {
    const char* name;
    std::vector<double> centres, widths, lefts;
  } cases[] = {
      {"apart: centred", {100, 300}, {40, 40}, {80, 280}},
      {"too close: pushed right, 12 apart", {100, 110}, {40, 40}, {80, 132}},
      {"at the low end: moved in", {10}, {40}, {8}},
      {"at the high end: both moved in", {570, 580}, {40, 40}, {500, 552}},
      {"wider than the room: from the low end on", {50, 60}, {300, 300}, {8, 320}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> lefts = quartilefigure::spreadOut(c.centres, c.widths, 8, 592);
    ASSERT_EQ(lefts.size(), c.lefts.size());
    for (std::size_t i = 0; i < lefts.size(); ++i) EXPECT_DOUBLE_EQ(lefts[i], c.lefts[i]) << i;
  }
}

// The values of the chosen class on a pale band from 2 above a mark's top to 2 below its
// bottom, a pixel inside their cells, behind the marks and the values. Twelve values in one
// row: cells 584 / 12 wide from x = 8, the values' top at 72, the marks from 70 to 88.
TEST(QuartileFigure, TheChosenClassValuesAreLit) {
  const QStringList values = {u"80"_s,  u"95"_s,  u"103"_s, u"112"_s, u"120"_s, u"133"_s,
                              u"140"_s, u"145"_s, u"150"_s, u"151"_s, u"155"_s, u"158"_s};
  const QuartileFigureSeries plain = seriesOf(values, u"107.5"_s, u"136.5"_s, u"150.5"_s);
  QuartileFigureSeries chosen = plain;
  chosen.chosen = {false, false, false, false, false, false, true, true, true, true, false, false};
  RecordingSurface unlit(kQuartileFigureWidth, kQuartileFigureHeight);
  RecordingSurface lit(kQuartileFigureWidth, kQuartileFigureHeight);
  drawQuartileFigure(unlit, {plain});
  drawQuartileFigure(lit, {chosen});

  std::vector<DrawCall> calls = lit.callsSinceCls();
  std::vector<std::size_t> bands;
  for (std::size_t i = 0; i < calls.size(); ++i)
    if (calls[i].kind == Kind::Box && calls[i].fillColor == colors::lightGrey) bands.push_back(i);
  ASSERT_EQ(bands.size(), 4U);
  const double cell = 584.0 / 12;
  for (std::size_t n = 0; n < bands.size(); ++n) {
    SCOPED_TRACE(n);
    const DrawCall& b = calls[bands[n]];
    EXPECT_NEAR(b.x1, 8 + (6 + static_cast<double>(n)) * cell + 1, 1e-3);
    EXPECT_NEAR(b.x2, 8 + (7 + static_cast<double>(n)) * cell - 1, 1e-3);
    EXPECT_FLOAT_EQ(b.y1, 68);
    EXPECT_FLOAT_EQ(b.y2, 90);
    EXPECT_EQ(b.color, colors::lightGrey);
    EXPECT_EQ(b.fillStyle, FillStyle::Solid);
  }
  // Before every mark, so that the mark between 150 and 151 stands over them.
  const std::vector<DrawCall> m = marks(lit, colors::dataSet1);
  ASSERT_FALSE(m.empty());
  const auto firstMark = std::find_if(calls.begin(), calls.end(), [&](const DrawCall& d) {
    return d.kind == Kind::Box && d.x1 == m.front().x1 && d.y1 == m.front().y1;
  });
  EXPECT_GT(firstMark - calls.begin(), static_cast<std::ptrdiff_t>(bands.back()));
  // Everything else as without a chosen class.
  for (auto i = bands.rbegin(); i != bands.rend(); ++i) calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(*i));
  const std::vector<DrawCall> before = unlit.callsSinceCls();
  ASSERT_EQ(calls.size(), before.size());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].kind, before[i].kind) << i;
    EXPECT_EQ(calls[i].x1, before[i].x1) << i;
    EXPECT_EQ(calls[i].y2, before[i].y2) << i;
    EXPECT_EQ(calls[i].text, before[i].text) << i;
    EXPECT_EQ(calls[i].fillColor, before[i].fillColor) << i;
  }
}

}  // namespace
}  // namespace tabulark
