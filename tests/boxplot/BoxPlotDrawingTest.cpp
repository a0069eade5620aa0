#include "TestProgram.h"
#include "boxplot/BoxPlot.h"
#include "boxplot/BoxPlotDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tabulark {
namespace {

using testing::TestProgram;
using Kind = DrawCall::Kind;

// 2, 4, … 20: minimum 2, quartiles 6 and 16, median 11, maximum 20, mean 11.
QStringList evenNumbers(const QString& header) {
  QStringList lines{header};
  for (int v = 2; v <= 20; v += 2) lines << QString::number(v);
  return lines;
}

bool hasLine(const std::vector<DrawCall>& calls, float x1, float y1, float x2, float y2, Color c, int width) {
  return std::any_of(calls.begin(), calls.end(), [&](const DrawCall& d) {
    return d.kind == Kind::Line && d.x1 == x1 && d.y1 == y1 && d.x2 == x2 && d.y2 == y2 && d.color == c &&
           d.drawWidth == width;
  });
}

std::vector<DrawCall> boxes(const RecordingSurface& s) {
  std::vector<DrawCall> found;
  for (const DrawCall& d : s.callsSinceCls())
    if (d.kind == Kind::Box) found.push_back(d);
  return found;
}

QStringList texts(const RecordingSurface& s) {
  QStringList found;
  for (const DrawCall& d : s.callsSinceCls())
    if (d.kind == Kind::Print) found << d.text;
  return found;
}

TEST(BoxPlotScale, RoundTicksCoveringTheValues) {
  const boxplot::Scale a = boxplot::scaleFor(2, 20);
  EXPECT_DOUBLE_EQ(a.low, 0);
  EXPECT_DOUBLE_EQ(a.high, 20);
  EXPECT_DOUBLE_EQ(a.step, 5);
  const boxplot::Scale b = boxplot::scaleFor(143.5, 171.2);
  EXPECT_DOUBLE_EQ(b.step, 5);
  EXPECT_DOUBLE_EQ(b.low, 140);
  EXPECT_DOUBLE_EQ(b.high, 175);
  const boxplot::Scale c = boxplot::scaleFor(-0.37, 0.12);
  EXPECT_DOUBLE_EQ(c.step, 0.1);
  EXPECT_NEAR(c.low, -0.4, 1e-12);
  EXPECT_NEAR(c.high, 0.2, 1e-12);
  EXPECT_NEAR(c.tick(3), -0.1, 1e-12);
  // One value alone: a step either side of it.
  const boxplot::Scale d = boxplot::scaleFor(80, 80);
  EXPECT_LT(d.low, 80);
  EXPECT_GT(d.high, 80);
  EXPECT_GE(d.intervals(), 2);
  for (const boxplot::Scale& s : {a, b, c, d}) EXPECT_LE(s.intervals(), 8);
}

TEST(BoxPlotDrawing, OneDataSetOnItsOwnScale) {
  TestProgram t;
  t.writeDataLines(1, evenNumbers(QStringLiteral("得点(点) 1組(人)")));
  t.form1().command1.click();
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
  EXPECT_EQ(texts(s), (QStringList{"0", "5", "10", "15", "20", "得点(点)", "1組"}));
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
  t.writeDataLines(1, evenNumbers(QStringLiteral("得点(点) 1組(人)")));
  t.writeDataLines(2, {QStringLiteral("得点(点) 2組(人)"), QStringLiteral("30"), QStringLiteral("40")});
  t.form1().command1.click();
  t.form1().command3.click();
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
  t.form1().check1[0].setValue(0);
  const std::vector<DrawCall> alone = boxes(s);
  ASSERT_EQ(alone.size(), 1U);
  EXPECT_EQ(alone[0].fillColor, colors::dataSet2);
  EXPECT_FLOAT_EQ(alone[0].y1, 87);
  EXPECT_LT(alone[0].x1, alone[0].x2);
  EXPECT_FALSE(texts(s).contains(QStringLiteral("1組")));
  t.form1().check1[1].setValue(0);
  EXPECT_TRUE(s.callsSinceCls().empty());
}

TEST(BoxPlotDrawing, ReloadingRedraws) {
  TestProgram t;
  t.writeDataLines(1, evenNumbers(QStringLiteral("得点(点) 1組(人)")));
  t.form1().command1.click();
  t.writeDataLines(1, {QStringLiteral("得点(点) 1組(人)"), QStringLiteral("0"), QStringLiteral("100")});
  t.form1().command1.click();
  const std::vector<DrawCall> box = boxes(t.boxPlotPicture);
  ASSERT_EQ(box.size(), 1U);
  EXPECT_FLOAT_EQ(box[0].x1, 130);
  EXPECT_FLOAT_EQ(box[0].x2, 570);
}

TEST(BoxPlotDrawing, ValuesAtTheEndsOfTheDoubleRangeStayOnThePicture) {
  for (const double big : {1e300, 1.7e308}) {
    RecordingSurface s(kBoxPlotWidth, kBoxPlotHeight);
    drawBoxPlotPicture(s, {{QStringLiteral("A"), fiveNumbers({-big, 0, big}), 0, colors::dataSet1}}, QStringLiteral("x"));
    const std::vector<DrawCall> calls = s.callsSinceCls();
    ASSERT_FALSE(calls.empty());
    for (const DrawCall& d : calls) {
      if (d.kind != Kind::Line && d.kind != Kind::Box) continue;
      EXPECT_TRUE(d.x1 >= 0 && d.x1 <= kBoxPlotWidth && d.x2 >= 0 && d.x2 <= kBoxPlotWidth) << big;
    }
    EXPECT_FLOAT_EQ(boxes(s).at(0).x1, 130);
    EXPECT_FLOAT_EQ(boxes(s).at(0).x2, 570);
  }
}

TEST(BoxPlotDrawing, CrowdedTickNumbersSkipSome) {
  const boxplot::Scale s = boxplot::scaleFor(1234567.5, 1234568.9);
  EXPECT_GT(boxplot::labelEvery(s), 1);
  EXPECT_EQ(boxplot::labelEvery(boxplot::scaleFor(2, 20)), 1);
}

}  // namespace
}  // namespace tabulark
