// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmptyPictures.h"
#include "FrequencyFixture.h"
#include "frequency/ClassCounting.h"
#include "numbers/TableFormats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <random>

namespace tabulark {
namespace {

using testing::expectEmptyGraph;
using testing::expectEmptyTable;
using testing::fillDataSet;
using testing::frequencies;
using testing::makeTable;
using testing::TestProgram;
using testing::untick;
using testing::valuesForCounts;

const QString kHeader = QStringLiteral("身長(cm) 1組(人)");
const QString kWiden = QStringLiteral("階級の幅を大きくしましょう。");

// Every refusal leaves no table: classCount 0 and both pictures at their empty frames.
void expectRefused(TestProgram& t, const QString& prompt, const QString& title) {
  ASSERT_EQ(t.shell.messages.size(), 1U);
  EXPECT_EQ(t.shell.messages[0].prompt, prompt);
  EXPECT_EQ(t.shell.messages[0].title, title);
  EXPECT_EQ(t.state().classCount, 0);
  expectEmptyTable(t.tablePicture);
  expectEmptyGraph(t.graphPicture);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(t.dataSet(k).total, 0);
    for (int f : t.dataSet(k).frequency) EXPECT_EQ(f, 0);
  }
}

TEST(ClassCount, WorkedExampleGivesThirteenClasses) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, {80, 92.9, 93, 150, 235.9, 236});
  makeTable(t, QStringLiteral("80"), QStringLiteral("13"));
  EXPECT_TRUE(t.shell.messages.empty());
  EXPECT_EQ(t.state().classCount, 13);
  const std::vector<int> expected{2, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1};
  EXPECT_EQ(frequencies(t.dataSet(1), 13), expected);
  EXPECT_EQ(t.dataSet(1).total, 6);
  EXPECT_EQ(t.dataSet(1).classStart.value, 80);
  EXPECT_EQ(t.dataSet(1).classWidth.value, 13);
}

struct CountCase {
  const char* name;
  const char* start;
  const char* width;
  double max;
  double classCount;
  bool refused;
  double startValue, widthValue;  // as the typed texts read
};

TEST(ClassCount, FromFirstValueWidthAndMaximum) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const CountCase cases[] = {
      {"exactly 40 classes", "0", "1", 39, 40, false, 0, 1},
      {"41 classes refused", "0", "1", 40, 0, true, 0, 1},
      {"one class", "0", "100", 99, 1, false, 0, 100},
      {"maximum on the last lower bound", "0", "10", 30, 4, false, 0, 10},
      {"decimal width", "1.5", "0.25", 3.4, 8, false, 1.5, 0.25},
      {"first value above maximum within a width", "240", "13", 236, 0, false, 240, 13},
      {"first value further above the maximum", "300", "13", 236, -4, false, 300, 13},
      {"negative width", "100", "-10", 50, 6, false, 100, -10},
      {"width 0 refused", "80", "0", 236, 0, true, 80, 0},
      {"empty width refused", "80", "", 236, 0, true, 80, 0},
      {"non-numeric width refused", "80", "abc", 236, 0, true, 80, 0},
      {"empty first value reads 0", "", "10", 55, 6, false, 0, 10},
      {"infinite width refused", "0", "1e400", 236, 0, true, 0, inf},
      {"infinite first value refused", "-1e400", "10", 236, 0, true, -inf, 10},
      {"quotient overflows", "-1e308", "1", 1e308, 0, true, -1e308, 1},
      {"tiny width overflows", "80", "1e-320", 236, 0, true, 80, 1e-320},
      {"last bound overflows", "0", "1.7e308", 1.7e308, 0, true, 0, 1.7e308},
      {"width lost beside the first value", "1e300", "1", 1e300, 0, true, 1e300, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram t;
    fillDataSet(t, 1, kHeader, {1, 2});
    t.dataSet(1).maxValue = c.max;
    t.state().classCount = 7;  // an earlier table
    makeTable(t, QString::fromLatin1(c.start), QString::fromLatin1(c.width));
    if (c.refused) {
      expectRefused(t, kWiden, QStringLiteral("お願い"));
      EXPECT_FALSE(t.mainWindow().statsButton1.enabled);
    } else {
      EXPECT_TRUE(t.shell.messages.empty());
      EXPECT_EQ(t.state().classCount, c.classCount);
      EXPECT_TRUE(t.mainWindow().statsButton1.enabled);
    }
    // The typed values are kept, also when refused.
    EXPECT_EQ(t.dataSet(1).classStart.value, c.startValue);
    EXPECT_EQ(t.dataSet(1).classWidth.value, c.widthValue);
  }
}

// A first value far above the maximum gives no class: the table shows its headings and its
// total row and nothing is refused, however far above it lies; no class bound or mark is
// worked out, so none can overflow.
TEST(ClassCount, NoClassBelowZeroIsNeverRefused) {
  const struct {
    const char* name;
    int k;  // the data set ticked; 3 for both
    const char* start;
    const char* width;
  } cases[] = {
      {"quotient overflows below", 1, "10", "1e-308"},
      {"quotient overflows below, data set 2", 2, "10", "1e-308"},
      {"first value beyond the single range, data set 2", 2, "1e39", "1"},
      {"first value beyond the single range, both", 3, "1e39", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram t;
    for (int k = 1; k <= 2; ++k)
      if (c.k == k || c.k == 3) fillDataSet(t, k, kHeader, {1, 5});
    makeTable(t, QString::fromLatin1(c.start), QString::fromLatin1(c.width));
    EXPECT_TRUE(t.shell.messages.empty());
    EXPECT_LT(t.state().classCount, 0);
    for (int k = 1; k <= 2; ++k) {
      if (c.k != k && c.k != 3) continue;
      EXPECT_EQ(t.dataSet(k).total, 0);
      EXPECT_EQ(t.dataSet(k).mode.value, -9999);
      EXPECT_TRUE(k == 1 ? t.mainWindow().statsButton1.enabled : t.mainWindow().statsButton2.enabled);
    }
    // Headings and the total of each column, but no class row.
    std::vector<QString> totals;
    for (const DrawCall& p : t.tablePicture.prints()) {
      EXPECT_FALSE(p.y1 > 63 && p.y1 < 580) << p.text.toStdString();
      if (p.y1 == 582) totals.push_back(p.text);
    }
    EXPECT_EQ(totals.size(), c.k == 3 ? 2U : 1U);
    for (const QString& total : totals) EXPECT_EQ(total.toStdString(), "  0");

    // The graph button: the bare frame, still no message.
    t.mainWindow().graphButton.click();
    EXPECT_TRUE(t.shell.messages.empty());
    expectEmptyGraph(t.graphPicture);
  }
}

// The graph labels one bound more than the table, one width past the last class: a width
// whose labels would overflow there is refused like one whose table bounds overflow.
TEST(ClassCount, GraphsLastBoundMustBeFinite) {
  {
    // Two classes from -1.2e308 by 0.8e308 end at 0.4e308; the graph's last line stands at
    // -1.2e308 + 3 × 0.8e308, beyond the doubles.
    TestProgram t;
    fillDataSet(t, 1, kHeader, {1, 5});
    makeTable(t, QStringLiteral("-1.2e308"), QStringLiteral("0.8e308"));
    expectRefused(t, kWiden, QStringLiteral("お願い"));
  }
  {
    // Three classes from -0.6e308 by 0.3e308: the last line's bound is 0.6e308, and every
    // class line of the graph carries its number.
    TestProgram t;
    fillDataSet(t, 1, kHeader, {1, 5});
    makeTable(t, QStringLiteral("-0.6e308"), QStringLiteral("0.3e308"));
    ASSERT_EQ(t.state().classCount, 3);
    t.mainWindow().graphButton.click();
    EXPECT_TRUE(t.shell.messages.empty());
    std::vector<std::string> labels;
    for (const DrawCall& p : t.graphPicture.prints())
      if (p.y1 == 585) labels.push_back(p.text.toStdString());
    ASSERT_EQ(labels.size(), 5U);  // xStep 87: every line from 1 to classCount + 2
    EXPECT_EQ(labels.back(), "60000000000000000000" + std::string(288, '0'));
    for (const std::string& label : labels) EXPECT_FALSE(label.empty());
  }
}

TEST(ClassCount, DirectFormKeepsInfinitiesOut) {
  EXPECT_EQ(classCountFor(80, 13, 236), 13.0);
  EXPECT_EQ(classCountFor(0, 0.5, -0.25), 0.0);  // Int(-0.5) is -1
  EXPECT_FALSE(classCountFor(80, 0, 236));
  EXPECT_FALSE(classCountFor(0, 1, std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(classCountFor(std::nan(""), 1, 10));
}

TEST(Counting, NeitherDataSetTickedIsRefused) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, {1, 2});
  untick(t, 1);
  makeTable(t, QStringLiteral("0"), QStringLiteral("1"));
  expectRefused(t, QStringLiteral("資料が選ばれていません。\rチェックを入れましょう。"), QStringLiteral("お知らせ"));
}

TEST(Counting, ClassesAreClosedBelowAndOpenAbove) {
  TestProgram t;
  // 9.99 below the first value, 10 on the first lower bound, 20 on a bound, 49.99 last.
  fillDataSet(t, 1, kHeader, {9.99, 10, 19.99, 20, 30, 49.99});
  makeTable(t, QStringLiteral("10"), QStringLiteral("10"));
  ASSERT_EQ(t.state().classCount, 4);
  EXPECT_EQ(frequencies(t.dataSet(1), 4), (std::vector<int>{2, 1, 1, 1}));
  EXPECT_EQ(t.dataSet(1).total, 5);  // the value below the first value is not counted
}

// (max − start) / width can come out just below a whole number although the maximum lies
// on the upper bound of the last class so made; the maximum must still be counted, in the
// class that starts there.
TEST(Counting, MaximumOnARoundedBoundIsCountedInAClassOfItsOwn) {
  const struct {
    const char* name;
    const char* start;
    const char* width;
    std::vector<double> values;
    std::vector<int> counts;
  } cases[] = {
      {"tenths from 1", "1", "0.1", {1, 1.1, 1.2}, {1, 1, 1}},
      {"whole width from a decimal start", "0.7", "1", {0.7, 5, 8.7}, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
      {"twentieths", "1", "0.05", {1.05, 1.15}, {0, 1, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram t;
    fillDataSet(t, 1, kHeader, c.values);
    makeTable(t, QString::fromLatin1(c.start), QString::fromLatin1(c.width));
    EXPECT_TRUE(t.shell.messages.empty());
    ASSERT_EQ(t.state().classCount, static_cast<double>(c.counts.size()));
    EXPECT_EQ(frequencies(t.dataSet(1), static_cast<int>(c.counts.size())), c.counts);
    EXPECT_EQ(t.dataSet(1).total, static_cast<int>(c.values.size()));
  }
}

TEST(Counting, MaximumOnTheBoundOfTheFortiethClassIsRefused) {
  // 40 classes of 0.2 from 0.7 end at 8.7, the maximum: it needs a 41st class.
  TestProgram t;
  fillDataSet(t, 1, kHeader, {0.7, 8.7});
  makeTable(t, QStringLiteral("0.7"), QStringLiteral("0.2"));
  expectRefused(t, kWiden, QStringLiteral("お願い"));
}

TEST(Counting, BoundsAreOneProductAndOneSum) {
  // 6 × 0.1 is 0.6000000000000001, while 0.1 added six times gives 0.6: by the product the
  // value 0.6 still lies below the upper bound of class 5.
  TestProgram t;
  fillDataSet(t, 1, kHeader, {0.6, 0.65});
  makeTable(t, QStringLiteral("0"), QStringLiteral("0.1"));
  ASSERT_EQ(t.state().classCount, 7);
  EXPECT_EQ(frequencies(t.dataSet(1), 7), (std::vector<int>{0, 0, 0, 0, 0, 1, 1}));
}

TEST(Counting, LineWithoutNumberCountsAsZero) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, {5});
  t.dataSet(1).dataLines[2] = QStringLiteral("abc");
  t.dataSet(1).lineCount = 3;
  makeTable(t, QStringLiteral("0"), QStringLiteral("5"));
  ASSERT_EQ(t.state().classCount, 2);
  EXPECT_EQ(frequencies(t.dataSet(1), 2), (std::vector<int>{1, 1}));
}

TEST(Counting, ADataFileLoadedAgainIsCountedFromItsNewValues) {
  TestProgram t;
  t.writeDataLines(1, {kHeader, QStringLiteral("5"), QStringLiteral("15")});
  t.mainWindow().loadButton1.click();
  makeTable(t, QStringLiteral("0"), QStringLiteral("10"));
  ASSERT_EQ(frequencies(t.dataSet(1), 2), (std::vector<int>{1, 1}));
  t.writeDataLines(1, {kHeader, QStringLiteral("12"), QStringLiteral("15")});
  t.mainWindow().loadButton1.click();
  makeTable(t, QStringLiteral("0"), QStringLiteral("10"));
  EXPECT_EQ(frequencies(t.dataSet(1), 2), (std::vector<int>{0, 2}));
}

// The rule the counting follows: every value tested against every class.
std::vector<int> countedInEveryClass(const std::vector<double>& values, const DataSet& d, int classes) {
  std::vector<int> counts(static_cast<std::size_t>(classes));
  for (const double v : values) {
    for (int j = 0; j < classes; ++j) {
      const double classLower = j * d.classWidth + d.classStart;
      const double classUpper = (j + 1) * d.classWidth + d.classStart;
      if (v < classUpper && classLower <= v) ++counts[static_cast<std::size_t>(j)];
    }
  }
  return counts;
}

TEST(Counting, SameCountsAsTestingEveryValueAgainstEveryClass) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const double starts[] = {0, 80, -20, 0.1, 1e308, -1e308, -inf, inf, std::nan("")};
  const double widths[] = {5, 13, 0.1, 0.3, 1e-300, 1e307, -5, -0.1, inf, -inf, std::nan("")};
  std::mt19937_64 random(1222);
  for (const double start : starts) {
    for (const double width : widths) {
      SCOPED_TRACE(::testing::Message() << start << " " << width);
      TestProgram t;
      DataSet& d = t.dataSet(1);
      d.lineCount = 200;
      // Each line with the value it reads as: 17 digits name a double exactly, a number
      // beyond the doubles reads as an infinity and a text without a number as 0.
      std::vector<double> values{inf, -inf};
      d.dataLines[1] = QStringLiteral("1e400");
      d.dataLines[2] = QStringLiteral("-1e400");
      for (int i = 3; i < d.lineCount; ++i) {
        // Values on the bounds, between them and beyond both ends.
        const auto j = static_cast<int>(random() % 45) - 2;
        const double onBound = j * width + start;
        const double v = random() % 3 == 0 ? onBound : onBound + static_cast<double>(random() % 4) * width / 4;
        QString& line = d.dataLines[static_cast<std::size_t>(i)];
        if (std::isnan(v)) {
          line = QStringLiteral("NaN?");
          values.push_back(0);
        } else if (std::isinf(v)) {
          line = v > 0 ? QStringLiteral("1e400") : QStringLiteral("-1e400");
          values.push_back(v);
        } else {
          line = QString::number(v, 'g', 17);
          values.push_back(v);
        }
      }
      d.classStart = start;
      d.classWidth = width;
      for (const int classes : {1, 7, 40}) {
        d.frequency.fill(0);
        d.total = 0;
        countClasses(d, classes);
        const std::vector<int> expected = countedInEveryClass(values, d, classes);
        EXPECT_EQ(frequencies(d, classes), expected) << classes;
        EXPECT_EQ(d.total, std::accumulate(expected.begin(), expected.end(), 0));
      }
    }
  }
}

TEST(Counting, EveryCounterIsClearedBeforeCounting) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, {1, 5, 9, 15, 25, 35});
  makeTable(t, QStringLiteral("0"), QStringLiteral("1"));
  ASSERT_EQ(t.state().classCount, 36);
  ASSERT_EQ(t.dataSet(1).frequency[35], 1);
  makeTable(t, QStringLiteral("0"), QStringLiteral("20"));
  ASSERT_EQ(t.state().classCount, 2);
  EXPECT_EQ(frequencies(t.dataSet(1), 2), (std::vector<int>{4, 2}));
  for (int i = 2; i < kSlotCount; ++i) EXPECT_EQ(t.dataSet(1).frequency[static_cast<std::size_t>(i)], 0) << i;
}

TEST(Counting, UntickedDataSetIsClearedAndKeepsItsClasses) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, {1, 2, 3});
  fillDataSet(t, 2, kHeader, {1, 2, 3});
  makeTable(t, QStringLiteral("0"), QStringLiteral("1"));
  ASSERT_EQ(t.dataSet(2).total, 3);
  untick(t, 1);
  makeTable(t, QStringLiteral("1"), QStringLiteral("2"));
  EXPECT_EQ(t.dataSet(1).total, 0);
  EXPECT_EQ(t.dataSet(1).frequency[1], 0);
  EXPECT_EQ(t.dataSet(1).classStart.value, 0);
  EXPECT_EQ(t.dataSet(1).classWidth.value, 1);
  EXPECT_EQ(t.dataSet(2).classStart.value, 1);
  EXPECT_EQ(t.dataSet(2).total, 3);
}

TEST(Counting, BothDataSetsShareClassesFromTheLargerMaximum) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, {10, 20, 50});
  fillDataSet(t, 2, kHeader, {15, 95, 100});
  makeTable(t, QStringLiteral("0"), QStringLiteral("10"));
  EXPECT_EQ(t.state().classCount, 11);
  EXPECT_EQ(t.dataSet(1).maxValue.value, 100);
  EXPECT_EQ(t.dataSet(2).classStart.value, 0);
  EXPECT_EQ(t.dataSet(2).classWidth.value, 10);
  EXPECT_EQ(frequencies(t.dataSet(1), 11), (std::vector<int>{0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(frequencies(t.dataSet(2), 11), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1}));
  EXPECT_TRUE(t.mainWindow().statsButton1.enabled);
  EXPECT_TRUE(t.mainWindow().statsButton2.enabled);

  // Data set 1 alone afterwards still reaches data set 2's maximum: empty classes at the end.
  untick(t, 2);
  makeTable(t, QStringLiteral("0"), QStringLiteral("10"));
  EXPECT_EQ(t.state().classCount, 11);
  EXPECT_EQ(t.dataSet(1).frequency[10], 0);
  EXPECT_EQ(t.dataSet(1).total, 3);
}

TEST(Counting, SmallerSecondMaximumLeavesTheFirst) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, {10, 80});
  fillDataSet(t, 2, kHeader, {10, 30});
  makeTable(t, QStringLiteral("0"), QStringLiteral("10"));
  EXPECT_EQ(t.dataSet(1).maxValue.value, 80);
  EXPECT_EQ(t.dataSet(2).maxValue.value, 30);
  EXPECT_EQ(t.state().classCount, 9);
}

TEST(Counting, RefusedBothRaisesTheMaximumAnyway) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, {10});
  fillDataSet(t, 2, kHeader, {100});
  makeTable(t, QStringLiteral("0"), QStringLiteral("1"));  // 101 classes
  expectRefused(t, kWiden, QStringLiteral("お願い"));
  EXPECT_EQ(t.dataSet(1).maxValue.value, 100);
}

TEST(Counting, FailedRunAfterSuccessKeepsButtonsAndModes) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, {1, 2, 2});
  fillDataSet(t, 2, kHeader, {1, 1, 2});
  makeTable(t, QStringLiteral("0"), QStringLiteral("1"));
  ASSERT_TRUE(t.mainWindow().statsButton1.enabled && t.mainWindow().statsButton2.enabled);
  const double mode1 = t.dataSet(1).mode;
  const double rel0 = t.dataSet(1).relFrequency[0];
  makeTable(t, QStringLiteral("0"), QStringLiteral("0"));
  expectRefused(t, kWiden, QStringLiteral("お願い"));
  EXPECT_TRUE(t.mainWindow().statsButton1.enabled);
  EXPECT_TRUE(t.mainWindow().statsButton2.enabled);
  EXPECT_EQ(t.dataSet(1).mode.value, mode1);
  EXPECT_EQ(t.dataSet(1).relFrequency[0], rel0);
}

TEST(Counting, OnlyTheCountedDataSetsButtonIsEnabled) {
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    TestProgram t;
    fillDataSet(t, k, kHeader, {1, 2});
    makeTable(t, QStringLiteral("0"), QStringLiteral("1"));
    EXPECT_EQ(t.mainWindow().statsButton1.enabled, k == 1);
    EXPECT_EQ(t.mainWindow().statsButton2.enabled, k == 2);
  }
}

TEST(Counting, SuccessDrawsTheTableButNotTheGraph) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, {1, 2});
  const auto graphCalls = t.graphPicture.calls().size();
  makeTable(t, QStringLiteral("0"), QStringLiteral("1"));
  EXPECT_EQ(t.graphPicture.calls().size(), graphCalls);
  // Classes 0, 1 and 2 wide 1: their counts, then the total.
  std::vector<std::string> counts;
  for (const DrawCall& p : t.tablePicture.prints())
    if (p.x1 == 205) counts.push_back(p.text.toStdString());
  EXPECT_EQ(counts, (std::vector<std::string>{"  0", "  1", "  1", "  2"}));
}

// ---- mode and relative frequencies ----

struct RelativeCase {
  const char* name;
  std::vector<int> counts;
  std::vector<double> relative;
  double mode;
};

TEST(ModeAndRelative, WorkedExamples) {
  const RelativeCase cases[] = {
      {"3 5 8 2 1 1", {3, 5, 8, 2, 1, 1}, {0.15, 0.25, 0.40, 0.10, 0.05, 0.05}, 80 + 2 * 13 + 6.5},
      {"three classes of one", {1, 1, 1}, {0.34, 0.33, 0.33}, -9999},
      {"eight classes of one", {1, 1, 1, 1, 1, 1, 1, 1}, {0.09, 0.13, 0.13, 0.13, 0.13, 0.13, 0.13, 0.13}, -9999},
      {"23 out of 40", {23, 17}, {0.57, 0.43}, 80 + 6.5},
      {"one class holds all", {5}, {1}, 80 + 6.5},
      {"tie, later class absorbs nothing", {1, 2, 2}, {0.2, 0.4, 0.4}, -9999},
      {"first of equal largest absorbs", {2, 1, 2, 1, 1, 1}, {0.23, 0.13, 0.25, 0.13, 0.13, 0.13}, -9999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram t;
    fillDataSet(t, 1, kHeader, valuesForCounts(80, 13, c.counts));
    t.dataSet(1).maxValue = 80 + 13.0 * static_cast<double>(c.counts.size()) - 1;
    makeTable(t, QStringLiteral("80"), QStringLiteral("13"));
    const auto classes = static_cast<int>(c.counts.size());
    ASSERT_EQ(t.state().classCount, classes);
    EXPECT_EQ(frequencies(t.dataSet(1), classes), c.counts);
    for (int i = 0; i < classes; ++i)
      EXPECT_NEAR(t.dataSet(1).relFrequency[static_cast<std::size_t>(i)], c.relative[static_cast<std::size_t>(i)],
                  1e-12)
          << i;
    EXPECT_EQ(t.dataSet(1).mode.value, c.mode);
    EXPECT_EQ(t.dataSet(1).relSum.value, 1);
  }
}

TEST(ModeAndRelative, CorrectionNeverLeavesTheModalClassBelowZero) {
  // Forty classes of one value each: 1/40 rounds to 0.03, the sum is 1.2, and taking 0.2
  // from the first class would leave -0.17.
  TestProgram t;
  const std::vector<int> counts(40, 1);
  fillDataSet(t, 1, kHeader, valuesForCounts(80, 13, counts));
  t.dataSet(1).maxValue = 80 + 13.0 * 40 - 1;
  makeTable(t, QStringLiteral("80"), QStringLiteral("13"));
  ASSERT_EQ(t.state().classCount, 40);
  for (std::size_t i = 0; i < 40; ++i) EXPECT_EQ(t.dataSet(1).relFrequency[i], 0.03) << i;
  EXPECT_EQ(t.dataSet(1).mode.value, -9999);
}

// The hundredths a text of two places shows ("0.57" is 57, "-0.17" is -17).
int hundredthsOf(const QString& text) {
  bool ok = false;
  const int hundredths = QString(text).remove(QLatin1Char('.')).trimmed().toInt(&ok);
  EXPECT_TRUE(ok) << text.toStdString();
  return hundredths;
}

// The relative frequency as the table shows it, in hundredths.
int shownHundredths(double relative) { return hundredthsOf(formatFixed(relative, 2)); }

TEST(ModeAndRelative, CorrectionThatLandsOnZeroIsMade) {
  // 21 classes of one value each: 1/21 rounds to 0.05, the sum is 1.05, and the modal class
  // (the first) goes from 0.05 to 0.00, although the unrounded difference leaves a residue
  // below 0 (-2.6e-16 in double, -7.2e-8 in single precision).
  std::vector<double> values;
  for (int i = 0; i <= 20; ++i) values.push_back(i + 0.5);
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    TestProgram t;
    fillDataSet(t, k, kHeader, values);
    t.mainWindow().relativeCheck.value = 1;
    makeTable(t, QStringLiteral("0"), QStringLiteral("1"));
    ASSERT_EQ(t.state().classCount, 21);
    const float valueX = k == 1 ? 205 : 270;
    std::vector<QString> shown;
    for (const DrawCall& c : t.tablePicture.prints())
      if (c.x1 == valueX && c.y1 < 580) shown.push_back(c.text);
    ASSERT_EQ(shown.size(), 21U);
    EXPECT_EQ(shown[0].toStdString(), "0.00");
    int sum = 0;
    for (const QString& text : shown) sum += hundredthsOf(text);
    EXPECT_EQ(sum, 100);
    EXPECT_EQ(t.dataSet(k).relSum.value, 1);
  }
}

TEST(ModeAndRelative, EvenlyFilledTablesAddUpToOneWheneverTheModalClassStaysAtZeroOrAbove) {
  // c classes of m values each: every class rounds to r hundredths (halves upwards), the
  // sum misses 100 by c·r - 100, and the first class takes that up unless it would show
  // below 0.00.
  for (int k = 1; k <= 2; ++k) {
    for (int c = 1; c <= 40; ++c) {
      const int r = (200 + c) / (2 * c);
      const int excess = c * r - 100;
      const bool corrected = r - excess >= 0;
      for (int m = 1; c * m <= 199; ++m) {
        SCOPED_TRACE(QStringLiteral("data set %1, %2 classes of %3").arg(k).arg(c).arg(m).toStdString());
        TestProgram t;
        fillDataSet(t, k, kHeader, valuesForCounts(0, 1, std::vector<int>(static_cast<std::size_t>(c), m)));
        makeTable(t, QStringLiteral("0"), QStringLiteral("1"));
        ASSERT_EQ(t.state().classCount, c);
        const DataSet& d = t.dataSet(k);
        EXPECT_EQ(shownHundredths(d.relFrequency[0]), corrected ? r - excess : r);
        int sum = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(c); ++i) sum += shownHundredths(d.relFrequency[i]);
        EXPECT_EQ(sum, corrected ? 100 : c * r);
        if (::testing::Test::HasFailure()) return;
      }
    }
  }
}

TEST(ModeAndRelative, TwentyThreeOutOfFortyIsNotRoundedUp) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, valuesForCounts(0, 10, {23, 17}));
  makeTable(t, QStringLiteral("0"), QStringLiteral("10"));
  EXPECT_EQ(t.dataSet(1).relFrequency[0], 0.57);  // 100 × 0.575 lies just below 57.5
  EXPECT_EQ(t.dataSet(1).modeTies, 1);
  EXPECT_EQ(t.dataSet(1).modeClass, 0);
}

// -6 + 12 × 0.4 + 0.4 / 2 is -0.9999999999999993 in binary: the mode is the class mark as a
// pupil works it out.
TEST(ModeAndRelative, ModeIsTheClassMarkWithoutBinaryNoise) {
  struct Case {
    const char* name;
    std::vector<double> values;
    const char* start;
    const char* width;
    const char* mode;
  };
  const Case cases[] = {
      {"thirteenth class of -6 by 0.4", {-5.8, -1, -1, -1, 3.2}, "-6", "0.4", "-1"},
      {"fifth class of -6 by 0.4", {-5.8, -4.2, -4.2, 3.2}, "-6", "0.4", "-4.2"},
      {"third class of 0.1 by 0.1", {0.12, 0.36, 0.37, 0.38}, "0.1", "0.1", "0.35"},
      {"whole numbers", {80, 93, 95, 100}, "80", "13", "99.5"},
  };
  for (const auto& c : cases) {
    for (const int k : {1, 2}) {
      SCOPED_TRACE(::testing::Message() << c.name << " as data set " << k);
      TestProgram t;
      fillDataSet(t, k, kHeader, c.values);
      makeTable(t, QString::fromLatin1(c.start), QString::fromLatin1(c.width));
      EXPECT_EQ(numberText(t.dataSet(k).mode), QString::fromLatin1(c.mode));
    }
  }
}

TEST(ModeAndRelative, DataSetTwoKeepsModeAndSumInSinglePrecision) {
  TestProgram t;
  // Classes 0.1 + j × 0.1; the modal class 1 has the mark 0.25 (exact), class 2 0.35.
  fillDataSet(t, 2, kHeader, {0.12, 0.36, 0.37, 0.38});
  makeTable(t, QStringLiteral("0.1"), QStringLiteral("0.1"));
  ASSERT_EQ(t.state().classCount, 3);
  const DataSet& d = t.dataSet(2);
  EXPECT_EQ(d.modeClass, 2);
  const double exact = 0.1 + 2 * 0.1 + 0.1 / 2;
  EXPECT_NE(static_cast<double>(static_cast<float>(exact)), exact);
  EXPECT_EQ(d.mode.value, static_cast<double>(static_cast<float>(exact)));
  EXPECT_TRUE(d.mode.single);
  EXPECT_EQ(numberText(d.mode), QStringLiteral("0.35"));

  // The same data as data set 1 keeps the double of the class mark 0.35.
  TestProgram t1;
  fillDataSet(t1, 1, kHeader, {0.12, 0.36, 0.37, 0.38});
  makeTable(t1, QStringLiteral("0.1"), QStringLiteral("0.1"));
  EXPECT_EQ(t1.dataSet(1).mode.value, 0.35);
  EXPECT_FALSE(t1.dataSet(1).mode.single);
}

TEST(ModeAndRelative, DataSetTwoCorrectsInSinglePrecision) {
  // Eight classes of one: the single-precision sum of 0.13 eight times misses 1.04 and
  // the difference is taken in single precision too.
  TestProgram t;
  fillDataSet(t, 2, kHeader, valuesForCounts(0, 1, {1, 1, 1, 1, 1, 1, 1, 1}));
  makeTable(t, QStringLiteral("0"), QStringLiteral("1"));
  float sum = 0;
  for (int i = 0; i < 8; ++i) sum = static_cast<float>(static_cast<double>(sum) + 0.13);
  const double expected = 0.13 - static_cast<double>(static_cast<float>(static_cast<double>(sum) - 1));
  EXPECT_EQ(t.dataSet(2).relFrequency[0], expected);
  EXPECT_NE(expected, 0.13 - (8 * 0.13 - 1));
  EXPECT_EQ(formatFixed(t.dataSet(2).relFrequency[0], 2), QStringLiteral("0.09"));
  EXPECT_EQ(t.dataSet(2).relSum.value, 1);
  EXPECT_EQ(t.dataSet(2).mode.value, -9999);
}

TEST(ModeAndRelative, NoValueCountedGivesZerosWithoutCorrection) {
  const struct {
    const char* name;
    bool both;
    const char* start;
    const char* width;
    int checked;  // the data set that counts nothing
  } cases[] = {
      {"data set 2 below the first value", true, "50", "10", 2},
      {"negative width", false, "150", "-10", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram t;
    fillDataSet(t, 1, kHeader, {50, 60, 100});
    fillDataSet(t, 2, kHeader, {1, 2, 3});
    if (!c.both) untick(t, 2);
    for (DataSet& d : t.state().dataSets) d.relFrequency.fill(0.5);  // an earlier table
    makeTable(t, QString::fromLatin1(c.start), QString::fromLatin1(c.width));
    ASSERT_EQ(t.state().classCount, 6);
    EXPECT_TRUE(t.shell.messages.empty());
    const DataSet& d = t.dataSet(c.checked);
    EXPECT_EQ(d.total, 0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(d.relFrequency[static_cast<std::size_t>(i)], 0) << i;
    EXPECT_EQ(d.relSum.value, 0);
    EXPECT_EQ(d.mode.value, -9999);  // every slot ties at 0
  }
}

TEST(ModeAndRelative, ClassCountZeroAndBelow) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, {200, 236});
  makeTable(t, QStringLiteral("240"), QStringLiteral("13"));
  ASSERT_EQ(t.state().classCount, 0);
  EXPECT_TRUE(t.shell.messages.empty());
  EXPECT_EQ(t.dataSet(1).total, 0);
  EXPECT_EQ(t.dataSet(1).modeTies, 1);
  EXPECT_EQ(t.dataSet(1).mode.value, 240 + 6.5);
  EXPECT_EQ(t.dataSet(1).relFrequency[0], 1);  // the correction, which no table shows
  EXPECT_TRUE(t.mainWindow().statsButton1.enabled);

  makeTable(t, QStringLiteral("300"), QStringLiteral("13"));
  ASSERT_EQ(t.state().classCount, -4);
  EXPECT_EQ(t.dataSet(1).modeTies, 0);
  EXPECT_EQ(t.dataSet(1).mode.value, -9999);
}

}  // namespace
}  // namespace tabulark
