// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "../frequency/FrequencyFixture.h"
#include "app/FollowingWindows.h"
#include "cumulative/CumulativeTable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

using testing::TestProgram;

// The data sets whose columns the cumulative window shows, in order.
std::vector<int> shownDataSets(const TestProgram& t) {
  // Columns with data set 0, such as the classes, belong to neither set and are skipped.
  // Neighbours of the same set count once, so 0, 0, 1, 1, 1, 1, 2, 2, 2, 2 gives 1, 2. A set whose
  // columns were split by another would be listed twice and fail the comparison.
  std::vector<int> sets;
  for (const TableColumn& c : t.program.cumulativeTable.columns)
    if (c.dataSet != 0 && (sets.empty() || sets.back() != c.dataSet)) sets.push_back(c.dataSet);
  return sets;
}

QStringList classCells(const TestProgram& t) {
  const auto& columns = t.program.cumulativeTable.columns;
  // An emptied window has no columns, and front() on an empty vector is undefined, so that case
  // gives an empty list.
  return columns.empty() ? QStringList() : columns.front().cells;
}

// Starts each test with both data sets loaded and the cumulative window already open, but with no
// table made. Whatever the window then shows has come from following the main window, not from
// being opened.
struct Following : ::testing::Test {
  Following() {
    // The lines have to be written before the load buttons are clicked. The first line holds the
    // quantity, unit and label that turn up in the headings, the others the values.
    t.writeDataLines(1, {QStringLiteral("身長(cm) 1組(人)"), u"150"_s, u"152"_s, u"161"_s, u"158"_s, u"149"_s});
    t.writeDataLines(2, {QStringLiteral("身長(cm) 2組(人)"), u"155"_s, u"147"_s, u"163"_s});
    t.mainWindow().loadButton1.click();
    t.mainWindow().loadButton2.click();
    showCumulativeTableWindow(t.program);
  }
  // Works through the boxes and the button as a user would, so input that is refused takes the
  // same way as input that makes a table.
  void table(const QString& start, const QString& width) {
    t.mainWindow().startBox.text = start;
    t.mainWindow().widthBox.text = width;
    t.mainWindow().tableButton.click();
  }
  // Returns the item itself, so each call sees its present state.
  const MenuItemModel& showTable() const { return t.program.mainWindow.tableMenu.items[0]; }
  const MenuItemModel& showBoxPlot() const { return t.program.mainWindow.graphMenu.items[0]; }
  TestProgram t;
};

TEST_F(Following, EveryNewTableReplacesTheLastOne) {
  table(u"140"_s, u"5"_s);
  EXPECT_EQ(shownDataSets(t), (std::vector<int>{1, 2}));
  EXPECT_EQ(classCells(t).first(), QStringLiteral("140 ～ 145"));
  table(u"145"_s, u"10"_s);
  // The values run from 147 to 163, so two classes of width 10 from 145 cover them.
  EXPECT_EQ(classCells(t), (QStringList{u"145 ～ 155"_s, u"155 ～ 165"_s, u"合計"_s}));
  // The graph button makes its table too.
  t.mainWindow().widthBox.text = QStringLiteral("20");
  t.mainWindow().graphButton.click();
  EXPECT_EQ(classCells(t), (QStringList{u"145 ～ 165"_s, u"合計"_s}));
}

TEST_F(Following, ARefusalOrATableWithoutClassesEmptiesIt) {
  table(u"140"_s, u"5"_s);
  // Without columns at this point, the checks for emptiness below would prove nothing.
  ASSERT_FALSE(t.program.cumulativeTable.columns.empty());
  table(u"140"_s, u"0"_s);  // refused: the width is too small
  EXPECT_EQ(t.shell.messages.size(), 1U);
  EXPECT_TRUE(t.program.cumulativeTable.columns.empty());
  EXPECT_FALSE(showTable().enabled);
  // Fills the window again, so that the next emptying is due to the table without classes and not
  // to the refusal before it.
  table(u"140"_s, u"5"_s);
  table(u"200"_s, u"5"_s);  // the first value lies above every value: no classes, no message
  EXPECT_LT(t.state().classCount, 1);
  EXPECT_TRUE(t.program.cumulativeTable.columns.empty());
  t.mainWindow().graphButton.click();
  EXPECT_TRUE(t.program.cumulativeTable.columns.empty());
}

TEST_F(Following, UntickingADataSetTakesItsColumnsAway) {
  table(u"140"_s, u"5"_s);
  // The checks count from 0, so index 1 is data set 2.
  t.mainWindow().dataSetChecks[1].setValue(0);
  EXPECT_EQ(shownDataSets(t), (std::vector<int>{1}));
  t.mainWindow().dataSetChecks[1].setValue(1);
  EXPECT_EQ(shownDataSets(t), (std::vector<int>{1, 2}));
  t.mainWindow().dataSetChecks[0].setValue(0);
  EXPECT_EQ(shownDataSets(t), (std::vector<int>{2}));
  t.mainWindow().dataSetChecks[1].setValue(0);
  // With neither set ticked, the class and class mark columns go as well.
  EXPECT_TRUE(t.program.cumulativeTable.columns.empty());
}

TEST_F(Following, ADataSetTickedAfterTheTableHasNoCountsToShow) {
  // Unticked before the table is made, so the table holds counts for data set 1 alone; a later
  // tick does not add any.
  t.mainWindow().dataSetChecks[1].setValue(0);
  table(u"140"_s, u"5"_s);
  EXPECT_EQ(shownDataSets(t), (std::vector<int>{1}));
  t.mainWindow().dataSetChecks[1].setValue(1);
  EXPECT_EQ(shownDataSets(t), (std::vector<int>{1}));
}

TEST_F(Following, AReloadKeepsTheTableAsItWasMade) {
  table(u"140"_s, u"5"_s);
  // A copy on purpose: a reference would compare the columns with themselves after the reload.
  const std::vector<TableColumn> before = t.program.cumulativeTable.columns;
  // Another quantity, unit and label, and values far below the classes, so any of them reaching
  // the columns would show in the comparison.
  t.writeDataLines(1, {QStringLiteral("体重(kg) 3組(人)"), u"50"_s, u"60"_s});
  t.mainWindow().loadButton1.click();
  EXPECT_EQ(t.program.cumulativeTable.columns, before);
}

TEST_F(Following, WhileClosedTheTableIsKeptAsMadeAndWrittenOutOnOpening) {
  // The fixture has opened the window, so it is closed before the table is made.
  closeCumulativeTableWindow(t.program);
  table(u"140"_s, u"5"_s);
  EXPECT_TRUE(t.program.cumulativeTable.columns.empty());
  // The flag tells that the table made meanwhile has not been written into the columns yet.
  EXPECT_FALSE(t.program.cumulativeTable.tableColumnsWritten);
  // A reload after the table changes the labels and values, not the table as made.
  t.writeDataLines(1, {QStringLiteral("体重(kg) 3組(人)"), u"40"_s, u"45"_s});
  t.mainWindow().loadButton1.click();
  showCumulativeTableWindow(t.program);
  EXPECT_EQ(shownDataSets(t), (std::vector<int>{1, 2}));
  EXPECT_EQ(classCells(t).first(), QStringLiteral("140 ～ 145"));
  // Index 2 is the first column of data set 1. It keeps the label and unit from before the reload.
  EXPECT_EQ(t.program.cumulativeTable.columns[2].heading, QStringLiteral("1組\n度数(人)"));
  // Unticking while closed, then opening: only what is ticked now.
  closeCumulativeTableWindow(t.program);
  t.mainWindow().dataSetChecks[1].setValue(0);
  showCumulativeTableWindow(t.program);
  EXPECT_EQ(shownDataSets(t), (std::vector<int>{1}));
}

TEST_F(Following, MenuStates) {
  // The fixture's program has its data loaded already, so the state at the start needs a program
  // of its own.
  TestProgram fresh;
  EXPECT_FALSE(fresh.program.mainWindow.tableMenu.items[0].enabled);
  EXPECT_FALSE(fresh.program.mainWindow.graphMenu.items[0].enabled);
  // Copy and save are there from the start.
  EXPECT_TRUE(fresh.program.mainWindow.tableMenu.items[1].enabled);
  EXPECT_TRUE(fresh.program.mainWindow.graphMenu.items[2].enabled);

  // Loaded and ticked: the box plots; no table yet.
  EXPECT_TRUE(showBoxPlot().enabled);
  EXPECT_FALSE(showTable().enabled);
  table(u"140"_s, u"5"_s);
  EXPECT_TRUE(showTable().enabled);
  t.mainWindow().dataSetChecks[0].setValue(0);
  EXPECT_TRUE(showBoxPlot().enabled);
  t.mainWindow().dataSetChecks[1].setValue(0);
  EXPECT_FALSE(showBoxPlot().enabled);
  EXPECT_TRUE(showTable().enabled);  // the table with classes is still there
  table(u"140"_s, u"5"_s);           // refused: nothing chosen
  // The refusal drops the table that unticking had left in place, so its item goes off too.
  EXPECT_FALSE(showTable().enabled);
}

TEST_F(Following, MenuItemsOpenTheWindowsCopyAndSave) {
  // With the window still open from the fixture, the check that a disabled item opens nothing
  // would fail whatever the click did.
  closeCumulativeTableWindow(t.program);
  const MenuItemModel disabledTable = showTable();
  disabledTable.click();
  EXPECT_FALSE(t.program.cumulativeTable.loaded);
  table(u"140"_s, u"5"_s);
  // The item is fetched anew, because the copy taken above still says disabled.
  showTable().click();
  EXPECT_TRUE(t.program.cumulativeTable.loaded);
  showBoxPlot().click();
  EXPECT_TRUE(t.program.boxPlot.loaded);
  t.program.cumulativeTable.copy.click();
  ASSERT_EQ(t.shell.copiedTables.size(), 1U);
  // The line break inside a heading is copied as a space, since tabs part the columns here and
  // line breaks the rows.
  EXPECT_TRUE(
      t.shell.copiedTables[0].tabText.startsWith(QStringLiteral("階級(cm) 以上 ～ 未満\t階級値\t1組 度数(人)\t")));
  t.program.cumulativeTable.close.click();
  EXPECT_FALSE(t.program.cumulativeTable.loaded);

  const auto& table1 = t.program.mainWindow.tableMenu.items;
  const auto& graph = t.program.mainWindow.graphMenu.items;
  EXPECT_EQ(table1[1].caption, QStringLiteral("表をコピー"));
  EXPECT_EQ(table1[2].caption, QStringLiteral("表を画像で保存…"));
  EXPECT_EQ(graph[1].caption, QStringLiteral("グラフをコピー"));
  EXPECT_EQ(graph[2].caption, QStringLiteral("グラフを画像で保存…"));
  table1[1].click();
  graph[1].click();
  t.program.boxPlot.copy.click();
  ASSERT_EQ(t.shell.copiedPictures.size(), 3U);
  // The pictures are told apart by address, in the order of the clicks: table, graph, box plot.
  EXPECT_EQ(t.shell.copiedPictures[0], &t.tablePicture);
  EXPECT_EQ(t.shell.copiedPictures[1], &t.graphPicture);
  EXPECT_EQ(t.shell.copiedPictures[2], &t.boxPlotPicture);
  table1[2].click();
  graph[2].click();
  t.program.boxPlot.save.click();
  ASSERT_EQ(t.shell.savedPictures.size(), 3U);
  // Saving follows the same order, and each picture proposes a file name of its own.
  EXPECT_EQ(t.shell.savedPictures[0].picture, &t.tablePicture);
  EXPECT_EQ(t.shell.savedPictures[0].proposedName, QStringLiteral("度数分布表.png"));
  EXPECT_EQ(t.shell.savedPictures[1].proposedName, QStringLiteral("グラフ.png"));
  EXPECT_EQ(t.shell.savedPictures[2].picture, &t.boxPlotPicture);
  EXPECT_EQ(t.shell.savedPictures[2].proposedName, QStringLiteral("箱ひげ図.png"));
}

}  // namespace
}  // namespace tabulark
