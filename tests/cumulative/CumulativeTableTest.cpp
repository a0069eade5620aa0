// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "../frequency/FrequencyFixture.h"
#include "cumulative/CumulativeTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

using testing::TestProgram;

// Checks the text the cumulative table shows, first the function that turns a cumulative count and
// a total into a two-decimal share, then the columns built from it. The tests that go through a
// program fill a data set, make a table from a first value and a width given as text, and then
// open the window. Opening comes last, because the helpers read the columns the program holds once
// the window is shown. They are found by heading or by index, and the test of marks in tenths
// builds them straight from a bare state instead.
struct ShareCase {
  const char* name;
  int cumulative;
  int total;
  const char* expected;
};

// GoogleTest prints a parameter through this operator, so a failing case appears under its name
// instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const ShareCase& c) { return os << c.name; }

class CumulativeShare : public ::testing::TestWithParam<ShareCase> {};

TEST_P(CumulativeShare, RoundedHalfAwayFromZeroToTwoDecimals) {
  const ShareCase& c = GetParam();
  EXPECT_EQ(cumulativeShareText(c.cumulative, c.total), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Shares, CumulativeShare,
    ::testing::Values(ShareCase{"TotalOfZero", 0, 0, "0.00"}, ShareCase{"NothingYet", 0, 20, "0.00"},
                      // 100 × 23 / 40 lies just below 57.5 in binary; on paper it is 57.5 and goes up.
                      ShareCase{"TwentyThreeOfForty", 23, 40, "0.58"}, ShareCase{"OneEighth", 1, 8, "0.13"},
                      ShareCase{"OneThird", 1, 3, "0.33"}, ShareCase{"TwoThirds", 2, 3, "0.67"},
                      ShareCase{"HalfAHundredth", 1, 200, "0.01"}, ShareCase{"BelowHalfAHundredth", 1, 201, "0.00"},
                      ShareCase{"AlmostAll", 198, 199, "0.99"}, ShareCase{"All", 199, 199, "1.00"}),
    [](const ::testing::TestParamInfo<ShareCase>& param) { return std::string(param.param.name); });

// What the window shows once it is open.
const std::vector<TableColumn>& openedColumns(TestProgram& t) {
  // The table must be made before this call. The result refers to the program's own columns, not
  // to a copy, so it changes with them and must not outlive the TestProgram.
  showCumulativeTableWindow(t.program);
  return t.program.cumulativeTable.columns;
}

// The cells of the column with this heading.
QStringList column(const std::vector<TableColumn>& columns, const QString& heading) {
  for (const TableColumn& c : columns)
    if (c.heading == heading) return c.cells;
  // A heading that is not found gives one cell naming it, so the failed comparison tells which
  // column was missing, and first() on the result still has a cell to read.
  return {QStringLiteral("no column ") + heading};
}

TEST(CumulativeTable, ColumnsOfOneDataSet) {
  TestProgram t;
  // Frequencies 3, 5, 8, 2, 1, 1 in the classes 80 + 13 j.
  testing::fillDataSet(t, 1, QStringLiteral("身長(cm) 1組(人)"), testing::valuesForCounts(80, 13, {3, 5, 8, 2, 1, 1}));
  testing::makeTable(t, QStringLiteral("80"), QStringLiteral("13"));
  const std::vector<TableColumn>& c = openedColumns(t);
  // The class, the class mark and four columns for the one data set. The test stops here on
  // another count, as the next lines index into the vector.
  ASSERT_EQ(c.size(), 6U);
  EXPECT_EQ(c[0].heading, QStringLiteral("階級(cm)\n以上 ～ 未満"));
  EXPECT_EQ(c[0].cells, (QStringList{u"80 ～ 93"_s, u"93 ～ 106"_s, u"106 ～ 119"_s, u"119 ～ 132"_s, u"132 ～ 145"_s,
                                     u"145 ～ 158"_s, u"合計"_s}));
  // The first mark is 80 + 13 / 2 = 86.5. The total row has no class mark, so its cell is empty.
  EXPECT_EQ(column(c, u"階級値"_s),
            (QStringList{u"86.5"_s, u"99.5"_s, u"112.5"_s, u"125.5"_s, u"138.5"_s, u"151.5"_s, u""_s}));
  EXPECT_EQ(column(c, u"1組\n度数(人)"_s), (QStringList{u"3"_s, u"5"_s, u"8"_s, u"2"_s, u"1"_s, u"1"_s, u"20"_s}));
  EXPECT_EQ(column(c, u"1組\n相対度数"_s),
            (QStringList{u"0.15"_s, u"0.25"_s, u"0.40"_s, u"0.10"_s, u"0.05"_s, u"0.05"_s, u"1.00"_s}));
  // Running sums: 3, 3 + 5 = 8, 8 + 8 = 16 and so on up to 20. The last class already holds the
  // total, so the cell in the total row stays empty.
  EXPECT_EQ(column(c, u"1組\n累積度数(人)"_s),
            (QStringList{u"3"_s, u"8"_s, u"16"_s, u"18"_s, u"19"_s, u"20"_s, u""_s}));
  EXPECT_EQ(column(c, u"1組\n累積相対度数"_s),
            (QStringList{u"0.15"_s, u"0.40"_s, u"0.80"_s, u"0.90"_s, u"0.95"_s, u"1.00"_s, u""_s}));
}

TEST(CumulativeTable, RelativeFrequenciesAreFormOnesWithTheCorrection) {
  TestProgram t;
  // Eight classes of one value: the main window shows 0.09 for the first class and 0.13 for the others.
  testing::fillDataSet(t, 1, QStringLiteral("x(g) A(個)"), testing::valuesForCounts(0, 0.5, {1, 1, 1, 1, 1, 1, 1, 1}));
  testing::makeTable(t, QStringLiteral("0"), QStringLiteral("0.5"));
  const std::vector<TableColumn>& c = openedColumns(t);
  // Each share of 0.125 rounds to 0.13 and the eight add up to 1.04. All classes tie for the
  // highest count, and the first one gives up the 0.04, which leaves 0.09.
  EXPECT_EQ(column(c, u"A\n相対度数"_s), (QStringList{u"0.09"_s, u"0.13"_s, u"0.13"_s, u"0.13"_s, u"0.13"_s, u"0.13"_s,
                                                      u"0.13"_s, u"0.13"_s, u"1.00"_s}));
  // The cumulative shares come from the counts: 1/8 = 0.125 goes up, 3/8 = 0.375 too.
  EXPECT_EQ(column(c, u"A\n累積相対度数"_s), (QStringList{u"0.13"_s, u"0.25"_s, u"0.38"_s, u"0.50"_s, u"0.63"_s,
                                                          u"0.75"_s, u"0.88"_s, u"1.00"_s, u""_s}));
  // The limits share the decimals of the width, so 0 is written as 0.0 next to 0.5.
  EXPECT_EQ(c[0].cells[0], QStringLiteral("0.0 ～ 0.5"));
  EXPECT_EQ(column(c, u"階級値"_s).first(), QStringLiteral("0.25"));
}

TEST(CumulativeTable, FortyClasses) {
  TestProgram t;
  std::vector<int> counts(40, 1);
  // The one class that stands out as modal; the total becomes 39 + 3 = 42.
  counts[22] = 3;
  testing::fillDataSet(t, 1, QStringLiteral("x(m) A(本)"), testing::valuesForCounts(0, 1, counts));
  testing::makeTable(t, QStringLiteral("0"), QStringLiteral("1"));
  ASSERT_EQ(t.state().classCount, 40);
  const std::vector<TableColumn>& c = openedColumns(t);
  const QStringList sums = column(c, u"A\n累積度数(本)"_s);
  const QStringList shares = column(c, u"A\n累積相対度数"_s);
  // The modal class rounds to 0.07 and takes the missing 0.15 as well, which gives 0.22.
  const QStringList relative = column(c, u"A\n相対度数"_s);
  // Forty classes and the total row.
  ASSERT_EQ(sums.size(), 41);
  EXPECT_EQ(sums[21], QStringLiteral("22"));
  // The first 22 classes add one each, and class 22 adds its three: 22 + 3 = 25.
  EXPECT_EQ(sums[22], QStringLiteral("25"));
  EXPECT_EQ(sums[39], QStringLiteral("42"));
  EXPECT_EQ(shares[0], QStringLiteral("0.02"));   // 1 / 42 = 0.0238
  EXPECT_EQ(shares[20], QStringLiteral("0.50"));  // 21 / 42
  EXPECT_EQ(shares[39], QStringLiteral("1.00"));
  // 1 / 42 and 3 / 42 round to 0.02 and 0.07; their sum 0.85 is made 1 on the modal class.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(relative[i], QLatin1String(i == 22 ? "0.22" : "0.02")) << i;
  EXPECT_EQ(c[0].cells[39], QStringLiteral("39 ～ 40"));
  EXPECT_EQ(c[0].cells[40], QStringLiteral("合計"));
}

TEST(CumulativeTable, ClassMarksCarryTheDigitsOfTheFirstValueAndWidth) {
  TestProgram t;
  // -6 + 12 × 0.4 + 0.2 and -6 + 14 × 0.4 + 0.2 come out of binary arithmetic as
  // -0.999999999999999 and -0.199999999999999.
  testing::fillDataSet(t, 1, QStringLiteral("x(℃) A(日)"), {-5.8, 3.2});
  testing::makeTable(t, QStringLiteral("-6"), QStringLiteral("0.4"));
  // Trailing zeros are dropped, so the third mark, -6 + 2 × 0.4 + 0.2, reads -5 and not -5.0.
  EXPECT_EQ(column(openedColumns(t), u"階級値"_s),
            (QStringList{u"-5.8"_s, u"-5.4"_s, u"-5"_s,   u"-4.6"_s, u"-4.2"_s, u"-3.8"_s, u"-3.4"_s, u"-3"_s,
                         u"-2.6"_s, u"-2.2"_s, u"-1.8"_s, u"-1.4"_s, u"-1"_s,   u"-0.6"_s, u"-0.2"_s, u"0.2"_s,
                         u"0.6"_s,  u"1"_s,    u"1.4"_s,  u"1.8"_s,  u"2.2"_s,  u"2.6"_s,  u"3"_s,    u""_s}));
}

// The class mark of class i as a decimal text worked out in whole hundredths: first value
// a / 10, width b / 10.
QString markInHundredths(int a, int b, int i) {
  // The mark is a / 10 + (i + 1/2) × b / 10; times 100 this is a whole number, so no rounding
  // enters. For a = -60, b = 4, i = 12 it is -600 + 25 × 20 = -100, that is -1.
  const int hundredths = 10 * a + (2 * i + 1) * 5 * b;
  // Integer division cuts towards zero, so -20 / 100 would be 0 and lose its sign. The digits come
  // from the magnitude and the minus is put back at the end: -20 becomes 0.20, then 0.2, then
  // -0.2.
  const int magnitude = std::abs(hundredths);
  QString text = QString::number(magnitude / 100);
  if (magnitude % 100 != 0) {
    // Padding to two digits keeps 5 hundredths as .05. At most one zero can end the text, since a
    // remainder of 0 never gets here.
    text += QStringLiteral(".%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    if (text.endsWith(QLatin1Char('0'))) text.chop(1);
  }
  return hundredths < 0 ? QStringLiteral("-") + text : text;
}

TEST(CumulativeTable, ClassMarksOfEveryFirstValueAndWidthInTenths) {
  AppState s;
  // No table is made here, so the class count is set by hand.
  s.classCount = 30;
  for (int a = -100; a <= 100; ++a) {
    for (int b = 1; b <= 20; ++b) {
      // Dividing whole tenths by 10 gives the double nearest to each decimal; adding 0.1 step by
      // step would let errors pile up.
      s.dataSet(1).classStart = a / 10.0;
      s.dataSet(1).classWidth = b / 10.0;
      const QStringList marks = cumulativeTableColumns(s, true, false).at(1).cells;
      for (int i = 0; i < 30; ++i)
        ASSERT_EQ(marks[i], markInHundredths(a, b, i)) << "first value " << a / 10.0 << ", width " << b / 10.0;
    }
  }
}

TEST(CumulativeTable, BothDataSetsAndATotalOfZero) {
  TestProgram t;
  testing::fillDataSet(t, 1, QStringLiteral("重さ(kg) 1組(人)"), {10, 12, 16, 19});
  // Every value of data set 2 lies below the first value: its total is 0.
  testing::fillDataSet(t, 2, QStringLiteral("重さ(kg) 2組(人)"), {1, 2, 3});
  testing::makeTable(t, QStringLiteral("10"), QStringLiteral("5"));
  ASSERT_EQ(t.state().classCount, 2);
  const std::vector<TableColumn>& c = openedColumns(t);
  // Class and class mark, then four columns for each data set, so those of data set 2 start at
  // index 6.
  ASSERT_EQ(c.size(), 10U);
  EXPECT_EQ(c[2].dataSet, 1);
  EXPECT_EQ(c[6].dataSet, 2);
  EXPECT_EQ(column(c, u"1組\n累積相対度数"_s), (QStringList{u"0.50"_s, u"1.00"_s, u""_s}));
  // The total row shows 0 under the frequencies, while the cumulative columns leave it empty as
  // they do for any other total.
  EXPECT_EQ(column(c, u"2組\n度数(人)"_s), (QStringList{u"0"_s, u"0"_s, u"0"_s}));
  EXPECT_EQ(column(c, u"2組\n累積度数(人)"_s), (QStringList{u"0"_s, u"0"_s, u""_s}));
  EXPECT_EQ(column(c, u"2組\n累積相対度数"_s), (QStringList{u"0.00"_s, u"0.00"_s, u""_s}));
}

}  // namespace
}  // namespace tabulark
