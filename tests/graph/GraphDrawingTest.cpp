// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmptyPictures.h"
#include "GraphFixture.h"
#include "graph/GraphDrawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

using testing::dataMarkCalls;
using testing::expectEmptyGraph;
using testing::GraphFixture;
using testing::isHorizontalGridLine;
using testing::isVerticalGridLine;
using testing::Kind;
using testing::select;

// Checks drawGraph call by call on a recording picture. A fixture holds two data sets with counted
// classes; choose sets the graph kind, the ticked data sets and RelativeCheck, and drawGraph then
// reads the class count and slot width from the state and works out the vertical step itself. The
// helpers build the expected marks from pixel positions, and the tests compare them with the
// recorded calls in drawing order. Further tests cover the grid, the labels, the high-contrast
// look, the lit slot and class counts with nothing to draw.
constexpr Color kOrange = 0x000080FF;
// Colours are held with red in the lowest byte, then green, then blue: this one has blue and green
// full and no red.
constexpr Color kCyan = 0x00FFFF00;

// What one data-mark call must look like.
struct Mark {
  // Coordinates not used by a kind are given as 0 in the tables; expectMarks compares the second
  // point for lines and boxes only.
  Kind kind;
  float x1, y1, x2, y2;
  Color color;
  int width;
  QString text;
  // The defaults are the usual look's bars, hatched in black, so only the high-contrast marks have
  // to name a fill.
  FillStyle fill = FillStyle::DiagonalCross;  // Box
  Color fillColor = colors::black;            // Box
};

using Marks = std::vector<Mark>;

void append(Marks& to, const Marks& from) { to.insert(to.end(), from.begin(), from.end()); }

// The fixture's three bars, in slots 1 to 3 (x 137 to 398), up to the given tops.
Marks bars(Color c, float top0, float top1, float top2) {
  // Slot k starts at 50 + 87 k, and slot 0 stays free left of the bars. A top is 580 less the
  // frequency times the step: 2 values at 57 pixels give 466. A frequency of 0 gives a box with
  // its top at 580, which is still drawn.
  return {{Kind::Box, 137, 580, 224, top0, c, 1, {}},
          {Kind::Box, 224, 580, 311, top1, c, 1, {}},
          {Kind::Box, 311, 580, 398, top2, c, 1, {}}};
}

// The fixture's polygon, 3 pixels wide: from the middle of slot 0 over the three class
// marks to the middle of slot 4.
Marks polygon(Color c, float y0, float y1, float y2) {
  // The vertices lie in the middle of the slots: 50 + 87 / 2 = 93.5, then 87 further each time.
  // The line starts and ends on the axis, in the free slots on both sides of the classes.
  return {{Kind::PSet, 93.5F, 580, 0, 0, c, 3, {}},
          {Kind::Line, 93.5F, 580, 180.5F, y0, c, 3, {}},
          {Kind::Line, 180.5F, y0, 267.5F, y1, c, 3, {}},
          {Kind::Line, 267.5F, y1, 354.5F, y2, c, 3, {}},
          {Kind::Line, 354.5F, y2, 441.5F, 580, c, 3, {}}};
}

// The width is the draw width in force when the text is printed, not a property of the text. With
// two polygons the first legend is printed while the width is still 3, the last one after it is
// back at 1.
Mark legend(const char* text, int row, Color c, int width) {
  return {Kind::Print, 180, row == 0 ? 10.0F : 30.0F, 0, 0, c, width, QString::fromUtf8(text)};
}

void expectMarks(const std::vector<DrawCall>& got, const Marks& want) {
  // Stops this helper when the counts differ, before the loop could read past the end of got. The
  // test that called it goes on.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("mark " + std::to_string(i));
    const DrawCall& g = got[i];
    const Mark& w = want[i];
    EXPECT_EQ(g.kind, w.kind);
    EXPECT_EQ(g.x1, w.x1);
    EXPECT_EQ(g.y1, w.y1);
    if (w.kind == Kind::Line || w.kind == Kind::Box) {
      EXPECT_EQ(g.x2, w.x2);
      EXPECT_EQ(g.y2, w.y2);
    }
    EXPECT_EQ(g.color, w.color);
    EXPECT_EQ(g.drawWidth, w.width);
    if (w.kind == Kind::Box) {
      EXPECT_EQ(g.fillStyle, w.fill);
      EXPECT_EQ(g.fillColor, w.fillColor);
    }
    if (w.kind == Kind::Print) {
      EXPECT_EQ(g.text, w.text);
      EXPECT_EQ(g.fontSize, 18);
    }
  }
}

// Keeps the drawing order, so comparing with a list also checks that the labels run from left to
// right. The y must match exactly.
QStringList printedTexts(const std::vector<DrawCall>& calls, float y) {
  QStringList out;
  for (const DrawCall& c : calls)
    if (c.kind == Kind::Print && c.y1 == y) out << c.text;
  return out;
}

struct GraphCase;
// googletest finds this by argument-dependent lookup, so it has to be in GraphCase's own
// namespace. A failing case is then reported by its name instead of as raw bytes.
void PrintTo(const GraphCase& c, std::ostream* os);

struct GraphCase {
  const char* name;
  bool histogram, first, second, relative;
  double yStep;
  // In drawing order: a data set's marks, then its legend, then the same for the second data set.
  Marks marks;
  const char* seriesTitle;  // printed at (0, 0); nullptr for none
  // One text for each of the five class lines: three classes have four bounds, and the line after
  // the free slot on the right is labelled too.
  QStringList classLabels;
  // Half the line count for frequencies and always 58 for relative frequencies.
  int gridRows;
};

void PrintTo(const GraphCase& c, std::ostream* os) { *os << c.name; }

// Joins the groups in the order given, which is the order expectMarks requires.
Marks concat(std::initializer_list<Marks> parts) {
  Marks out;
  for (const Marks& m : parts) append(out, m);
  return out;
}

// The start and four steps of the class width: 80 + 13 i here and 100 + 5 i below, padded on the
// left to three characters.
const QStringList kLabels1{QStringLiteral(" 80"), QStringLiteral(" 93"), QStringLiteral("106"), QStringLiteral("119"),
                           QStringLiteral("132")};
const QStringList kLabels2{QStringLiteral("100"), QStringLiteral("105"), QStringLiteral("110"), QStringLiteral("115"),
                           QStringLiteral("120")};

// Frequencies 2, 5, 1 (data set 1) and 4, 0, 3 (data set 2); relative 0.25, 0.63, 0.12 and
// 0.57, 0, 0.43. yStep 57 for data set 1 and for both, 71 for data set 2 alone, 9 relative.
const GraphCase kCases[] = {
    {"HistogramOfDataSet1", true, true, false, false, 57,
     concat({bars(kOrange, 466, 295, 523), {legend("2006年", 0, kOrange, 1)}}), "(人)", kLabels1, 10},
    {"HistogramOfDataSet2", true, false, true, false, 71,
     concat({bars(kCyan, 296, 580, 367), {legend("2016年", 0, kCyan, 1)}}), "(台)", kLabels2, 8},
    {"HistogramOfBoth", true, true, true, false, 57,
     concat({bars(kOrange, 466, 295, 523),
             {legend("2006年", 0, kOrange, 1)},
             bars(kCyan, 352, 580, 409),
             {legend("2016年", 1, kCyan, 1)}}),
     "(人)", kLabels1, 10},
    {"HistogramIgnoresRelativeCheck", true, true, false, true, 57,
     concat({bars(kOrange, 466, 295, 523), {legend("2006年", 0, kOrange, 1)}}), "(人)", kLabels1, 10},
    {"PolygonOfDataSet1", false, true, false, false, 57,
     concat({polygon(kOrange, 466, 295, 523), {legend("2006年", 0, kOrange, 1)}}), "(人)", kLabels1, 10},
    {"PolygonOfDataSet2", false, false, true, false, 71,
     concat({polygon(kCyan, 296, 580, 367), {legend("2016年", 0, kCyan, 1)}}), "(台)", kLabels2, 8},
    {"PolygonOfBoth", false, true, true, false, 57,
     concat({polygon(kOrange, 466, 295, 523),
             {legend("2006年", 0, kOrange, 3)},
             polygon(kCyan, 352, 580, 409),
             {legend("2016年", 1, kCyan, 1)}}),
     "(人)", kLabels1, 10},
    {"RelativePolygonOfDataSet1", false, true, false, true, 9,
     concat({polygon(kOrange, 355, 13, 472), {legend("2006年", 0, kOrange, 1)}}), nullptr, kLabels1, 58},
    {"RelativePolygonOfDataSet2", false, false, true, true, 9,
     concat({polygon(kCyan, 67, 580, 193), {legend("2016年", 0, kCyan, 1)}}), nullptr, kLabels2, 58},
    {"RelativePolygonOfBoth", false, true, true, true, 9,
     concat({polygon(kOrange, 355, 13, 472),
             {legend("2006年", 0, kOrange, 3)},
             polygon(kCyan, 67, 580, 193),
             {legend("2016年", 1, kCyan, 1)}}),
     nullptr, kLabels1, 58},
};

class NineCases : public ::testing::TestWithParam<GraphCase> {};

// The order of the calls matters as well as their contents, since later calls cover earlier ones.
// With both data sets ticked, the unit, the class labels and the axis come from data set 1.
TEST_P(NineCases, MarksLegendsTitlesAndGrid) {
  const GraphCase& c = GetParam();
  GraphFixture t;
  t.choose(c.histogram, c.first, c.second, c.relative);
  drawGraph(t.program);
  const auto calls = t.graph();

  EXPECT_EQ(t.state().yStep, c.yStep);
  expectMarks(dataMarkCalls(calls), c.marks);

  // Axis titles: the variable's unit always, the series unit for frequencies only.
  const auto title = select(calls, [](const DrawCall& d) { return d.kind == Kind::Print && d.y1 == 605; });
  ASSERT_EQ(title.size(), 1U);
  EXPECT_EQ(title[0].x1, 430);
  EXPECT_EQ(title[0].text, QStringLiteral("(cm)"));
  EXPECT_EQ(title[0].fontSize, 12);
  EXPECT_EQ(title[0].color, colors::black);
  const auto corner = select(calls, [](const DrawCall& d) { return d.kind == Kind::Print && d.x1 == 0 && d.y1 == 0; });
  // Relative frequencies have no unit. The histogram ignores RelativeCheck, so its case with the
  // check ticked still expects one.
  if (c.seriesTitle == nullptr) {
    EXPECT_TRUE(corner.empty());
  } else {
    ASSERT_EQ(corner.size(), 1U);
    EXPECT_EQ(corner[0].text, QString::fromUtf8(c.seriesTitle));
    EXPECT_EQ(corner[0].fontSize, 12);
    EXPECT_EQ(corner[0].color, colors::black);
  }

  // The class axis: five lines at 137, 224, …, 485 with the shown data set's bounds.
  const auto verticals = select(calls, isVerticalGridLine);
  ASSERT_EQ(verticals.size(), 5U);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(verticals[static_cast<std::size_t>(i)].x1, 50 + 87 * (i + 1));
  EXPECT_EQ(printedTexts(calls, 585), c.classLabels);

  EXPECT_EQ(select(calls, isHorizontalGridLine).size(), static_cast<std::size_t>(c.gridRows));

  // The grid lies over the marks and the closing axis line comes last.
  const DrawCall& last = calls.back();
  EXPECT_EQ(last.kind, Kind::Line);
  EXPECT_EQ(last.x1, 50);
  EXPECT_EQ(last.y1, 580);
  EXPECT_EQ(last.x2, 485);
  EXPECT_EQ(last.y2, 580);
  EXPECT_EQ(last.color, 3U);
  EXPECT_EQ(last.drawWidth, 1);
  // The drawing must leave the picture's properties as the next drawing expects them, although it
  // changed colour, font size and width on the way.
  EXPECT_EQ(t.graphPicture.foreColor(), colors::black);
  EXPECT_EQ(t.graphPicture.fontSize(), 16);
  EXPECT_EQ(t.graphPicture.drawWidth(), 1);
}

// googletest allows only letters, digits and underscores here and wants the names unique within a
// suite. The two tables may therefore share a name, but new cases need one without spaces.
std::string caseName(const ::testing::TestParamInfo<GraphCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Graph, NineCases, ::testing::ValuesIn(kCases), caseName);

// The high-contrast look: dark blue and dark orange, data set 1's bars solid and data set 2's
// hatched in their colours, dots and squares at the polygons' class vertices, and before each
// legend label the same cue, 24 pixels wide from x = 150.
constexpr Color kDarkBlue = 0x008B0000;    // RGB(0, 0, 139)
// The red byte is the lowest: CC is 204, 55 is 85 and the blue byte is 0.
constexpr Color kDarkOrange = 0x000055CC;  // RGB(204, 85, 0)

// Same places and outlines as the usual bars; only the fill differs, taking the outline's colour
// in place of black.
Marks filledBars(Color c, FillStyle fill, float top0, float top1, float top2) {
  Marks out = bars(c, top0, top1, top2);
  for (Mark& m : out) {
    m.fill = fill;
    m.fillColor = c;
  }
  return out;
}

// A single point drawn 11 pixels wide. The width has to go back afterwards, because the legend
// after a dot is expected at 3 again.
Mark dot(float x, float y) { return {Kind::PSet, x, y, 0, 0, kDarkBlue, 11, {}}; }
// Centred on the vertex, 4 pixels to each side: the legend's square at (162, 41) runs from 158 to
// 166 and from 37 to 45.
Mark square(float x, float y) {
  return {Kind::Box, x - 4, y - 4, x + 4, y + 4, kDarkOrange, 1, {}, FillStyle::Solid, kDarkOrange};
}

const GraphCase kContrastCases[] = {
    {"HistogramOfBoth", true, true, true, false, 57,
     concat({filledBars(kDarkBlue, FillStyle::Solid, 466, 295, 523),
             {{Kind::Box, 150, 14, 174, 28, kDarkBlue, 1, {}, FillStyle::Solid, kDarkBlue},
              legend("2006年", 0, kDarkBlue, 1)},
             filledBars(kDarkOrange, FillStyle::DiagonalCross, 352, 580, 409),
             {{Kind::Box, 150, 34, 174, 48, kDarkOrange, 1, {}, FillStyle::DiagonalCross, kDarkOrange},
              legend("2016年", 1, kDarkOrange, 1)}}),
     "(人)", kLabels1, 10},
    {"PolygonOfBoth", false, true, true, false, 57,
     concat(
         {polygon(kDarkBlue, 466, 295, 523),
          {dot(180.5F, 466), dot(267.5F, 295), dot(354.5F, 523)},
          {{Kind::Line, 150, 21, 174, 21, kDarkBlue, 3, {}}, dot(162, 21), legend("2006年", 0, kDarkBlue, 3)},
          polygon(kDarkOrange, 352, 580, 409),
          {square(180.5F, 352), square(267.5F, 580), square(354.5F, 409)},
          {{Kind::Line, 150, 41, 174, 41, kDarkOrange, 3, {}}, square(162, 41), legend("2016年", 1, kDarkOrange, 1)}}),
     "(人)", kLabels1, 10},
    {"RelativePolygonOfDataSet2", false, false, true, true, 9,
     concat(
         {polygon(kDarkOrange, 67, 580, 193),
          {square(180.5F, 67), square(267.5F, 580), square(354.5F, 193)},
          {{Kind::Line, 150, 21, 174, 21, kDarkOrange, 3, {}}, square(162, 21), legend("2016年", 0, kDarkOrange, 1)}}),
     nullptr, kLabels2, 58},
};

class HighContrastLook : public ::testing::TestWithParam<GraphCase> {};

// The markers come after the whole polygon, so its lines do not cover them, and the legend's cue
// comes just before its text. The cue's line is 11 pixels below the top of the text row, at 21 or
// 41, with the marker at its middle, x = 162.
TEST_P(HighContrastLook, MarksAndLegendsCarryAPatternOrMarkerEach) {
  const GraphCase& c = GetParam();
  GraphFixture t;
  t.choose(c.histogram, c.first, c.second, c.relative);
  t.state().highContrast = true;
  drawGraph(t.program);
  expectMarks(dataMarkCalls(t.graph()), c.marks);
  EXPECT_EQ(t.graphPicture.drawWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(Graph, HighContrastLook, ::testing::ValuesIn(kContrastCases), caseName);

// Back in the usual look, the bars are hatched in black again: the high-contrast look leaves
// nothing of its own on the picture's properties.
TEST(HighContrastLookSwitchedOff, DrawsTheUsualBarsAgain) {
  GraphFixture t;
  t.choose(true, true, true, false);
  t.state().highContrast = true;
  drawGraph(t.program);
  t.state().highContrast = false;
  drawGraph(t.program);
  // Index 2 is HistogramOfBoth, the same choice as above. A case put in before it in the table
  // would make this compare the wrong marks.
  expectMarks(dataMarkCalls(t.graph()), kCases[2].marks);
}

// classCount 0 at start-up and after a refusal; below 0 when the first value lies above
// the largest value; nothing ticked: the bare frame each time.
TEST(GraphFrameOnly, NoClassesOrNoDataSetDrawOnlyTheFrame) {
  const struct {
    const char* name;
    double classCount;
    bool first, second;
  } cases[] = {
      {"no table", 0, true, true},    {"one below", -1, true, false},      {"minus two", -2, true, true},
      {"far below", -5, false, true}, {"nothing ticked", 3, false, false},
  };
  // With -2 classes the number of slots, classes plus two, is 0, and below that it is negative, so
  // the drawing has to stop before it uses slots. The last case has three classes and still draws
  // nothing, as no data set is ticked.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GraphFixture t;
    t.state().classCount = c.classCount;
    t.choose(false, c.first, c.second, false);
    drawGraph(t.program);
    expectEmptyGraph(t.graphPicture);
  }
}

// The step is 570 pixels divided by half the line count, cut to a whole number: 76 lines give 570
// / 38 = 15, and 200 lines give 5.7, so 5. With both data sets ticked the larger count decides,
// whichever set has it.
TEST(GraphScale, FrequencyStepFollowsTheLineCounts) {
  const struct {
    const char* name;
    int lineCount1, lineCount2;  // 0: not ticked
    double yStep;
  } cases[] = {
      {"200", 200, 0, 5},        {"114", 114, 0, 10},       {"100", 100, 0, 11},        {"76", 76, 0, 15},
      {"50", 50, 0, 22},         {"10", 10, 0, 114},        {"2", 2, 0, 570},           {"second alone", 0, 76, 15},
      {"30 and 50", 30, 50, 22}, {"50 and 30", 50, 30, 22}, {"200 and 10", 200, 10, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GraphFixture t;
    t.dataSet(1).lineCount = c.lineCount1;
    t.dataSet(2).lineCount = c.lineCount2;
    t.choose(false, c.lineCount1 > 0, c.lineCount2 > 0, false);
    drawGraph(t.program);
    EXPECT_EQ(t.state().yStep, c.yStep);
  }
}

// The counts are far apart on purpose: as frequencies, 200 lines would give a step of 5 and 2
// lines a step of 570.
TEST(GraphScale, RelativeStepIsNineWhateverTheLineCounts) {
  GraphFixture t;
  t.dataSet(1).lineCount = 200;
  t.dataSet(2).lineCount = 2;
  t.choose(false, true, true, true);
  drawGraph(t.program);
  EXPECT_EQ(t.state().yStep, 9);
}

// There are as many rows as half the line count, rounded down, not as many as would fit: 100 lines
// give 50 rows of 11 pixels, though 51 would fit in 570. Labels thin out as the step shrinks:
// every row at 16 and above, every second at 15 and 11, every fifth at 10 and below.
TEST(GraphScale, FrequencyGridAndLabelsFollowTheStep) {
  const struct {
    const char* name;
    int lineCount;  // of data set 1, or the larger of both
    int lineCount2;
    double yStep;
    int rows;
    int labelEvery;  // 1 every row, 2 even rows, 5 multiples of 5
  } cases[] = {
      {"49 values", 50, 0, 22, 25, 1},
      {"70 values", 71, 0, 16, 35, 1},
      {"75 values", 76, 0, 15, 38, 2},
      {"99 values", 100, 0, 11, 50, 2},
      {"113 values", 114, 0, 10, 57, 5},
      {"199 values", 200, 0, 5, 100, 5},
      {"both, the larger second", 30, 50, 22, 25, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GraphFixture t;
    t.dataSet(1).lineCount = c.lineCount;
    t.dataSet(2).lineCount = c.lineCount2;
    t.choose(false, true, c.lineCount2 > 0, false);
    drawGraph(t.program);
    const auto calls = t.graph();
    const auto rows = select(calls, isHorizontalGridLine);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.rows));
    // Rows are numbered from 1 upwards from the axis and drawn in that order; the axis itself is
    // not among them.
    for (int i = 1; i <= c.rows; ++i) {
      const DrawCall& r = rows[static_cast<std::size_t>(i - 1)];
      EXPECT_EQ(r.y1, 580 - i * c.yStep);
      EXPECT_EQ(r.color, 3U);
      EXPECT_EQ(r.drawWidth, 1);
    }
    const auto labels = select(calls, [](const DrawCall& d) { return d.kind == Kind::Print && d.x1 == 20; });
    // Whole-number division drops the rows after the last label: 57 rows labelled in fives give 11
    // labels, up to 55.
    ASSERT_EQ(labels.size(), static_cast<std::size_t>(c.rows / c.labelEvery));
    for (std::size_t n = 0; n < labels.size(); ++n) {
      const int i = static_cast<int>(n + 1) * c.labelEvery;
      // A label's top is 12 pixels above its line, since 568 is 580 - 12.
      EXPECT_EQ(labels[n].y1, 568 - i * c.yStep);
      EXPECT_EQ(labels[n].text, QString::number(i).rightJustified(2, QLatin1Char(' ')));
      EXPECT_EQ(labels[n].fontSize, 16);
      EXPECT_EQ(labels[n].color, colors::black);
      EXPECT_EQ(labels[n].x1 + labels[n].width, 49);  // ends left of the vertical axis
    }
  }
}

TEST(GraphScale, FortyNineValuesGiveTwentyFiveRowsUpToThirty) {
  GraphFixture t;
  t.dataSet(1).lineCount = 50;
  t.choose(true, true, false, false);
  drawGraph(t.program);
  const auto rows = select(t.graph(), isHorizontalGridLine);
  ASSERT_EQ(rows.size(), 25U);
  // 580 - 25 × 22. The step was cut from 22.8, so the grid ends below the top of the area, which
  // is at y 10.
  EXPECT_EQ(rows.back().y1, 30);
  const auto labels = select(t.graph(), [](const DrawCall& d) { return d.kind == Kind::Print && d.x1 == 20; });
  ASSERT_EQ(labels.size(), 25U);
  EXPECT_EQ(labels.front().text, QStringLiteral(" 1"));
  EXPECT_EQ(labels.back().text, QStringLiteral("25"));
}

// A row stands for 0.01, so the 58 rows end at 0.58 and the highest label is 0.55. A larger share
// lies above the grid: the fixture's 0.63 is drawn at y 13, while the top row is at 58.
TEST(GraphScale, RelativeScaleHasFiftyEightRowsEveryFifthWide) {
  GraphFixture t;
  t.choose(false, true, false, true);
  drawGraph(t.program);
  const auto calls = t.graph();
  const auto rows = select(calls, isHorizontalGridLine);
  ASSERT_EQ(rows.size(), 58U);
  for (int i = 1; i <= 58; ++i) {
    SCOPED_TRACE(i);
    const DrawCall& r = rows[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(r.y1, 580 - 9 * i);
    EXPECT_EQ(r.drawWidth, i % 5 == 0 ? 2 : 1);
  }
  EXPECT_EQ(rows.front().y1, 571);
  EXPECT_EQ(rows.back().y1, 58);

  // Each label is printed right before its line.
  const QStringList texts{u"0.05"_s, u"0.1"_s, u"0.15"_s, u"0.2"_s, u"0.25"_s, u"0.3"_s,
                          u"0.35"_s, u"0.4"_s, u"0.45"_s, u"0.5"_s, u"0.55"_s};
  QStringList got;
  // Stops one call early so that calls[i + 1] exists. No label is missed, because the graph ends
  // with the axis line.
  for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
    const DrawCall& c = calls[i];
    // Relative labels start at x 10, ten pixels further left than the frequency labels, which
    // leaves room for four characters.
    if (c.kind != Kind::Print || c.x1 != 10) continue;
    got << c.text;
    EXPECT_EQ(c.fontSize, 16);
    EXPECT_EQ(c.color, colors::black);
    EXPECT_EQ(c.x1 + c.width, 49);  // ends left of the vertical axis
    const DrawCall& next = calls[i + 1];
    EXPECT_TRUE(isHorizontalGridLine(next));
    EXPECT_EQ(c.y1, next.y1 - 12);
    EXPECT_EQ(next.drawWidth, 2);
  }
  EXPECT_EQ(got, texts);
}

TEST(GraphClassAxis, LabelRuleFollowsTheSlotWidth) {
  const struct {
    const char* name;
    int classCount;
    double xStep;
    std::vector<int> labelled;
  } cases[] = {
      {"6 classes", 6, 54, {1, 2, 3, 4, 5, 6, 7, 8}}, {"7 classes", 7, 48, {1, 3, 5, 7, 9}},
      {"10 classes", 10, 36, {1, 3, 5, 7, 9, 11}},    {"12 classes", 12, 31, {1, 3, 5, 7, 9, 11, 13}},
      {"13 classes", 13, 29, {1, 5, 9, 13}},          {"40 classes", 40, 10, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GraphFixture t;
    t.state().classCount = c.classCount;
    // The drawing takes the slot width from the state and does not work it out, so it has to be
    // set to match the class count: 435 / (10 + 2) is 36.25, cut to 36.
    t.state().xStep = c.xStep;
    t.choose(true, true, false, false);
    drawGraph(t.program);
    const auto calls = t.graph();
    const auto lines = select(calls, isVerticalGridLine);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.classCount + 2));
    for (int i = 1; i <= c.classCount + 2; ++i) {
      EXPECT_EQ(lines[static_cast<std::size_t>(i - 1)].x1, 50 + i * c.xStep);
      EXPECT_EQ(lines[static_cast<std::size_t>(i - 1)].color, 3U);
    }
    const auto labels = select(calls, [](const DrawCall& d) { return d.kind == Kind::Print && d.y1 == 585; });
    ASSERT_EQ(labels.size(), c.labelled.size());
    for (std::size_t n = 0; n < labels.size(); ++n) {
      const int i = c.labelled[n];
      // The text starts 12 pixels left of its line, which is at 50 + i × xStep.
      EXPECT_EQ(labels[n].x1, 38 + i * c.xStep);
      // Line i carries the start plus i - 1 widths. Padding to three characters never shortens a
      // longer number.
      EXPECT_EQ(labels[n].text, QString::number(80 + (i - 1) * 13).rightJustified(3, QLatin1Char(' ')));
      EXPECT_EQ(labels[n].fontSize, 16);
      EXPECT_EQ(labels[n].color, colors::black);
      EXPECT_EQ(labels[n].width, kGraphWidth - labels[n].x1);  // up to the picture's right edge
    }
  }
}

TEST(GraphClassAxis, TenClassesFromEightyByThirteen) {
  GraphFixture t;
  t.state().classCount = 10;
  t.state().xStep = 36;
  t.choose(false, true, false, false);
  drawGraph(t.program);
  EXPECT_EQ(printedTexts(t.graph(), 585), (QStringList{u" 80"_s, u"106"_s, u"132"_s, u"158"_s, u"184"_s, u"210"_s}));
}

// 0.1 + 2 × 0.1 is 0.30000000000000004 as a double, yet the label must read 0.3. A text longer
// than three characters is printed whole, and the minus sign counts towards the padding.
TEST(GraphClassAxis, LabelTexts) {
  const struct {
    const char* name;
    double start, width;
    QStringList labels;  // lines 1 to 3 of one class
  } cases[] = {
      {"whole", 1, 0.5, {u"  1"_s, u"1.5"_s, u"  2"_s}},
      {"longer than the field", 12.25, 1, {u"12.25"_s, u"13.25"_s, u"14.25"_s}},
      {"sum of tenths", 0.1, 0.1, {u"0.1"_s, u"0.2"_s, u"0.3"_s}},
      {"negative", -5, 5, {u" -5"_s, u"  0"_s, u"  5"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GraphFixture t;
    t.state().classCount = 1;
    // The width for one class, 435 / 3, is large enough for every line to be labelled, so all
    // three texts appear.
    t.state().xStep = 145;
    t.dataSet(1).classStart = c.start;
    t.dataSet(1).classWidth = c.width;
    t.choose(true, true, false, false);
    drawGraph(t.program);
    EXPECT_EQ(printedTexts(t.graph(), 585), c.labels);
  }
}

TEST(GraphMarks, OneClassFillsTheMiddleSlot) {
  GraphFixture t;
  t.state().classCount = 1;
  t.state().xStep = 145;
  t.dataSet(1).frequency[0] = 3;  // 57 pixels a value: up to y 409
  t.choose(true, true, false, false);
  drawGraph(t.program);
  expectMarks(dataMarkCalls(t.graph()),
              {{Kind::Box, 195, 580, 340, 409, kOrange, 1, {}}, legend("2006年", 0, kOrange, 1)});

  // Drawn again on the same fixture: the polygon must not keep anything of the bars. Its middle
  // vertex is at 50 + 1.5 × 145 = 267.5.
  t.choose(false, true, false, false);
  drawGraph(t.program);
  expectMarks(dataMarkCalls(t.graph()), {{Kind::PSet, 122.5F, 580, 0, 0, kOrange, 3, {}},
                                         {Kind::Line, 122.5F, 580, 267.5F, 409, kOrange, 3, {}},
                                         {Kind::Line, 267.5F, 409, 412.5F, 580, kOrange, 3, {}},
                                         legend("2006年", 0, kOrange, 1)});
}

// Half of 27 is 13.5, so the vertices are at 63.5, 90.5 and so on. Rounding them to whole pixels
// would fail here. Halves are exact in a float, so plain equality can be used.
TEST(GraphMarks, OddSlotWidthPutsVerticesOnHalfPixels) {
  GraphFixture t;
  t.state().classCount = 14;
  t.state().xStep = 27;
  for (int k = 0; k < 14; ++k) t.dataSet(1).frequency[static_cast<std::size_t>(k)] = k % 3;
  t.choose(false, true, false, false);
  drawGraph(t.program);
  const auto marks = dataMarkCalls(t.graph());
  ASSERT_EQ(marks.size(), 1U + 15U + 1U);
  EXPECT_EQ(marks[0].kind, Kind::PSet);
  EXPECT_EQ(marks[0].x1, 63.5F);
  for (int k = 0; k < 14; ++k) {
    const DrawCall& l = marks[static_cast<std::size_t>(k) + 1];
    EXPECT_EQ(l.kind, Kind::Line);
    EXPECT_EQ(l.x2, 90.5 + 27 * k);
    EXPECT_EQ(l.y2, 580 - 57 * (k % 3));
  }
  // The middle of the free slot after class 14: 50 + 15.5 × 27.
  EXPECT_EQ(marks[15].x2, 468.5F);
  EXPECT_EQ(marks[15].y2, 580);
}

// A ticked data set always holds its header line; should one not, the scale has no step
// and nothing is drawn at an infinite or undefined place.
TEST(GraphMarks, DataSetWithoutLinesDrawsNothingUndefined) {
  GraphFixture t;
  t.dataSet(1).lineCount = 0;
  // Both kinds, since bars and polygon work out their heights from the same step in separate
  // marks.
  for (bool histogram : {true, false}) {
    t.choose(histogram, true, false, false);
    drawGraph(t.program);
    for (const DrawCall& c : t.graph()) {
      EXPECT_TRUE(std::isfinite(c.x1) && std::isfinite(c.y1) && std::isfinite(c.x2) && std::isfinite(c.y2));
    }
  }
}

// The chosen class's slot lit first after the frame, from just above the axis to the top of
// the grid; everything after it drawn as without a chosen class, in either look and kind.
// The class is data set 1's second (93 to 106): the third slot, from x = 50 + 2 × 87.
TEST(GraphDrawing, TheChosenClassSlotIsLitBehindTheMarks) {
  const struct {
    const char* name;
    bool histogram, first, second, relative, highContrast;
    bool lit;
  } cases[] = {
      {"histogram, both", true, true, true, false, false, true},
      {"polygon, relative", false, true, false, true, false, true},
      {"high contrast polygon, both", false, true, true, false, true, true},
      {"high contrast histogram", true, true, false, false, true, true},
      {"data set 2's classes on the axis", true, false, true, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A second program without a chosen class gives the calls to compare with, under the same
    // choices.
    GraphFixture plain;
    plain.choose(c.histogram, c.first, c.second, c.relative);
    plain.state().highContrast = c.highContrast;
    drawGraph(plain.program);
    GraphFixture t;
    t.choose(c.histogram, c.first, c.second, c.relative);
    t.state().highContrast = c.highContrast;
    t.state().chooseClass(1, t.dataSet(1));
    drawGraph(t.program);

    std::vector<DrawCall> calls = t.graph();
    ASSERT_GT(calls.size(), 4U);
    if (c.lit) {
      // The frame takes calls 0 to 3, so the band is the fifth. Drawn any later, it would cover
      // marks or grid.
      const DrawCall& band = calls[4];
      EXPECT_EQ(band.kind, Kind::Box);
      EXPECT_EQ(std::vector({band.x1, band.y1, band.x2, band.y2}), std::vector<float>({224, 579, 311, 10}));
      EXPECT_EQ(band.color, colors::lightGrey);
      EXPECT_EQ(band.fillStyle, FillStyle::Solid);
      EXPECT_EQ(band.fillColor, colors::lightGrey);
      // With the band taken out, the rest must match one for one. That includes colours and fills,
      // so the band may not leave its grey on the calls after it.
      calls.erase(calls.begin() + 4);
    }
    const std::vector<DrawCall> before = plain.graph();
    ASSERT_EQ(calls.size(), before.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
      const DrawCall &a = calls[i], &b = before[i];
      EXPECT_TRUE(a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
                  a.color == b.color && a.drawWidth == b.drawWidth && a.fillStyle == b.fillStyle &&
                  a.fillColor == b.fillColor && a.text == b.text && a.fontSize == b.fontSize)
          << "call " << i;
    }
  }
}

}  // namespace
}  // namespace tabulark
