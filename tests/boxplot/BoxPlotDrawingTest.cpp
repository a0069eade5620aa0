// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"
#include "boxplot/BoxPlot.h"
#include "boxplot/BoxPlotDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

using testing::TestProgram;
using Kind = DrawCall::Kind;

// 2, 4, … 20: minimum 2, quartiles 6 and 16, median 11, maximum 20, mean 11.
QStringList evenNumbers(const QString& header) {
  // The header has to come first, since title and series label are taken from it. The ten values
  // split into 2 to 10 and 12 to 20, whose middles 6 and 16 are the quartiles; the median is (10 +
  // 12) ÷ 2 = 11.
  QStringList lines{header};
  for (int v = 2; v <= 20; v += 2) lines << QString::number(v);
  return lines;
}

// Compares coordinates exactly, without a tolerance, and takes the ends in the order drawn: a line
// from 262 to 174 does not match one asked for from 174 to 262.
bool hasLine(const std::vector<DrawCall>& calls, float x1, float y1, float x2, float y2, Color c, int width) {
  return std::any_of(calls.begin(), calls.end(), [&](const DrawCall& d) {
    return d.kind == Kind::Line && d.x1 == x1 && d.y1 == y1 && d.x2 == x2 && d.y2 == y2 && d.color == c &&
           d.drawWidth == width;
  });
}

// Boxes of an earlier picture are left out after a redraw, so the size tells how many plots stand
// there now.
std::vector<DrawCall> boxes(const RecordingSurface& s) {
  std::vector<DrawCall> found;
  for (const DrawCall& d : s.callsSinceCls())
    if (d.kind == Kind::Box) found.push_back(d);
  return found;
}

// Keeps the drawing order, which the tests rely on: the scale's numbers from left to right, then
// the title, then the series label.
QStringList texts(const RecordingSurface& s) {
  QStringList found;
  for (const DrawCall& d : s.callsSinceCls())
    if (d.kind == Kind::Print) found << d.text;
  return found;
}

TEST(BoxPlotScale, RoundTicksCoveringTheValues) {
  const struct {
    const char* name;
    double lowest, highest;
    double low, high, step;
  } cases[] = {
      {"whole numbers", 2, 20, 0, 20, 5},
      {"tenths", 143.5, 171.2, 140, 175, 5},
      {"across zero", -0.37, 0.12, -0.4, 0.2, 0.1},
      {"nine steps of the finest widen", 0.5, 8.5, 0, 10, 2},
      // Equal values: a step of their last digit either side.
      {"one whole value", 80, 80, 70, 90, 10},
      {"one value of three places", 10.123, 10.123, 10.122, 10.124, 0.001},
      {"zero alone", 0, 0, -1, 1, 1},
      // Below the smallest normal number the steps are as fine as the doubles go.
      {"subnormal numbers", 4.9e-324, 1e-320, 0, 5 * 2e-321, 2e-321},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const boxplot::Scale s = boxplot::scaleFor(c.lowest, c.highest);
    EXPECT_DOUBLE_EQ(s.low, c.low);
    EXPECT_DOUBLE_EQ(s.high, c.high);
    EXPECT_DOUBLE_EQ(s.step, c.step);
    EXPECT_LE(s.intervals(), 8);
  }
  EXPECT_NEAR(boxplot::scaleFor(-0.37, 0.12).tick(3), -0.1, 1e-12);
}

// Plain arithmetic overflows here: the difference between -1.79e308 and 1.79e308 exceeds the
// largest double, about 1.798e308, and one step of the last digit above 1.7e308 would be 1.8e308,
// infinite as well. At the other end 5e-324 is the smallest positive double, so no finer step
// exists.
TEST(BoxPlotScale, ExtremesOfTheDoubleRangeKeepEveryTickFinite) {
  const struct {
    const char* name;
    double lowest, highest;
  } cases[] = {
      {"the largest value alone", 1.7e308, 1.7e308},  {"the lowest value alone", -1.7e308, -1.7e308},
      {"two values near the top", 1.6e308, 1.79e308}, {"across the whole range", -1.79e308, 1.79e308},
      {"lopsided across zero", -1e308, 1.7e308},      {"the smallest numbers", 5e-324, 1e-323},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const boxplot::Scale s = boxplot::scaleFor(c.lowest, c.highest);
    EXPECT_TRUE(std::isfinite(s.low) && std::isfinite(s.high));
    EXPECT_LE(s.low, c.lowest);
    EXPECT_GE(s.high, c.highest);
    // Strictly less, because equal ends would leave no width over which to place a value.
    EXPECT_LT(s.low, s.high);
    // Checked tick by tick, since an intermediate product can overflow although both ends are
    // finite.
    for (int i = 0; i <= s.intervals(); ++i) EXPECT_TRUE(std::isfinite(s.tick(i))) << i;
    EXPECT_DOUBLE_EQ(s.tick(s.intervals()), s.high);
  }
}

TEST(BoxPlotDrawing, OneDataSetOnItsOwnScale) {
  TestProgram t;
  showWindow(t.program, t.program.boxPlot);  // open: the loads below draw in it
  t.writeDataLines(1, evenNumbers(QStringLiteral("得点(点) 1組(人)")));
  t.mainWindow().loadButton1.click();
  const RecordingSurface& s = t.boxPlotPicture;
  const std::vector<DrawCall> calls = s.callsSinceCls();
  // The scale runs from 0 to 20 over x 130 to 570: 22 pixels a point; the plot's middle at y 105.
  const std::vector<DrawCall> box = boxes(s);
  ASSERT_EQ(box.size(), 1U);
  EXPECT_FLOAT_EQ(box[0].x1, 262);  // first quartile 6
  EXPECT_FLOAT_EQ(box[0].x2, 482);  // third quartile 16
  EXPECT_FLOAT_EQ(box[0].y1, 87);
  EXPECT_FLOAT_EQ(box[0].y2, 123);
  EXPECT_EQ(box[0].fillStyle, FillStyle::Solid);
  EXPECT_EQ(box[0].fillColor, colors::dataSet1);
  EXPECT_TRUE(hasLine(calls, 174, 105, 262, 105, colors::gridLine, 2));  // whisker to the minimum 2
  EXPECT_TRUE(hasLine(calls, 482, 105, 570, 105, colors::gridLine, 2));  // whisker to the maximum 20
  EXPECT_TRUE(hasLine(calls, 372, 87, 372, 123, colors::gridLine, 2));   // median 11
  EXPECT_TRUE(hasLine(calls, 366, 105, 378, 105, colors::gridLine, 2));  // the mean's "+" at 11
  EXPECT_TRUE(hasLine(calls, 372, 99, 372, 111, colors::gridLine, 2));
  EXPECT_TRUE(hasLine(calls, 130, 190, 570, 190, colors::gridLine, 1));  // the scale line
  for (float x : {130.0F, 240.0F, 350.0F, 460.0F, 570.0F}) {
    EXPECT_TRUE(hasLine(calls, x, 20, x, 190, boxplot::kGridColor, 1)) << x;
    EXPECT_TRUE(hasLine(calls, x, 190, x, 195, colors::gridLine, 1)) << x;
  }
  EXPECT_EQ(texts(s), (QStringList{u"0"_s, u"5"_s, u"10"_s, u"15"_s, u"20"_s, u"得点(点)"_s, u"1組"_s}));
  const std::vector<DrawCall> prints = s.prints();
  EXPECT_FLOAT_EQ(prints.back().x1, 10);
  EXPECT_FLOAT_EQ(prints.back().y1, 96);
  EXPECT_FLOAT_EQ(prints[0].x1, 126);  // "0" centred on its tick
  EXPECT_FLOAT_EQ(prints[0].y1, 198);
  EXPECT_FLOAT_EQ(prints[2].x1, 342);  // "10"
  for (const DrawCall& p : prints) EXPECT_EQ(p.color, colors::black);
}

TEST(BoxPlotDrawing, TwoDataSetsShareOneScaleDataSet1Above) {
  TestProgram t;
  showWindow(t.program, t.program.boxPlot);  // open: the loads below draw in it
  t.writeDataLines(1, evenNumbers(QStringLiteral("得点(点) 1組(人)")));
  t.writeDataLines(2, {QStringLiteral("得点(点) 2組(人)"), QStringLiteral("30"), QStringLiteral("40")});
  t.mainWindow().loadButton1.click();
  t.mainWindow().loadButton2.click();
  const RecordingSurface& s = t.boxPlotPicture;
  const std::vector<DrawCall> box = boxes(s);
  ASSERT_EQ(box.size(), 2U);
  // 0 to 40 by 5: 11 pixels a point.
  EXPECT_EQ(box[0].fillColor, colors::dataSet1);
  EXPECT_FLOAT_EQ(box[0].y1, 42);
  EXPECT_FLOAT_EQ(box[0].x1, 196);
  EXPECT_EQ(box[1].fillColor, colors::dataSet2);
  EXPECT_FLOAT_EQ(box[1].y1, 122);
  EXPECT_FLOAT_EQ(box[1].x1, 460);  // 30
  EXPECT_FLOAT_EQ(box[1].x2, 570);  // 40
  const QStringList shown = texts(s);
  EXPECT_EQ(shown.count(QStringLiteral("1組")), 1);
  EXPECT_EQ(shown.count(QStringLiteral("2組")), 1);
  EXPECT_TRUE(shown.contains(QStringLiteral("40")));

  // Unticking data set 1 leaves data set 2 alone on its own scale, in the upper place.
  t.mainWindow().dataSetChecks[0].setValue(0);
  const std::vector<DrawCall> alone = boxes(s);
  ASSERT_EQ(alone.size(), 1U);
  EXPECT_EQ(alone[0].fillColor, colors::dataSet2);
  EXPECT_FLOAT_EQ(alone[0].y1, 87);
  EXPECT_LT(alone[0].x1, alone[0].x2);
  EXPECT_FALSE(texts(s).contains(QStringLiteral("1組")));
  t.mainWindow().dataSetChecks[1].setValue(0);
  EXPECT_TRUE(s.callsSinceCls().empty());
}

TEST(BoxPlotDrawing, ReloadingRedraws) {
  TestProgram t;
  showWindow(t.program, t.program.boxPlot);  // open: the loads below draw in it
  t.writeDataLines(1, evenNumbers(QStringLiteral("得点(点) 1組(人)")));
  t.mainWindow().loadButton1.click();
  t.writeDataLines(1, {QStringLiteral("得点(点) 1組(人)"), QStringLiteral("0"), QStringLiteral("100")});
  t.mainWindow().loadButton1.click();
  const std::vector<DrawCall> box = boxes(t.boxPlotPicture);
  ASSERT_EQ(box.size(), 1U);
  EXPECT_FLOAT_EQ(box[0].x1, 130);
  EXPECT_FLOAT_EQ(box[0].x2, 570);
}

// Nothing is drawn for a closed window: not at start-up, not at a load or a tick. Opening it
// draws what a window open all along shows; while it is open, a load and a tick redraw it.
TEST(BoxPlotDrawing, DrawnOnlyForAnOpenWindow) {
  const QStringList lines1 = evenNumbers(QStringLiteral("得点(点) 1組(人)"));
  const QStringList lines2 = {QStringLiteral("得点(点) 2組(人)"), QStringLiteral("3"), QStringLiteral("9")};
  TestProgram openAllAlong;
  showWindow(openAllAlong.program, openAllAlong.program.boxPlot);
  TestProgram t;
  for (TestProgram* p : {&openAllAlong, &t}) {
    p->writeDataLines(1, lines1);
    p->writeDataLines(2, lines2);
    p->mainWindow().loadButton1.click();
    p->mainWindow().loadButton2.click();
    p->mainWindow().dataSetChecks[1].setValue(0);
  }
  EXPECT_TRUE(t.boxPlotPicture.calls().empty());
  EXPECT_TRUE(t.quartileFigure.calls().empty());
  EXPECT_TRUE(t.program.boxPlot.columns.empty());

  t.program.mainWindow.graphMenu.items[0].click();
  ASSERT_TRUE(t.program.boxPlot.loaded);
  EXPECT_EQ(texts(t.boxPlotPicture), (QStringList{u"0"_s, u"5"_s, u"10"_s, u"15"_s, u"20"_s, u"得点(点)"_s, u"1組"_s}));
  EXPECT_EQ(texts(t.boxPlotPicture), texts(openAllAlong.boxPlotPicture));
  EXPECT_EQ(boxes(t.boxPlotPicture).size(), 1U);
  EXPECT_FALSE(texts(t.quartileFigure).isEmpty());
  EXPECT_EQ(texts(t.quartileFigure), texts(openAllAlong.quartileFigure));
  EXPECT_EQ(t.program.boxPlot.columns, openAllAlong.program.boxPlot.columns);
  EXPECT_EQ(t.program.boxPlot.figureHeight, openAllAlong.program.boxPlot.figureHeight);

  t.mainWindow().dataSetChecks[1].setValue(1);  // a tick: data set 2 joins on one scale
  EXPECT_EQ(boxes(t.boxPlotPicture).size(), 2U);
  EXPECT_TRUE(texts(t.boxPlotPicture).contains(u"2組"_s));
  t.writeDataLines(1, {QStringLiteral("得点(点) 1組(人)"), QStringLiteral("0"), QStringLiteral("100")});
  t.mainWindow().loadButton1.click();  // a load
  EXPECT_TRUE(texts(t.boxPlotPicture).contains(u"100"_s));
}

// The width the recording surface gives a recorded text.
float widthOf(const DrawCall& print) {
  // Serves only to measure, so its size does not matter. The font size has to be set before the
  // width is asked for, as the width depends on it.
  RecordingSurface measure(1, 1);
  measure.setFontSize(print.fontSize);
  return measure.textWidth(print.text);
}

// Every coordinate of the drawing finite and on the picture; every text an em high and as
// wide as the recording surface measures it, kMargin clear of the picture's edges.
void expectOnThePicture(const RecordingSurface& s) {
  for (const DrawCall& d : s.callsSinceCls()) {
    SCOPED_TRACE(d.text.toStdString());
    // For a text the bounds below use only x1 and y1, so this is the one check on its other two
    // coordinates.
    EXPECT_TRUE(std::isfinite(d.x1) && std::isfinite(d.y1) && std::isfinite(d.x2) && std::isfinite(d.y2));
    if (d.kind == Kind::Print) {
      EXPECT_GE(d.x1, boxplot::kMargin);
      EXPECT_LE(d.x1 + widthOf(d), kBoxPlotWidth - boxplot::kMargin);
      EXPECT_GE(d.y1, boxplot::kMargin);
      // Points become pixels at 96 to the inch: 12 points are 16 pixels.
      EXPECT_LE(d.y1 + d.fontSize * 4 / 3, kBoxPlotHeight - boxplot::kMargin);
    } else {
      // Boxes and lines may touch the edge; the margin is asked of texts alone.
      for (const float x : {d.x1, d.x2}) EXPECT_TRUE(x >= 0 && x <= kBoxPlotWidth) << x;
      for (const float y : {d.y1, d.y2}) EXPECT_TRUE(y >= 0 && y <= kBoxPlotHeight) << y;
    }
  }
}

// One value, 10.123, as the only line of 2.txt (a single-precision mean of 10.1230001449585)
// or ten times in 1.txt (a mean of 10.122999999999998): both plots stand at 10.123, as the
// table shows every number, in the middle of a scale from 10.122 to 10.124.
TEST(BoxPlotDrawing, EqualValuesStandInTheMiddleOfTheirScale) {
  const struct {
    const char* name;
    int dataSet;
    int lines;
  } cases[] = {{"one line of 2.txt", 2, 1}, {"ten lines of 1.txt", 1, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram t;
    showWindow(t.program, t.program.boxPlot);  // open: the loads below draw in it
    QStringList lines{QStringLiteral("長さ(m) 1組(本)")};
    for (int i = 0; i < c.lines; ++i) lines << QStringLiteral("10.123");
    t.writeDataLines(c.dataSet, lines);
    (c.dataSet == 1 ? t.mainWindow().loadButton1 : t.mainWindow().loadButton2).click();
    const RecordingSurface& s = t.boxPlotPicture;
    const std::vector<DrawCall> calls = s.callsSinceCls();
    const std::vector<DrawCall> box = boxes(s);
    ASSERT_EQ(box.size(), 1U);
    EXPECT_FLOAT_EQ(box[0].x1, 350);
    EXPECT_FLOAT_EQ(box[0].x2, 350);
    EXPECT_TRUE(hasLine(calls, 350, 87, 350, 123, colors::gridLine, 2));   // median
    EXPECT_TRUE(hasLine(calls, 344, 105, 356, 105, colors::gridLine, 2));  // the mean's "+"
    EXPECT_TRUE(hasLine(calls, 350, 99, 350, 111, colors::gridLine, 2));
    for (const float x : {130.0F, 350.0F, 570.0F})
      EXPECT_TRUE(hasLine(calls, x, 190, x, 195, colors::gridLine, 1)) << x;
    EXPECT_EQ(texts(s).mid(0, 3), (QStringList{u"10.122"_s, u"10.123"_s, u"10.124"_s}));
  }
}

// The scale's numbers and the title: where each is drawn, by the recording surface's widths
// (8 pixels a half-width character at 12 points, 16 a full-width one).
TEST(BoxPlotDrawing, NumbersAndTitleStayClearOfTheEdgesAndOfOneAnother) {
  const QString longTitle = QString(40, QChar(0x9577));  // forty 長: 640 pixels
  // Six intervals to 1200000 are 73.333 pixels each, so "200000", 48 wide, starts at 203.333 - 24
  // = 179.333. With a step of 0.5 the long numbers have three intervals of 146.667 pixels. Titles
  // end at 590: "x" starts at 582, and 35 長 with the "…", 576 pixels together, at 14; one more 長
  // would start at -2.
  const struct {
    const char* name;
    double lowest, highest;
    QString title;
    QStringList labels;     // the scale's numbers, then the title as drawn
    std::vector<float> xs;  // where each starts
  } cases[] = {
      // "1200000" centred on x 570 would end at 598: it is moved in to end at 596.
      {"the last number moved in",
       0.001,
       1000003,
       QStringLiteral("x"),
       {u"0"_s, u"200000"_s, u"400000"_s, u"600000"_s, u"800000"_s, u"1000000"_s, u"1200000"_s, u"x"_s},
       {126, 179.333F, 252.667F, 326, 399.333F, 468.667F, 540, 582}},
      // Ticks 0.2 apart stand 55 pixels apart, too close for numbers 72 pixels wide.
      {"long numbers take a wider step",
       1234567.5,
       1234568.9,
       QStringLiteral("x"),
       {u"1234567.5"_s, u"1234568"_s, u"1234568.5"_s, u"1234569"_s, u"x"_s},
       {94, 248.667F, 387.333F, 540, 582}},
      {"a title too long cut short",
       2,
       20,
       longTitle,
       {u"0"_s, u"5"_s, u"10"_s, u"15"_s, u"20"_s, QString(35, QChar(0x9577)) + QStringLiteral("…")},
       {126, 236, 342, 452, 562, 14}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingSurface s(kBoxPlotWidth, kBoxPlotHeight);
    drawBoxPlotPicture(s, {{QStringLiteral("A"), fiveNumbers({c.lowest, c.highest}), c.lowest, colors::dataSet1}},
                       c.title);
    std::vector<DrawCall> prints = s.prints();
    // Dropped so that the prints line up with labels and xs, which both end with the title.
    prints.pop_back();  // the series label
    QStringList shown;
    for (const DrawCall& p : prints) shown << p.text;
    EXPECT_EQ(shown, c.labels);
    // Stops the case when the counts differ, since the loop below indexes xs by print.
    ASSERT_EQ(prints.size(), c.xs.size());
    for (std::size_t i = 0; i < prints.size(); ++i)
      EXPECT_NEAR(prints[i].x1, c.xs[i], 1e-3) << shown[static_cast<qsizetype>(i)].toStdString();
    expectOnThePicture(s);
  }
}

// The scale's numbers, left to right, each at least kLabelGap right of the one before.
void expectNumbersApart(const RecordingSurface& s) {
  float end = -kBoxPlotWidth;
  int numbers = 0;
  for (const DrawCall& d : s.prints()) {
    if (d.y1 != static_cast<float>(boxplot::kAxisY + 8)) continue;
    ++numbers;
    EXPECT_GE(d.x1, end + boxplot::kLabelGap) << d.text.toStdString();
    end = d.x1 + widthOf(d);
  }
  EXPECT_GE(numbers, 2);
}

TEST(BoxPlotDrawing, ValuesAtTheEndsOfTheDoubleRangeStayOnThePicture) {
  const struct {
    const char* name;
    std::vector<double> values;
  } cases[] = {
      {"a thousand googols either side", {-1e300, 0, 1e300}},
      {"near the ends either side", {-1.7e308, 0, 1.7e308}},
      {"the largest value alone", {1.7e308}},
      {"the lowest value alone", {-1.7e308}},
      {"two values near the top", {1.6e308, 1.7e308}},
      {"the smallest numbers", {5e-324, 1e-323}},
      // Steps below the smallest normal number, and no round tick between the values.
      {"subnormal numbers", {4.9e-324, 1e-320}},
      {"subnormal numbers further apart", {4.9e-324, 2.5e-310}},
      {"the smallest number and the smallest normal one", {4.9e-324, 2.2250738585072014e-308}},
      {"the smallest number alone", {4.9e-324}},
      // Fifteen digits: no room for a number halfway between the values.
      {"long numbers near the top", {1.61234567891234e308, 1.79654321098765e308}},
      {"long numbers either side", {-1.23456789012345e308, 1.65432109876543e308}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingSurface s(kBoxPlotWidth, kBoxPlotHeight);
    const FiveNumbers f = fiveNumbers(c.values);
    drawBoxPlotPicture(s, {{QStringLiteral("A"), f, f.median, colors::dataSet1}}, QStringLiteral("x"));
    ASSERT_FALSE(boxes(s).empty());
    expectOnThePicture(s);
    expectNumbersApart(s);
  }
  for (const double big : {1e300, 1.7e308}) {
    RecordingSurface s(kBoxPlotWidth, kBoxPlotHeight);
    drawBoxPlotPicture(s, {{QStringLiteral("A"), fiveNumbers({-big, 0, big}), 0, colors::dataSet1}},
                       QStringLiteral("x"));
    EXPECT_FLOAT_EQ(boxes(s).at(0).x1, 130);
    EXPECT_FLOAT_EQ(boxes(s).at(0).x2, 570);
  }
}

// The chosen class's stretch, lit behind the grid and the plots from the grid's top down to
// the scale's line. Values 0 to 100 make a scale of 0 to 100 in steps of 20 (ten steps of 10
// are too many): x = 130 + 4.4 v.
TEST(BoxPlotDrawing, TheChosenClassStretchIsLitBehindThePlots) {
  const struct {
    const char* name;
    double lower, upper;
    std::vector<float> box;  // x1, y1, x2, y2; empty: none drawn
  } cases[] = {
      {"within the scale", 20, 30, {218, 20, 262, 189}},
      {"past its high end", 90, 110, {526, 20, 570, 189}},
      {"off the scale", 200, 210, {}},
  };
  const std::vector<BoxPlotSeries> plot = {{u"A"_s, fiveNumbers({0, 40, 100}), 40, colors::dataSet1}};
  RecordingSurface plain(kBoxPlotWidth, kBoxPlotHeight);
  drawBoxPlotPicture(plain, plot, u"x"_s);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingSurface s(kBoxPlotWidth, kBoxPlotHeight);
    drawBoxPlotPicture(s, plot, u"x"_s, {true, c.lower, c.upper});
    std::vector<DrawCall> calls = s.callsSinceCls();
    if (!c.box.empty()) {
      ASSERT_FALSE(calls.empty());
      const DrawCall& band = calls.front();
      EXPECT_EQ(band.kind, Kind::Box);
      EXPECT_NEAR(band.x1, c.box[0], 1e-3);
      EXPECT_NEAR(band.y1, c.box[1], 1e-3);
      EXPECT_NEAR(band.x2, c.box[2], 1e-3);
      EXPECT_NEAR(band.y2, c.box[3], 1e-3);
      EXPECT_EQ(band.color, colors::lightGrey);
      EXPECT_EQ(band.fillStyle, FillStyle::Solid);
      EXPECT_EQ(band.fillColor, colors::lightGrey);
      calls.erase(calls.begin());
    }
    // Everything else as without a chosen class.
    const std::vector<DrawCall> before = plain.callsSinceCls();
    ASSERT_EQ(calls.size(), before.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].kind, before[i].kind) << i;
      EXPECT_EQ(std::vector({calls[i].x1, calls[i].y1, calls[i].x2, calls[i].y2}),
                std::vector({before[i].x1, before[i].y1, before[i].x2, before[i].y2}))
          << i;
      EXPECT_EQ(calls[i].color, before[i].color) << i;
      EXPECT_EQ(calls[i].text, before[i].text) << i;
    }
  }
}

}  // namespace
}  // namespace tabulark
