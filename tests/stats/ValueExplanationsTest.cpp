// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace tabulark {
namespace {

using testing::TestProgram;

const QString kHeader = QStringLiteral("点数(点) 1組(人)");

// Loads data set k from the lines of its file, as the load button does.
void load(TestProgram& t, int k, const std::vector<const char*>& values) {
  // The header takes the first line of the file, so the values start on the second.
  QStringList lines{kHeader};
  for (const char* v : values) lines << QString::fromUtf8(v);
  // The file must be written before the load button is clicked, because the click is what reads
  // it.
  t.writeDataLines(k, lines);
  (k == 1 ? t.mainWindow().loadButton1 : t.mainWindow().loadButton2).click();
}

void table(TestProgram& t, const QString& start, const QString& width) {
  t.mainWindow().startBox.text = start;
  t.mainWindow().widthBox.text = width;
  t.mainWindow().tableButton.click();
}

// The reference points into the program held by t, so it must not be used after t is gone.
const StatsWindowModel& openWindow(TestProgram& t, int k) {
  (k == 1 ? t.mainWindow().statsButton1 : t.mainWindow().statsButton2).click();
  return t.program.statsWindow(k);
}

// Range, mean and median as the window of each data set explains them, from the values the
// file holds; the window's values are checked beside them.
TEST(ValueExplanations, RangeMeanAndMedian) {
  struct Case {
    const char* name;
    int k;
    std::vector<const char*> values;
    std::array<const char*, 3> shown;
    std::array<const char*, 3> explained;
  };
  const Case cases[] = {
      {"an even count",
       1,
       {"3", "1", "4", "1", "5", "9"},
       {"8", "4", "3.5"},
       {"最大値 9 − 最小値 1 = 8",
        "合計 23 ÷ 6 = 3.83333333333333 → 4（資料の 1 番目の値が整数なので、小数第 1 位を四捨五入）",
        "6 個を小さい順に並べた 3 番目 3 と 4 番目 4 の平均 (3 + 4) ÷ 2 = 3.5"}},
      {"an odd count",
       1,
       {"3", "1", "4", "1", "5"},
       {"4", "3", "3"},
       {"最大値 5 − 最小値 1 = 4", "合計 14 ÷ 5 = 2.8 → 3（資料の 1 番目の値が整数なので、小数第 1 位を四捨五入）",
        "5 個を小さい順に並べた 3 番目の値 3"}},
      {"one value",
       1,
       {"7"},
       {"0", "7", "7"},
       {"最大値 7 − 最小値 7 = 0", "合計 7 ÷ 1 = 7", "値が 1 個なので、その値 7"}},
      {"a negative value",
       1,
       {"-3", "5"},
       {"8", "1", "1"},
       {"最大値 5 − 最小値 (-3) = 8", "合計 2 ÷ 2 = 1",
        "2 個を小さい順に並べた 1 番目 -3 と 2 番目 5 の平均 (-3 + 5) ÷ 2 = 1"}},
      {"one decimal, data set 1",
       1,
       {"151.3", "152.6", "149.9"},
       {"2.69999999999999", "151.3", "151.3"},
       {"最大値 152.6 − 最小値 149.9 = 2.7（コンピュータの中では数を限られたけた数で表すので、差が 2.69999999999999 "
        "になり、そのまま表示している）",
        "合計 453.8 ÷ 3 = 151.266666666667 → 151.3（資料の 1 番目の値が小数第 1 位までなので、小数第 2 位を四捨五入）",
        "3 個を小さい順に並べた 2 番目の値 151.3"}},
      // Data set 2 adds its values and divides in single precision: 7 digits.
      {"one decimal, data set 2",
       2,
       {"151.3", "152.6", "149.9"},
       {"2.69999999999999", "151.3", "151.3"},
       {"最大値 152.6 − 最小値 149.9 = 2.7（コンピュータの中では数を限られたけた数で表すので、差が 2.69999999999999 "
        "になり、そのまま表示している）",
        "合計 453.8 ÷ 3 = 151.2667 → 151.3（資料の 1 番目の値が小数第 1 位までなので、小数第 2 位を四捨五入）",
        "3 個を小さい順に並べた 2 番目の値 151.3"}},
      // Rounding by hand would give 1.01: the program rounds 100 times the binary mean.
      {"a mean just below the half inside the computer",
       1,
       {"1.01", "1"},
       {"0.01", "1.00", "1.005"},
       {"最大値 1.01 − 最小値 1 = 0.01",
        "合計 2.01 ÷ 2 = 1.005 → 1.00（資料の 1 番目の値が小数第 2 位までなので、小数第 3 "
        "位を四捨五入）。ただしコンピュータの中では "
        "1.005 × "
        "100 が 100.49999999999999 なので、四捨五入すると 1.00",
        "2 個を小さい順に並べた 1 番目 1 と 2 番目 1.01 の平均 (1 + 1.01) ÷ 2 = 1.005"}},
      // 18.495 would become 18.50 by hand; its single-precision hundredfold is 1849.4998779296875.
      {"data set 2: a single-precision product below the half",
       2,
       {"9.69", "27.3"},
       {"17.61", "18.49", "18.495"},
       {"最大値 27.3 − 最小値 9.69 = 17.61",
        "合計 36.99 ÷ 2 = 18.495 → 18.49（資料の 1 番目の値が小数第 2 位までなので、小数第 3 "
        "位を四捨五入）。ただしコンピュータの中では "
        "18.495 × 100 が 1849.49988 なので、四捨五入すると 18.49",
        "2 個を小さい順に並べた 1 番目 9.69 と 2 番目 27.3 の平均 (9.69 + 27.3) ÷ 2 = 18.495"}},
      // The window shows the range the computer works out; its working gives the difference on paper.
      {"a range off its paper value",
       1,
       {"161.2", "152.5", "152.5"},
       {"8.69999999999999", "155.4", "152.5"},
       {"最大値 161.2 − 最小値 152.5 = 8.7（コンピュータの中では数を限られたけた数で表すので、差が 8.69999999999999 "
        "になり、そのまま表示している）",
        "合計 466.2 ÷ 3 = 155.4", "3 個を小さい順に並べた 2 番目の値 152.5"}},
      // Data set 2 keeps its running sum in single precision: the mean divides that sum.
      {"a single-precision sum below the paper sum",
       2,
       {"178.9", "109.4", "102.8", "183.6", "143.3"},
       {"80.8", "143.6", "143.3"},
       {"最大値 183.6 − 最小値 102.8 = 80.8",
        "合計は 718。コンピュータの中では数を限られたけた数で表すので、合計が 717.9999 になり、717.9999 ÷ 5 = 143.6",
        "5 個を小さい順に並べた 3 番目の値 143.3"}},
      {"a single-precision sum of values that cancel",
       2,
       {"1.1", "2.2", "-3.3"},
       {"5.5", "0.0", "1.1"},
       {"最大値 2.2 − 最小値 (-3.3) = 5.5",
        "合計は 0。コンピュータの中では数を限られたけた数で表すので、合計が -4.768372E-08 になり、-4.768372E-08 ÷ 3 = "
        "-1.589457E-08 → 0.0（資料の 1 番目の値が小数第 1 位までなので、小数第 2 位を四捨五入）",
        "3 個を小さい順に並べた 2 番目の値 1.1"}},
      {"three decimals: no mean shown",
       1,
       {"1.001", "2.002", "4.004"},
       {"3.003", "\u3000", "2.002"},
       {"最大値 4.004 − 最小値 1.001 = 3.003",
        "合計 7.007 ÷ 3 = 2.33566666666667。資料の 1 番目の値の小数が 3 けた以上なので、ここには平均値を表示しない",
        "3 個を小さい順に並べた 2 番目の値 2.002"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram t;
    load(t, c.k, c.values);
    if (c.k == 2) t.mainWindow().dataSetChecks[0].value = 0;
    table(t, QStringLiteral("-10"), QStringLiteral("20"));
    const StatsWindowModel& w = openWindow(t, c.k);
    ASSERT_TRUE(w.loaded);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(w.values[i].toStdString(), c.shown[i]) << i;
      EXPECT_EQ(w.explanations[i].toStdString(), c.explained[i]) << i;
    }
  }
}

TEST(ValueExplanations, TheModeComesFromItsTable) {
  TestProgram t;
  load(t, 1, {"3", "1", "4", "1", "5", "9"});
  // The class from 0 to 5 holds 3, 1, 4 and 1. The 5 lies on the boundary and belongs to the next
  // class with 9, so the count is 4 against 2 and the mode is the midpoint 2.5.
  table(t, QStringLiteral("0"), QStringLiteral("5"));
  const StatsWindowModel& w = openWindow(t, 1);
  EXPECT_EQ(w.values[3].toStdString(), "2.5");
  EXPECT_EQ(w.explanations[3].toStdString(),
            "度数がいちばん多い階級は 0 以上 5 未満（4 個）で、その階級値 2.5 が最頻値");
}

// A table of data set 1 alone leaves data set 2's mode, and its working, as the earlier table made them.
TEST(ValueExplanations, AModeFromAnEarlierTableKeepsItsWorking) {
  TestProgram t;
  load(t, 1, {"3", "1", "4"});
  load(t, 2, {"12", "16", "17"});
  // This first table puts 12, 16 and 17 in the class from 10 to 20, which gives data set 2 its
  // mode of 15.
  table(t, QStringLiteral("0"), QStringLiteral("10"));
  t.mainWindow().dataSetChecks[1].setValue(0);
  table(t, QStringLiteral("0"), QStringLiteral("10"));
  // A total of 0 confirms that the second table left data set 2 out, so the mode and explanation
  // below can only come from the first.
  ASSERT_EQ(t.dataSet(2).total, 0);
  const StatsWindowModel& w = openWindow(t, 2);
  EXPECT_EQ(w.values[3].toStdString(), "15");
  EXPECT_EQ(w.explanations[3].toStdString(),
            "度数がいちばん多い階級は 10 以上 20 未満（3 個）で、その階級値 15 が最頻値");
}

}  // namespace
}  // namespace tabulark
