// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How each cell of the box-plot table came about, worked out by hand from the values.
#include "TestProgram.h"
#include "boxplot/BoxPlot.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

using testing::TestProgram;

// The explanations of data set k's column: 最小値, 第1四分位数, 中央値, 第3四分位数, 最大値,
// 四分位範囲, 範囲, 平均値.
QStringList explanationsOf(const TestProgram& t, int k) {
  // The two lists run in parallel: explanations[c] belongs to columns[c]. The column is searched
  // for by its data set, not taken by number, because its place depends on which data sets are
  // shown: data set 2 stands at index 2 beside data set 1 and at index 1 alone.
  const BoxPlotModel& m = t.program.boxPlot;
  for (std::size_t c = 0; c < m.columns.size() && c < m.explanations.size(); ++c)
    if (m.columns[c].dataSet == k) return m.explanations[c];
  // A data set without a column gives an empty list, which the size check in the test below turns
  // into a failure before a row is read.
  return {};
}

// One run of the parameterized test. The name also becomes the last part of the test's name, so it
// must be unique and made of ASCII letters and digits.
struct ExplanationCase {
  const char* name;
  // 1 or 2: the test clicks the second load button for any number but 1. The choice also matters
  // for the mean, since kSales gives 45663.13 in data set 1 and 45663.14 in data set 2.
  int dataSet;
  // The order counts although the quartiles sort the values: the decimal places of the first one
  // decide how the mean is rounded. 133 comes first in kTwelve, so 128.5 becomes 129; 1.125 comes
  // first in MeanNotRounded, so 1.8125 stays.
  QStringList values;  // in file order
  // The eight texts in the order of the table's rows, compared by index.
  QStringList explanations;
};

// GoogleTest finds this operator through the parameter's namespace and prints the case's name in
// its messages instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const ExplanationCase& c) { return os << c.name; }

class BoxPlotExplanations : public ::testing::TestWithParam<ExplanationCase> {};

// Each case goes the way a user's data would: the values are written to the data set's file, the
// load button reads them, and the texts are taken from the box-plot model. A fresh TestProgram for
// each case keeps one case's data out of the next.
TEST_P(BoxPlotExplanations, TellTheWorkingWithTheShownNumbers) {
  const ExplanationCase& c = GetParam();
  TestProgram t;
  showWindow(t.program, t.program.boxPlot);  // open: the loads below draw in it
  // The heading is the file's first line and the values follow, one a line. Data set 2 gets the
  // same heading, as the group's name does not occur in a column's explanations.
  t.writeDataLines(c.dataSet, QStringList{u"得点(点) 1組(人)"_s} + c.values);
  (c.dataSet == 1 ? t.mainWindow().loadButton1 : t.mainWindow().loadButton2).click();
  const QStringList shown = explanationsOf(t, c.dataSet);
  // Must stop the test on a difference, because the loop below indexes the expected list by the
  // rows shown.
  ASSERT_EQ(shown.size(), c.explanations.size());
  // Compared as UTF-8 std::string, which GoogleTest prints as text when a row differs.
  for (qsizetype row = 0; row < shown.size(); ++row)
    EXPECT_EQ(shown[row].toStdString(), c.explanations[row].toStdString()) << "row " << row;
}

// Sorted: 80 95 103 112 120 133 | 140 145 150 151 155 158; the sum 1542.
const QStringList kTwelve = {u"133"_s, u"80"_s,  u"158"_s, u"95"_s,  u"145"_s, u"103"_s,
                             u"140"_s, u"112"_s, u"150"_s, u"120"_s, u"151"_s, u"155"_s};
// The same without 158: 80 95 103 112 120 (133) 140 145 150 151 155; the sum 1384.
const QStringList kEleven = kTwelve.mid(0, 2) + kTwelve.mid(3);

// 1 to 25 in file order: halves of twelve, written shortened.
QStringList oneToTwentyFive() {
  // With 13 taken out as the middle, the halves are 1 to 12 and 14 to 25. Halves of six are listed
  // in full in EvenCount, while twelve are cut to the first three and the last two, so the text
  // must name the places, 6th and 7th, whose mean is the quartile. The sum 325 ÷ 25 is exactly 13,
  // which leaves no rounding to explain.
  QStringList values;
  for (int v = 1; v <= 25; ++v) values << QString::number(v);
  return values;
}

// Seven values of two places, the same in both data sets; data set 2 sums in single
// precision: 319641.9375, whose quotient by 7 is 45663.1328125 and, times 100 in single
// precision, 4566313.5.
const QStringList kSales = {u"12345.67"_s, u"23456.78"_s, u"34567.89"_s, u"45678.91"_s,
                            u"56789.12"_s, u"67891.23"_s, u"78912.34"_s};

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxPlotExplanations,
    ::testing::Values(
        ExplanationCase{"EvenCount",
                        1,
                        kTwelve,
                        {u"12 個を小さい順に並べた 1 番目の値 80"_s,
                         u"下位 6 個 80, 95, 103, 112, 120, 133 の中央値 (103 + 112) ÷ 2 = 107.5"_s,
                         u"12 個を小さい順に並べた 6 番目 133 と 7 番目 140 の平均 (133 + 140) ÷ 2 = 136.5"_s,
                         u"上位 6 個 140, 145, 150, 151, 155, 158 の中央値 (150 + 151) ÷ 2 = 150.5"_s,
                         u"12 個を小さい順に並べた 12 番目の値 158"_s, u"第3四分位数 150.5 − 第1四分位数 107.5 = 43"_s,
                         u"最大値 158 − 最小値 80 = 78"_s,
                         u"合計 1542 ÷ 12 = 128.5 → 129（資料の 1 番目の値が整数なので、小数第 1 位を四捨五入）"_s}},
        ExplanationCase{
            "OddCount",
            1,
            kEleven,
            {u"11 個を小さい順に並べた 1 番目の値 80"_s,
             u"中央値の 133（6 番目）を除いた下位 5 個 80, 95, 103, 112, 120 の中央値 103"_s,
             u"11 個を小さい順に並べた 6 番目の値 133"_s,
             u"中央値の 133（6 番目）を除いた上位 5 個 140, 145, 150, 151, 155 の中央値 150"_s,
             u"11 個を小さい順に並べた 11 番目の値 155"_s, u"第3四分位数 150 − 第1四分位数 103 = 47"_s,
             u"最大値 155 − 最小値 80 = 75"_s,
             u"合計 1384 ÷ 11 = 125.818181818182 → 126（資料の 1 番目の値が整数なので、小数第 1 位を四捨五入）"_s}},
        ExplanationCase{"OneValue",
                        1,
                        {u"5"_s},
                        {u"値は 5 の 1 個だけなので、最小値も 5"_s, u"値は 5 の 1 個だけなので、第1四分位数も 5"_s,
                         u"値は 5 の 1 個だけなので、中央値も 5"_s, u"値は 5 の 1 個だけなので、第3四分位数も 5"_s,
                         u"値は 5 の 1 個だけなので、最大値も 5"_s, u"第3四分位数 5 − 第1四分位数 5 = 0"_s,
                         u"最大値 5 − 最小値 5 = 0"_s, u"合計 5 ÷ 1 = 5"_s}},
        ExplanationCase{"TwoValues",
                        1,
                        {u"9"_s, u"4"_s},
                        {u"2 個を小さい順に並べた 1 番目の値 4"_s, u"下位 1 個 4 の中央値 4"_s,
                         u"2 個を小さい順に並べた 1 番目 4 と 2 番目 9 の平均 (4 + 9) ÷ 2 = 6.5"_s,
                         u"上位 1 個 9 の中央値 9"_s, u"2 個を小さい順に並べた 2 番目の値 9"_s,
                         u"第3四分位数 9 − 第1四分位数 4 = 5"_s, u"最大値 9 − 最小値 4 = 5"_s,
                         u"合計 13 ÷ 2 = 6.5 → 7（資料の 1 番目の値が整数なので、小数第 1 位を四捨五入）"_s}},
        ExplanationCase{"EqualValues",
                        1,
                        {u"4"_s, u"4"_s, u"4"_s, u"4"_s},
                        {u"4 個を小さい順に並べた 1 番目の値 4"_s, u"下位 2 個 4, 4 の中央値 (4 + 4) ÷ 2 = 4"_s,
                         u"4 個を小さい順に並べた 2 番目 4 と 3 番目 4 の平均 (4 + 4) ÷ 2 = 4"_s,
                         u"上位 2 個 4, 4 の中央値 (4 + 4) ÷ 2 = 4"_s, u"4 個を小さい順に並べた 4 番目の値 4"_s,
                         u"第3四分位数 4 − 第1四分位数 4 = 0"_s, u"最大値 4 − 最小値 4 = 0"_s, u"合計 16 ÷ 4 = 4"_s}},
        // A negative number after "+" stands in brackets; -0.8 rounds to -1.
        ExplanationCase{"Negatives",
                        1,
                        {u"-4"_s, u"-2"_s, u"0"_s, u"3"_s, u"-1"_s},
                        {u"5 個を小さい順に並べた 1 番目の値 -4"_s,
                         u"中央値の -1（3 番目）を除いた下位 2 個 -4, -2 の中央値 (-4 + (-2)) ÷ 2 = -3"_s,
                         u"5 個を小さい順に並べた 3 番目の値 -1"_s,
                         u"中央値の -1（3 番目）を除いた上位 2 個 0, 3 の中央値 (0 + 3) ÷ 2 = 1.5"_s,
                         u"5 個を小さい順に並べた 5 番目の値 3"_s, u"第3四分位数 1.5 − 第1四分位数 (-3) = 4.5"_s,
                         u"最大値 3 − 最小値 (-4) = 7"_s,
                         u"合計 -4 ÷ 5 = -0.8 → -1（資料の 1 番目の値が整数なので、小数第 1 位を四捨五入）"_s}},
        ExplanationCase{
            "HalvesTooLongToList",
            1,
            oneToTwentyFive(),
            {u"25 個を小さい順に並べた 1 番目の値 1"_s,
             u"中央値の 13（13 番目）を除いた下位 12 個 1, 2, 3, …, 11, 12 の中央値：その 6 番目と 7 番目の平均 (6 + 7) ÷ 2 = 6.5"_s,
             u"25 個を小さい順に並べた 13 番目の値 13"_s,
             u"中央値の 13（13 番目）を除いた上位 12 個 14, 15, 16, …, 24, 25 の中央値：その 6 番目と 7 番目の平均 (19 + 20) ÷ 2 = 19.5"_s,
             u"25 個を小さい順に並べた 25 番目の値 25"_s, u"第3四分位数 19.5 − 第1四分位数 6.5 = 13"_s,
             u"最大値 25 − 最小値 1 = 24"_s, u"合計 325 ÷ 25 = 13"_s}},
        // The first value has three places: the mean is not rounded.
        ExplanationCase{"MeanNotRounded",
                        1,
                        {u"1.125"_s, u"2.5"_s},
                        {u"2 個を小さい順に並べた 1 番目の値 1.125"_s, u"下位 1 個 1.125 の中央値 1.125"_s,
                         u"2 個を小さい順に並べた 1 番目 1.125 と 2 番目 2.5 の平均 (1.125 + 2.5) ÷ 2 = 1.8125"_s,
                         u"上位 1 個 2.5 の中央値 2.5"_s, u"2 個を小さい順に並べた 2 番目の値 2.5"_s,
                         u"第3四分位数 2.5 − 第1四分位数 1.125 = 1.375"_s, u"最大値 2.5 − 最小値 1.125 = 1.375"_s,
                         u"合計 3.625 ÷ 2 = 1.8125（資料の 1 番目の値の小数が 3 けた以上なので四捨五入しない）"_s}},
        ExplanationCase{
            "DataSet1Sales",
            1,
            kSales,
            {u"7 個を小さい順に並べた 1 番目の値 12345.67"_s,
             u"中央値の 45678.91（4 番目）を除いた下位 3 個 12345.67, 23456.78, 34567.89 の中央値 23456.78"_s,
             u"7 個を小さい順に並べた 4 番目の値 45678.91"_s,
             u"中央値の 45678.91（4 番目）を除いた上位 3 個 56789.12, 67891.23, 78912.34 の中央値 67891.23"_s,
             u"7 個を小さい順に並べた 7 番目の値 78912.34"_s,
             u"第3四分位数 67891.23 − 第1四分位数 23456.78 = 44434.45"_s,
             u"最大値 78912.34 − 最小値 12345.67 = 66566.67"_s,
             u"合計 319641.94 ÷ 7 = 45663.1342857143 → 45663.13（資料の 1 番目の値が小数第 2 位までなので、小数第 3 位を四捨五入）"_s}},
        // The sum and the quotient as data set 2 holds them, in seven digits.
        ExplanationCase{
            "DataSet2SalesInSinglePrecision",
            2,
            kSales,
            {u"7 個を小さい順に並べた 1 番目の値 12345.67"_s,
             u"中央値の 45678.91（4 番目）を除いた下位 3 個 12345.67, 23456.78, 34567.89 の中央値 23456.78"_s,
             u"7 個を小さい順に並べた 4 番目の値 45678.91"_s,
             u"中央値の 45678.91（4 番目）を除いた上位 3 個 56789.12, 67891.23, 78912.34 の中央値 67891.23"_s,
             u"7 個を小さい順に並べた 7 番目の値 78912.34"_s,
             u"第3四分位数 67891.23 − 第1四分位数 23456.78 = 44434.45"_s,
             u"最大値 78912.34 − 最小値 12345.67 = 66566.67"_s,
             u"合計は 319641.94。コンピュータの中では数を限られたけた数で表すので、合計が 319641.9 になり、319641.9 ÷ "
             u"7 = 45663.13 → 45663.14（資料の 1 番目の値が小数第 2 位までなので、小数第 3 位を四捨五入）。"
             u"ただしコンピュータの中では 45663.13 × 100 が 4566313.5 なので、四捨五入すると 45663.14"_s}}),
    [](const ::testing::TestParamInfo<ExplanationCase>& param) { return std::string(param.param.name); });

// Every cell has its explanation, the row names theirs; a data set no longer shown takes
// its explanations along; the figure's description tells the same working.
TEST(BoxPlotExplanations, OnePerCellForTheColumnsShown) {
  TestProgram t;
  showWindow(t.program, t.program.boxPlot);  // open: the loads below draw in it
  t.writeDataLines(1, QStringList{u"得点(点) 1組(人)"_s} + kTwelve);
  // Two values are the smallest count with a value in each half, so both quartiles are plain
  // values, 4 and 9.
  t.writeDataLines(2, {u"得点(点) 2組(人)"_s, u"9"_s, u"4"_s});
  t.mainWindow().loadButton1.click();
  t.mainWindow().loadButton2.click();
  // A reference to the live model, so the checks after the boxes are unticked read its new state.
  const BoxPlotModel& m = t.program.boxPlot;
  // Three columns: the row names and one for each data set. Both sizes are asserted because the
  // lines below index up to 2.
  ASSERT_EQ(m.columns.size(), 3U);
  ASSERT_EQ(m.explanations.size(), 3U);
  for (std::size_t c = 0; c < 3; ++c) EXPECT_EQ(m.explanations[c].size(), m.columns[c].cells.size()) << c;
  // The names' column gives the general rule for a row, without numbers; row 1 is the first
  // quartile.
  EXPECT_EQ(
      m.explanations[0][1],
      u"値を小さい順に並べ、中央値で下位と上位の半分に分けたときの、下位の半分の中央値（値が奇数個なら、真ん中の値はどちらの半分にも入れない）"_s);
  EXPECT_EQ(m.explanations[0][6], u"最大値 − 最小値"_s);
  EXPECT_EQ(m.explanations[2][2], u"2 個を小さい順に並べた 1 番目 4 と 2 番目 9 の平均 (4 + 9) ÷ 2 = 6.5"_s);
  // The description has one line for each data set, led by its group's name. It tells the median
  // first, then the first and third quartiles, unlike the table, where the first quartile stands
  // above the median. A line break separates the lines and none follows the last.
  EXPECT_EQ(m.figureDescription.toStdString(),
            (u"1組：12 個を小さい順に並べた 6 番目 133 と 7 番目 140 の平均 (133 + 140) ÷ 2 = 136.5。"
             u"下位 6 個 80, 95, 103, 112, 120, 133 の中央値 (103 + 112) ÷ 2 = 107.5。"
             u"上位 6 個 140, 145, 150, 151, 155, 158 の中央値 (150 + 151) ÷ 2 = 150.5。\n"
             u"2組：2 個を小さい順に並べた 1 番目 4 と 2 番目 9 の平均 (4 + 9) ÷ 2 = 6.5。"
             u"下位 1 個 4 の中央値 4。上位 1 個 9 の中央値 9。"_s)
                .toStdString());

  // Unticking data set 1 moves data set 2's column from index 2 to index 1, next to the row names,
  // and its explanations must move with it.
  t.mainWindow().dataSetChecks[0].setValue(0);
  ASSERT_EQ(m.explanations.size(), 2U);
  EXPECT_EQ(m.explanations[1][1], u"下位 1 個 4 の中央値 4"_s);
  // With no data set left, the column of row names goes too, so the list is empty and does not
  // keep one entry.
  t.mainWindow().dataSetChecks[1].setValue(0);
  EXPECT_TRUE(m.explanations.empty());
  EXPECT_TRUE(m.figureDescription.isEmpty());
}

}  // namespace
}  // namespace tabulark
