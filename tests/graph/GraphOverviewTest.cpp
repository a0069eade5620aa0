// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphFixture.h"
#include "graph/GraphOverview.h"

#include <gtest/gtest.h>

#include <vector>

namespace tabulark {
namespace {

using testing::GraphFixture;

// Data set 1 (2006年, 人): 3, 4, 2 over 80, 93, 106 and 119; its mode 99.5, its mean 95.
// Data set 2 (2016年, 台) on the same classes: 3, 0, 3, two classes sharing the most; its mean 104.5.
struct OverviewFixture : GraphFixture {
  // Runs after GraphFixture's constructor and replaces its two data sets, keeping the three
  // classes and the slot width. The statistics are set by hand as well, so they must be kept in
  // step with the frequencies: 3 + 4 + 2 = 9 for total.
  OverviewFixture() {
    fill(1, 10, 80, 13, {3, 4, 2}, {0.33, 0.45, 0.22}, QStringLiteral("2006年"), QStringLiteral("(人)"));
    fill(2, 7, 80, 13, {3, 0, 3}, {0.5, 0, 0.5}, QStringLiteral("2016年"), QStringLiteral("(台)"));
    DataSet& one = dataSet(1);
    one.total = 9;
    // Counted from 0: class 1 is 93 to 106, whose middle (93 + 106) ÷ 2 = 99.5 is the mode.
    one.modeClass = 1;
    one.modeTies = 1;
    one.mode = 99.5;
    one.mean = 95;
    one.valueSum = 855;  // 855 ÷ 9 = 95
    DataSet& two = dataSet(2);
    two.total = 6;
    two.modeClass = 0;
    // Two classes hold 3 each, and modeClass names the first of them. With more than one such
    // class the words report the tie, and the number in mode appears in none of the expected
    // texts.
    two.modeTies = 2;
    two.mode = Number::singlePrecision(-9999);
    two.mean = Number::singlePrecision(104.5);
    two.valueSum = Number::singlePrecision(627);  // 627 ÷ 6 = 104.5
  }
};

TEST(GraphOverview, SaysCountsModesWhereHalfLiesAndWhichIsHigher) {
  const struct {
    const char* name;
    GraphSets sets;
    GraphKind kind;
    bool relative;
    const char* words;
    // modal stays empty for a tied data set, while largest lists each class with the highest
    // count. Columns follow data set order and are not sorted: {1, 0, 2} is class 1 of data set 1,
    // then classes 0 and 2 of data set 2.
    std::vector<int> modal, largest;
  } cases[] = {
      // The modal class holds 4 of 9: the larger neighbour below brings it to 7.
      {"one data set",
       GraphSets::First,
       GraphKind::Histogram,
       false,
       "ヒストグラム（2006年 9 人）。2006年の最頻値は 99.5（93 以上 106 未満の階級、4 人）。"
       "値の半分以上（7 人）は 80 以上 106 未満にある。",
       {1},
       {1}},
      {"a tie",
       GraphSets::Second,
       GraphKind::Polygon,
       false,
       "度数分布多角形（2016年 6 台）。2016年は 80 以上 93 未満、106 以上 119 未満の階級がどれも 3 台でいちばん多く、"
       "最頻値は 1 つに決まらない。値の半分以上（3 台）は 80 以上 93 未満にある。",
       {},
       {0, 2}},
      {"two data sets",
       GraphSets::Both,
       GraphKind::Polygon,
       true,
       "相対度数の折れ線（2006年 9 人、2016年 6 台）。2006年の最頻値は 99.5（93 以上 106 未満の階級、4 人）。"
       "値の半分以上（7 人）は 80 以上 106 未満にある。"
       "2016年は 80 以上 93 未満、106 以上 119 未満の階級がどれも 3 台でいちばん多く、最頻値は 1 つに決まらない。"
       "値の半分以上（3 台）は 80 以上 93 未満にある。"
       "平均値は 2006年 95、2016年 104.5 で、2016年のほうが大きい。",
       {1},
       {1, 0, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OverviewFixture f;
    // Sets, kind and relative are passed in directly, so neither the window's check boxes nor a
    // drawing matter here. Relative changes the title, but the words still give counts.
    const GraphOverview o = graphOverview(f.state(), c.sets, c.kind, c.relative);
    EXPECT_EQ(o.words.toStdString(), c.words);
    EXPECT_EQ(o.modalColumns, c.modal);
    EXPECT_EQ(o.largestColumns, c.largest);
  }
}

TEST(GraphOverview, NoGraphOrNoValueInItsClasses) {
  OverviewFixture f;
  f.dataSet(2).mean = Number::singlePrecision(95);
  f.dataSet(2).valueSum = Number::singlePrecision(570);  // 570 ÷ 6 = 95
  f.dataSet(2).frequency = {};
  // A total of 0 takes precedence over modeTies, which is still 2: the words say that no value
  // falls in the classes instead of reporting a tie. The means are still compared, as mean and
  // valueSum are set apart from the class counts.
  f.dataSet(2).total = 0;
  EXPECT_EQ(graphOverview(f.state(), GraphSets::Both, GraphKind::Histogram, false).words.toStdString(),
            "ヒストグラム（2006年 9 人、2016年 0 台）。2006年の最頻値は 99.5（93 以上 106 未満の階級、4 人）。"
            "値の半分以上（7 人）は 80 以上 106 未満にある。2016年は、グラフの階級に入る値がない。"
            "平均値は 2006年 95、2016年 95 で、同じ。");
  // With no classes there is no graph to describe, so the words are empty although both data sets
  // are asked for.
  f.state().classCount = 0;
  const GraphOverview none = graphOverview(f.state(), GraphSets::Both, GraphKind::Histogram, false);
  EXPECT_TRUE(none.words.isEmpty());
  EXPECT_TRUE(none.modalColumns.empty());
}

// Means alike to the digits shown are compared by their quotients: 571.5 ÷ 6 = 95.25, shown
// as 95 beside data set 1's 95 (855 ÷ 9), is the larger. Only quotients alike are the same.
TEST(GraphOverview, MeansAlikeOnScreenAreComparedByTheirQuotients) {
  const struct {
    // Divided by data set 2's 6 values: 568.5 ÷ 6 = 94.75 is below 95, and 570 ÷ 6 is exactly 95.
    // The mean field stays at 95 in each case, so the sum alone decides the wording.
    double sum2;
    const char* comparison;
  } cases[] = {
      {571.5,
       "平均値は 2006年 95、2016年 95 で、表示したけたまでは同じだが、割り算の結果（95 と 95.25）では "
       "2016年のほうが大きい。"},
      {568.5,
       "平均値は 2006年 95、2016年 95 で、表示したけたまでは同じだが、割り算の結果（95 と 94.75）では "
       "2006年のほうが大きい。"},
      {570, "平均値は 2006年 95、2016年 95 で、同じ。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sum2);
    OverviewFixture f;
    f.dataSet(2).mean = Number::singlePrecision(95);
    f.dataSet(2).valueSum = Number::singlePrecision(c.sum2);
    const std::string words =
        graphOverview(f.state(), GraphSets::Both, GraphKind::Histogram, false).words.toStdString();
    // The comparison of means closes the overview; the sentences on modes before it are covered by
    // the tests above.
    EXPECT_TRUE(words.ends_with(c.comparison)) << words;
  }
}

// The modal class's cell says so; with two data sets, whose modal class it is.
TEST(GraphOverview, TheModalClassCellSaysItIsOne) {
  OverviewFixture f;
  const ExplainedPicture one = graphClassCells(f.program, GraphSets::First, false);
  ASSERT_EQ(one.cells.size(), 3U);
  EXPECT_EQ(one.cells[1].explanation.toStdString(), "93 以上 106 未満：4 人（最頻値の階級）");
  EXPECT_EQ(one.cells[0].explanation.toStdString(), "80 以上 93 未満：3 人");
  // Ends the tie, so that data set 2 has a single modal class: its third class rises from 3 to 4,
  // and modeClass has to follow to 2. Each data set then marks a different cell.
  f.dataSet(2).modeTies = 1;
  f.dataSet(2).frequency[2] = 4;
  f.dataSet(2).modeClass = 2;
  const ExplainedPicture both = graphClassCells(f.program, GraphSets::Both, false);
  EXPECT_EQ(both.cells[1].explanation.toStdString(),
            "93 以上 106 未満：2006年 4 人、2016年 0 人（2006年の最頻値の階級）");
  EXPECT_EQ(both.cells[2].explanation.toStdString(),
            "106 以上 119 未満：2006年 2 人、2016年 4 人（2016年の最頻値の階級）");
}

}  // namespace
}  // namespace tabulark
