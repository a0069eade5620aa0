// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "../frequency/FrequencyFixture.h"
#include "cumulative/CumulativeTable.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace tabulark {
namespace {

using testing::fillDataSet;
using testing::makeTable;
using testing::TestProgram;
using testing::valuesForCounts;

// Checks the sentences that explain each cell of the cumulative frequency table. Each test fills
// one or two data sets, makes the table from a lower bound and a class width, and only then shows
// the cumulative window, whose model holds the explanations beside the columns. Expected texts are
// compared through one shared helper, which first checks that both grids have the same shape.
const QString kHeader = QStringLiteral("身長(cm) 1組(人)");

// The explanation of a cell of the open window, by column and row.
std::string explanationAt(const TestProgram& t, std::size_t column, qsizetype row) {
  const CumulativeTableModel& m = t.program.cumulativeTable;
  // The column test has to come first, since the row test already indexes by column. An absent
  // cell yields a marker text, so the comparison fails with a readable message.
  if (column >= m.explanations.size() || row >= m.explanations[column].size()) return "<no cell>";
  return m.explanations[column][row].toStdString();
}

// Column and row count from 0, and the row after the last class is the totals row.
struct CellCase {
  std::size_t column;
  qsizetype row;
  const char* explanation;
};

void expectExplanations(const TestProgram& t, const std::vector<CellCase>& cases) {
  const CumulativeTableModel& m = t.program.cumulativeTable;
  // Fatal because the loop below indexes the explanations by the column count. It leaves only this
  // helper, so the calling test still runs on.
  ASSERT_EQ(m.explanations.size(), m.columns.size());
  for (std::size_t c = 0; c < m.columns.size(); ++c)
    EXPECT_EQ(m.explanations[c].size(), m.columns[c].cells.size()) << c;
  for (const CellCase& c : cases)
    EXPECT_EQ(explanationAt(t, c.column, c.row), c.explanation) << c.column << ", " << c.row;
}

// Columns: 階級, 階級値, 度数, 相対度数, 累積度数, 累積相対度数.
TEST(CumulativeExplanations, EveryColumnOfOneDataSet) {
  TestProgram t;
  // Six classes with 20 values in total, so row 6 holds the totals; the cumulative frequencies run
  // 3, 8, 16, 18, 19, 20.
  fillDataSet(t, 1, kHeader, valuesForCounts(80, 13, {3, 5, 8, 2, 1, 1}));
  makeTable(t, QStringLiteral("80"), QStringLiteral("13"));
  showCumulativeTableWindow(t.program);
  expectExplanations(t, {
                            {0, 0, "80 以上 93 未満（80 ≦ x ＜ 93）　階級値 86.5"},
                            {0, 6, "いちばん下の行は度数と相対度数の合計"},
                            {1, 0, "(80 + 93) ÷ 2 = 86.5（階級の両端の平均：階級の真ん中の値）"},
                            {1, 6, ""},
                            {2, 0, "80 以上 93 未満の値：83.25, 83.25, 83.25 の 3 個"},
                            {2, 6, "20 個の値を数えた（資料の値すべて）"},
                            {3, 0, "3 ÷ 20 = 0.15"},
                            {3, 2, "8 ÷ 20 = 0.4 → 0.40"},
                            {3, 6, "相対度数の合計は 1（度数の合計 20 個を 1 とする）"},
                            {4, 0, "3（最初の階級の度数）"},
                            {4, 3, "16 + 2 = 18（1 つ前の階級までの累積度数 16 にこの階級の度数 2 をたす）"},
                            {4, 5, "19 + 1 = 20（1 つ前の階級までの累積度数 19 にこの階級の度数 1 をたす）"},
                            {4, 6, ""},
                            {5, 0, "累積度数 3 ÷ 度数の合計 20 = 0.15"},
                            {5, 2, "累積度数 16 ÷ 度数の合計 20 = 0.8 → 0.80"},
                            {5, 5, "累積度数 20 ÷ 度数の合計 20 = 1 → 1.00"},
                        });
}

TEST(CumulativeExplanations, LongSumsAreShortened) {
  TestProgram t;
  std::vector<double> values(14);
  // The values 0 to 13 put one value in each class of width 1, so row 11 has 11 values before it
  // and reaches 12 of 14.
  std::iota(values.begin(), values.end(), 0.0);
  fillDataSet(t, 1, kHeader, values);
  makeTable(t, QStringLiteral("0"), QStringLiteral("1"));
  showCumulativeTableWindow(t.program);
  expectExplanations(t, {{4, 11, "11 + 1 = 12（1 つ前の階級までの累積度数 11 にこの階級の度数 1 をたす）"},
                         {5, 11, "累積度数 12 ÷ 度数の合計 14 = 0.857142857142857 → 0.86（小数第 3 位を四捨五入）"}});
}

// The cumulative share rounds its exact quotient: 23 of 40 gives 0.58, where the relative
// frequency of the same class, rounded in binary, gives 0.57.
TEST(CumulativeExplanations, TheCumulativeShareRoundsTheExactQuotient) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, valuesForCounts(140, 10, {23, 17}));
  makeTable(t, QStringLiteral("140"), QStringLiteral("10"));
  showCumulativeTableWindow(t.program);
  expectExplanations(t, {{5, 0, "累積度数 23 ÷ 度数の合計 40 = 0.575 → 0.58（小数第 3 位を四捨五入）"}});
  // The cell must show the same rounded share that its explanation ends with.
  EXPECT_EQ(t.program.cumulativeTable.columns[5].cells[0].toStdString(), "0.58");
}

// The explanations follow the columns shown when a data set's tick changes.
TEST(CumulativeExplanations, TheColumnsOfAnUntickedDataSetGoWithTheirExplanations) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, {141, 152});
  fillDataSet(t, 2, QStringLiteral("身長(cm) 2組(人)"), {143, 144, 155});
  makeTable(t, QStringLiteral("140"), QStringLiteral("10"));
  showCumulativeTableWindow(t.program);
  // Two class columns are shared and each data set adds four: 2 + 2 × 4 = 10, then 2 + 4 = 6 with
  // one set left.
  ASSERT_EQ(t.program.cumulativeTable.columns.size(), 10U);
  t.mainWindow().dataSetChecks[0].value = 0;
  showCumulativeSets(t.program);
  ASSERT_EQ(t.program.cumulativeTable.columns.size(), 6U);
  // Column 2 now belongs to data set 2: 143 and 144 lie in the first class, 155 in the second, and
  // row 2 is the total.
  expectExplanations(t,
                     {{2, 0, "140 以上 150 未満の値：143, 144 の 2 個"}, {2, 2, "3 個の値を数えた（資料の値すべて）"}});
}

}  // namespace
}  // namespace tabulark
