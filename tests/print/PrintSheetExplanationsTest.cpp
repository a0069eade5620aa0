// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace tabulark {
namespace {

using testing::TestProgram;

// Loads data set k from the lines of its file, as the load button does.
void load(TestProgram& t, int k, const std::vector<const char*>& values) {
  QStringList lines{QStringLiteral("点数(点) 1組(人)")};
  for (const char* v : values) lines << QString::fromUtf8(v);
  t.writeDataLines(k, lines);
  (k == 1 ? t.mainWindow().loadButton1 : t.mainWindow().loadButton2).click();
}

// The print sheet explains each data set's values: range, mean, median, mode.
TEST(PrintSheetExplanations, ThePrintSheetExplainsItsValues) {
  TestProgram t;
  load(t, 1, {"3", "1", "4"});
  t.shell.answers.push_back(QStringLiteral("山田"));
  t.mainWindow().printButton.click();
  const PrintSheetModel& sheet = t.program.printSheet;
  ASSERT_TRUE(sheet.loaded);
  const std::array<std::array<const char*, 4>, 2> expected{{
      {"最大値 4 − 最小値 1 = 3",
       "合計 8 ÷ 3 = 2.66666666666667 → 3（資料の 1 番目の値が整数なので、小数第 1 位を四捨五入）",
       "3 個を小さい順に並べた 2 番目の値 3", "度数分布表をまだ作っていません（最頻値は表を作ると求まります）"},
      {"資料〔 2.txt 〕をまだ読み込んでいません", "資料〔 2.txt 〕をまだ読み込んでいません",
       "資料〔 2.txt 〕をまだ読み込んでいません",
       "度数分布表をまだ作っていません（最頻値は表を作ると求まります）。0 は表を作る前の値"},
  }};
  for (const int k : {1, 2})
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_EQ(sheet.dataSet(k).explanations[i].toStdString(), expected.at(static_cast<std::size_t>(k - 1))[i])
          << k << " " << i;
}

// Without the window's fixed decimals the sheet shows data set 2's unrounded mean in 7 digits,
// and so does its working.
TEST(PrintSheetExplanations, ThePrintSheetShowsDataSetTwosSingleMean) {
  TestProgram t;
  load(t, 2, {"1.001", "2.002", "4.004"});
  t.shell.answers.push_back(QStringLiteral("山田"));
  t.mainWindow().printButton.click();
  const PrintSheetModel& sheet = t.program.printSheet;
  EXPECT_EQ(sheet.dataSet(2).values[1].toStdString(), "2.335667");
  EXPECT_EQ(sheet.dataSet(2).explanations[1].toStdString(),
            "合計 7.007 ÷ 3 = 2.335667（資料の 1 番目の値の小数が 3 けた以上なので四捨五入しない）");
  EXPECT_EQ(sheet.dataSet(2).explanations[0].toStdString(), "最大値 4.004 − 最小値 1.001 = 3.003");
}

// The sheet's copies of the table and the graph explain their cells as they were copied; a
// later table changes the main window's cells, not the copies'.
TEST(PrintSheetExplanations, TheCopiesExplainWhatTheyCopied) {
  TestProgram t;
  load(t, 1, {"3", "1", "4"});
  t.mainWindow().startBox.text = QStringLiteral("0");
  t.mainWindow().widthBox.text = QStringLiteral("2");
  t.mainWindow().graphButton.click();
  t.shell.answers.push_back(QStringLiteral("山田"));
  t.mainWindow().printButton.click();

  t.mainWindow().widthBox.text = QStringLiteral("5");
  t.mainWindow().graphButton.click();
  const ExplainedCell* mainClass = t.mainWindow().tableCells.cellAt(1, 0);
  ASSERT_NE(mainClass, nullptr);
  EXPECT_EQ(mainClass->explanation.toStdString(), "0 以上 5 未満（0 ≦ x ＜ 5）　階級値 2.5");

  const PrintSheetModel& sheet = t.program.printSheet;
  const ExplainedCell* sheetClass = sheet.tableCells.cellAt(1, 0);
  const ExplainedCell* sheetCount = sheet.tableCells.cellAt(2, 1);
  const ExplainedCell* sheetBar = sheet.graphClasses.cellAt(0, 2);
  ASSERT_NE(sheetClass, nullptr);
  ASSERT_NE(sheetCount, nullptr);
  ASSERT_NE(sheetBar, nullptr);
  EXPECT_EQ(sheetClass->explanation.toStdString(), "0 以上 2 未満（0 ≦ x ＜ 2）　階級値 1");
  EXPECT_EQ(sheetCount->explanation.toStdString(), "2 以上 4 未満の値：3 の 1 個");
  EXPECT_EQ(sheetBar->explanation.toStdString(), "4 以上 6 未満：1 人");
}

}  // namespace
}  // namespace tabulark
