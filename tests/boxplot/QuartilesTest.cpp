// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"
#include "boxplot/BoxPlot.h"
#include "boxplot/Quartiles.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

using testing::TestProgram;

// One input, in any order, with the summary expected of it. The name also becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct QuartileCase {
  const char* name;
  std::vector<double> values;
  FiveNumbers expected;  // minimum, first quartile, median, third quartile, maximum
};

// gtest prints a parameter with this operator in its messages; without it, a struct like this
// would appear as raw bytes.
std::ostream& operator<<(std::ostream& os, const QuartileCase& c) { return os << c.name; }

class QuartileRule : public ::testing::TestWithParam<QuartileCase> {};

// EXPECT_DOUBLE_EQ allows a few units in the last place, which halves of decimals such as (0.1 +
// 0.2) / 2 need.
TEST_P(QuartileRule, FiveNumbers) {
  const QuartileCase& c = GetParam();
  const FiveNumbers f = fiveNumbers(c.values);
  EXPECT_DOUBLE_EQ(f.minimum, c.expected.minimum);
  EXPECT_DOUBLE_EQ(f.firstQuartile, c.expected.firstQuartile);
  EXPECT_DOUBLE_EQ(f.median, c.expected.median);
  EXPECT_DOUBLE_EQ(f.thirdQuartile, c.expected.thirdQuartile);
  EXPECT_DOUBLE_EQ(f.maximum, c.expected.maximum);
}

// Even counts split cleanly: Eight has the halves 1 to 4 and 5 to 8, giving 2.5 and 6.5 around a
// median of 4.5. Ties, sorted, is 1 3 3 3 5 8 9: the fourth value, 3, is the median, and the
// halves 1 3 3 and 5 8 9 give 3 and 8. Equal values are counted one by one, not merged.
INSTANTIATE_TEST_SUITE_P(
    Textbook, QuartileRule,
    ::testing::Values(
        QuartileCase{"OneValue", {7}, {7, 7, 7, 7, 7}}, QuartileCase{"TwoValues", {9, 4}, {4, 4, 6.5, 9, 9}},
        QuartileCase{"Three", {3, 1, 2}, {1, 1, 2, 3, 3}}, QuartileCase{"Four", {4, 3, 2, 1}, {1, 1.5, 2.5, 3.5, 4}},
        // Odd counts: the middle value belongs to neither half.
        QuartileCase{"Five", {1, 2, 3, 4, 5}, {1, 1.5, 3, 4.5, 5}},
        QuartileCase{"Six", {6, 1, 5, 2, 4, 3}, {1, 2, 3.5, 5, 6}},
        QuartileCase{"Seven", {1, 2, 3, 4, 5, 6, 7}, {1, 2, 4, 6, 7}},
        QuartileCase{"Eight", {8, 7, 6, 5, 4, 3, 2, 1}, {1, 2.5, 4.5, 6.5, 8}},
        QuartileCase{"TenLikeABook", {13, 3, 18, 5, 9, 6, 12, 7, 15, 10}, {3, 6, 9.5, 13, 18}},
        QuartileCase{"Ties", {5, 3, 3, 8, 3, 9, 1}, {1, 3, 3, 8, 9}},
        QuartileCase{"AllEqual", {4, 4, 4, 4}, {4, 4, 4, 4, 4}},
        QuartileCase{"Negatives", {-4, -2, 0, 3, -1}, {-4, -3, -1, 1.5, 3}},
        QuartileCase{"Decimals", {0.4, 0.1, 0.3, 0.2}, {0.1, 0.15, 0.25, 0.35, 0.4}},
        QuartileCase{"HalfHundredths", {12.25, 12.5, 12.75, 13, 13.25, 13.5}, {12.25, 12.5, 12.875, 13.25, 13.5}}),
    [](const ::testing::TestParamInfo<QuartileCase>& param) { return std::string(param.param.name); });

// Empty input has no first, middle or last value to take, so the result must equal a default-made
// FiveNumbers.
TEST(QuartileRule, NoValuesGiveZeros) { EXPECT_EQ(fiveNumbers({}), FiveNumbers{}); }

// The window's table, by row: 最小値, 第1四分位数, 中央値, 第3四分位数, 最大値, 四分位範囲, 範囲, 平均値.
QStringList columnOf(TestProgram& t, int k) {
  // Searched by data set number, since a column's position shifts when another data set is
  // unticked.
  for (const TableColumn& c : boxPlotColumns(t.program))
    if (c.dataSet == k) return c.cells;
  // An empty list stands for a data set without a column. Check the size before indexing into the
  // result.
  return {};
}

// Both data sets get identical lines, so a difference between their columns comes from how each is
// worked out, not from the input.
TEST(BoxPlotTable, DataSet2ShowsTheSameNumbersAsDataSet1ButItsOwnMean) {
  // Five digits before the point and two after: data set 2 sums in single precision.
  const QStringList lines = {QStringLiteral("売上(円) 店舗(日)"), QStringLiteral("12345.67"),
                             QStringLiteral("23456.78"),          QStringLiteral("34567.89"),
                             QStringLiteral("45678.91"),          QStringLiteral("56789.12"),
                             QStringLiteral("67891.23"),          QStringLiteral("78912.34")};
  TestProgram t;
  t.writeDataLines(1, lines);
  t.writeDataLines(2, lines);
  t.mainWindow().loadButton1.click();
  t.mainWindow().loadButton2.click();
  const QStringList first = columnOf(t, 1);
  const QStringList second = columnOf(t, 2);
  // Two empty columns would also compare equal below, so the size is settled first.
  ASSERT_EQ(first.size(), 8);
  EXPECT_EQ(first.mid(0, 7), second.mid(0, 7));
  // Of seven sorted values the quartiles and median are the 2nd, 6th and 4th. The last two cells
  // are 67891.23 - 23456.78 = 44434.45 and 78912.34 - 12345.67 = 66566.67.
  EXPECT_EQ(first.mid(0, 7), (QStringList{u"12345.67"_s, u"23456.78"_s, u"45678.91"_s, u"67891.23"_s, u"78912.34"_s,
                                          u"44434.45"_s, u"66566.67"_s}));
  // The median is the one the load worked out; the mean rounded as the two stats windows round it.
  EXPECT_EQ(first[2], QStringLiteral("45678.91"));
  EXPECT_DOUBLE_EQ(t.dataSet(1).median, 45678.91);
  EXPECT_EQ(first[7], QStringLiteral("45663.13"));
  // 319641.9375 / 7 in single precision is 45663.1328125, whose hundredths round up.
  EXPECT_EQ(second[7], QStringLiteral("45663.14"));
}

// The mean, rounded to the places of the first value, in the same form as the other cells:
// plain up to 15 digits, with an exponent beyond.
TEST(BoxPlotTable, MeanWrittenAsTheOtherCells) {
  const struct {
    const char* name;
    QStringList values;
    QString minimum;
    QString mean;
  } cases[] = {
      {"near 1E+300", {u"1E+300"_s, u"3E+300"_s}, u"1E+300"_s, u"2E+300"_s},
      {"sixteen digits", {u"2000000000000000"_s, u"2000000000000000"_s}, u"2E+15"_s, u"2E+15"_s},
      {"fifteen digits", {u"100000000000000"_s, u"300000000000000"_s}, u"100000000000000"_s, u"200000000000000"_s},
      {"rounded to tenths", {u"1.5"_s, u"2.25"_s}, u"1.5"_s, u"1.9"_s},
      // No trailing zero, as the sheet writes the mean: 2, not 2.0.
      {"tenths that round to a whole", {u"1.5"_s, u"2.45"_s}, u"1.5"_s, u"2"_s},
      {"whole numbers", {u"-3"_s, u"-4"_s}, u"-4"_s, u"-3"_s},
      {"three places, not rounded", {u"0.125"_s, u"0.5"_s}, u"0.125"_s, u"0.3125"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram t;
    t.writeDataLines(1, QStringList{QStringLiteral("x(m) A(本)")} + c.values);
    t.mainWindow().loadButton1.click();
    const QStringList cells = columnOf(t, 1);
    ASSERT_EQ(cells.size(), 8);
    EXPECT_EQ(cells[0], c.minimum);
    EXPECT_EQ(cells[7], c.mean);
  }
}

TEST(BoxPlotTable, HeadedByTheBareSeriesLabelsAndOnlyForTickedDataSets) {
  TestProgram t;
  t.writeDataLines(1, {QStringLiteral("身長(cm) 1組(人)"), QStringLiteral("150"), QStringLiteral("160")});
  // A single value is its own minimum, quartiles, median, maximum and mean, so both ranges are 0.
  t.writeDataLines(2, {QStringLiteral("身長(cm) 2組(人)"), QStringLiteral("-1.5")});
  t.mainWindow().loadButton1.click();
  t.mainWindow().loadButton2.click();
  std::vector<TableColumn> columns = boxPlotColumns(t.program);
  // The row names take column 0, followed by one column for each ticked data set.
  ASSERT_EQ(columns.size(), 3U);
  EXPECT_EQ(columns[0].cells[0], QStringLiteral("最小値"));
  EXPECT_EQ(columns[0].cells[7], QStringLiteral("平均値"));
  EXPECT_EQ(columns[1].heading, QStringLiteral("1組"));
  EXPECT_EQ(columns[2].heading, QStringLiteral("2組"));
  EXPECT_EQ(columns[2].cells,
            (QStringList{u"-1.5"_s, u"-1.5"_s, u"-1.5"_s, u"-1.5"_s, u"-1.5"_s, u"0"_s, u"0"_s, u"-1.5"_s}));

  t.mainWindow().dataSetChecks[0].setValue(0);
  columns = boxPlotColumns(t.program);
  ASSERT_EQ(columns.size(), 2U);
  // Data set 2 has moved up to index 1.
  EXPECT_EQ(columns[1].dataSet, 2);
  t.mainWindow().dataSetChecks[1].setValue(0);
  // With no data set ticked the column of row names goes too, both in a fresh call and in the
  // model the window shows.
  EXPECT_TRUE(boxPlotColumns(t.program).empty());
  EXPECT_TRUE(t.program.boxPlot.columns.empty());
}

// Values are given as text because the table's number of decimals depends on how they are written
// and stored, which is what these cases test.
struct TableCase {
  const char* name;
  QStringList values;  // data set 1, in file order
  QStringList cells;   // 最小値, 第1四分位数, 中央値, 第3四分位数, 最大値, 四分位範囲, 範囲
};

std::ostream& operator<<(std::ostream& os, const TableCase& c) { return os << c.name; }

class BoxPlotNumbers : public ::testing::TestWithParam<TableCase> {};

// Compares the first seven rows; the mean is left to the tests above. A load that gave no column
// would yield an empty list and fail here.
TEST_P(BoxPlotNumbers, ShownWithTheDigitsOfTheValues) {
  const TableCase& c = GetParam();
  TestProgram t;
  t.writeDataLines(1, QStringList{QStringLiteral("x(m) A(本)")} + c.values);
  t.mainWindow().loadButton1.click();
  EXPECT_EQ(columnOf(t, 1).mid(0, 7), c.cells);
}

// In BelowATenThousandth the halves are 1, 2 and 3, 5 (times 1E-05), so the quartiles are 1.5 and
// 4, the median 2.5, the interquartile range 2.5 and the range 4.
INSTANTIATE_TEST_SUITE_P(
    Values, BoxPlotNumbers,
    ::testing::Values(
        // 156.3 - 148.9 is not exact in binary.
        TableCase{"Tenths",
                  {u"148.9"_s, u"148.9"_s, u"150"_s, u"156.3"_s, u"156.3"_s},
                  {u"148.9"_s, u"148.9"_s, u"150"_s, u"156.3"_s, u"156.3"_s, u"7.4"_s, u"7.4"_s}},
        // Sorted .05 .1 .2 .3 .35 .4: quartiles .1 and .35, median .25.
        TableCase{"Hundredths",
                  {u"0.1"_s, u"0.2"_s, u"0.3"_s, u"0.4"_s, u"0.35"_s, u"0.05"_s},
                  {u"0.05"_s, u"0.1"_s, u"0.25"_s, u"0.35"_s, u"0.4"_s, u"0.25"_s, u"0.35"_s}},
        // Stored as 1E-05 … 5E-05: five places after the point, six for the halves.
        TableCase{"BelowATenThousandth",
                  {u"0.000010"_s, u"0.000020"_s, u"0.000030"_s, u"0.000050"_s},
                  {u"1E-05"_s, u"1.5E-05"_s, u"2.5E-05"_s, u"4E-05"_s, u"5E-05"_s, u"2.5E-05"_s, u"4E-05"_s}}),
    [](const ::testing::TestParamInfo<TableCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tabulark
