// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"
#include "app/FollowingWindows.h"
#include "cumulative/CumulativeTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

using testing::TestProgram;

// What a picture shows: one text per call since its last Cls.
std::vector<std::string> shown(const RecordingSurface& s) {
  // Each call becomes one line of text, so two pictures compare with EXPECT_EQ and a failure
  // prints the calls that differ. Fill style and fill colour are not in the line; litBoxes() looks
  // at those. The drawn text is put in last, because arg() would otherwise take a "%" and digit
  // inside it for a place to fill.
  std::vector<std::string> calls;
  for (const DrawCall& c : s.callsSinceCls())
    calls.push_back(QStringLiteral("%1 %2,%3 %4,%5 %6 %7")
                        .arg(static_cast<int>(c.kind))
                        .arg(c.x1)
                        .arg(c.y1)
                        .arg(c.x2)
                        .arg(c.y2)
                        .arg(c.color)
                        .arg(c.text)
                        .toStdString());
  return calls;
}

// Both data sets loaded by their buttons, a polygon drawn and both representative-value
// windows open.
struct Loaded : TestProgram {
  // The order matters: the files must exist before the load buttons read them, and the classes
  // must be set before the graph is made from them. The statistics windows come last because the
  // graph button closes them. The classes are 140 to 145 up to 160 to 165; data set 1 has 0, 1, 2,
  // 1, 1 values in them and data set 2 has 0, 1, 0, 1, 1.
  Loaded() {
    writeDataLines(1, {u"身長(cm) 1組(人)"_s, u"150"_s, u"152"_s, u"161"_s, u"158"_s, u"149"_s});
    writeDataLines(2, {u"身長(cm) 2組(人)"_s, u"155"_s, u"147"_s, u"163"_s});
    mainWindow().loadButton1.click();
    mainWindow().loadButton2.click();
    setClasses("140", "5");
    mainWindow().graphButton.click();
    mainWindow().statsButton1.click();
    mainWindow().statsButton2.click();
  }
  // Fills in the two boxes as typed text, without making a table; that takes a click on the table
  // or graph button afterwards.
  void setClasses(const char* start, const char* width) {
    mainWindow().startBox.text = QString::fromLatin1(start);
    mainWindow().widthBox.text = QString::fromLatin1(width);
  }
};

// Both buttons make a new table, which closes the statistics windows even when the input is
// refused or gives no class. What happens to the graph depends on the button and on the outcome,
// so the cases pair the two buttons with the same three inputs.
TEST(Clicks, WhatFollowsATable) {
  // Kept is the picture from before the click, EmptyFrame that of a program where nothing was
  // clicked, and Drawn differs from both.
  enum class Graph { Kept, EmptyFrame, Drawn };
  const struct {
    const char* name;
    bool graphButton;  // The graph button, else the table button
    const char* start;
    const char* width;
    // A refusal shows one message. A start of 200 lies above the largest value, 163, and gives a
    // table without classes but no message, so `refused` and `classes` are separate.
    bool refused;
    bool classes;
    Graph graph;
  } cases[] = {
      {"TableButton", false, "145", "10", false, true, Graph::Kept},
      {"TableButton refused", false, "140", "0", true, false, Graph::EmptyFrame},
      {"TableButton, first value above the largest", false, "200", "5", false, false, Graph::Kept},
      {"GraphButton", true, "145", "10", false, true, Graph::Drawn},
      {"GraphButton refused", true, "140", "0", true, false, Graph::EmptyFrame},
      {"GraphButton, first value above the largest", true, "200", "5", false, false, Graph::EmptyFrame},
  };
  // The temporary program is gone after this line; shown() returns strings of its own, so the
  // result stays valid.
  const std::vector<std::string> emptyFrame = shown(TestProgram().graphPicture);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh program for each case, so that no case sees the windows or pictures left by another.
    Loaded t;
    // Without both windows open and a real graph drawn beforehand, the checks below for closed
    // windows and an emptied graph would pass without testing anything.
    ASSERT_EQ(t.state().openStatsWindows, OpenStatsWindows::Both);
    const std::vector<std::string> graphBefore = shown(t.graphPicture);
    ASSERT_NE(graphBefore, emptyFrame);
    t.setClasses(c.start, c.width);
    (c.graphButton ? t.mainWindow().graphButton : t.mainWindow().tableButton).click();

    EXPECT_EQ(t.shell.messages.size(), c.refused ? 1U : 0U);
    // The models and the state must agree: both windows unloaded and the state at Neither.
    EXPECT_FALSE(t.program.statsWindow1.loaded);
    EXPECT_FALSE(t.program.statsWindow2.loaded);
    EXPECT_EQ(t.state().openStatsWindows, OpenStatsWindows::Neither);
    const std::vector<std::string> graph = shown(t.graphPicture);
    switch (c.graph) {
      case Graph::Kept: EXPECT_EQ(graph, graphBefore); break;
      case Graph::EmptyFrame: EXPECT_EQ(graph, emptyFrame); break;
      case Graph::Drawn:
        // With 145 and 10 the values 147 to 163 fall into 145 to 155 and 155 to 165 in place of
        // five classes, so a redrawn graph cannot equal the old one.
        EXPECT_NE(graph, graphBefore);
        EXPECT_NE(graph, emptyFrame);
        break;
    }
    // The cumulative table takes the new table; its menu item needs classes.
    ASSERT_NE(t.program.cumulativeTable.madeFrom, nullptr);
    // Holds for a refused table too: the cumulative table then has the same class count as the
    // state, and its menu item is disabled below.
    EXPECT_EQ(t.program.cumulativeTable.madeFrom->classCount, t.state().classCount);
    EXPECT_EQ(t.state().classCount >= 1, c.classes);
    EXPECT_EQ(t.program.mainWindow.tableMenu.items[0].enabled, c.classes);
  }
}

// Every click tells the windows once, after its last step, even when a step clicks another
// control; a click that runs nothing tells nothing.
TEST(Clicks, EveryClickIsDoneOnceAfterItsSteps) {
  // `before` prepares the case and may be empty, `click` is the one action under test, and `done`
  // is how often clickDone has to run for it.
  const struct {
    const char* name;
    std::function<void(Loaded&)> before;
    std::function<void(Loaded&)> click;
    // Asked from inside clickDone, so it sees the models at that moment. A call that came before
    // the last step would find them unfinished and record false.
    std::function<bool(Loaded&)> stepsDone;
    int done;
  } cases[] = {
      {"LoadButton1 ticks DataSet1Check on the way",
       [](Loaded& t) {
         // Unticked first, so that the load has a check to tick on its way. The open box-plot
         // table then needs 3 columns, the headings and one for each data set; with one data set
         // unticked it has 2, as the next case expects.
         t.mainWindow().dataSetChecks[0].setValue(0);
         t.program.mainWindow.graphMenu.items[0].click();
       },
       [](Loaded& t) { t.mainWindow().loadButton1.click(); },
       [](Loaded& t) { return t.mainWindow().dataSetChecks[0].ticked() && t.program.boxPlot.columns.size() == 3; }, 1},
      {"DataSet2Check unticked", [](Loaded& t) { t.program.mainWindow.graphMenu.items[0].click(); },
       [](Loaded& t) { t.mainWindow().dataSetChecks[1].setValue(0); },
       [](Loaded& t) { return t.program.boxPlot.columns.size() == 2; }, 1},
      {"RelativeCheck selects PolygonOption on the way", [](Loaded& t) { t.mainWindow().graphKind.select(0); },
       [](Loaded& t) { t.mainWindow().relativeCheck.setValue(1); },
       [](Loaded& t) { return t.mainWindow().graphKind.selected == 1 && !t.mainWindow().graphKind.enabled[0]; }, 1},
      {"HistogramOption",
       {},
       [](Loaded& t) { t.mainWindow().graphKind.select(0); },
       [](Loaded& t) { return t.mainWindow().graphButton.caption == QStringLiteral("【ヒストグラム】作成"); },
       1},
      {"TableButton",
       {},
       [](Loaded& t) { t.mainWindow().tableButton.click(); },
       [](Loaded& t) {
         return t.state().openStatsWindows == OpenStatsWindows::Neither &&
                t.program.mainWindow.tableMenu.items[0].enabled;
       },
       1},
      // It closes both representative-value windows on the way: the windows follow once, at the end.
      {"GraphButton with both representative-value windows open",
       {},
       [](Loaded& t) { t.mainWindow().graphButton.click(); },
       [](Loaded& t) { return !t.program.statsWindow1.loaded && !t.program.statsWindow2.loaded; },
       1},
      {"the main window's title-bar box",
       {},
       [](Loaded& t) { t.mainWindow().titleBarBox.click(); },
       [](Loaded& t) { return t.mainWindow().closed && t.shell.endProgramCalls == 0; },
       1},
      {"StatsWindow1's title-bar box leaves the state",
       {},
       [](Loaded& t) { t.program.statsWindow1.titleBarBox.click(); },
       [](Loaded& t) { return !t.program.statsWindow1.loaded && t.state().openStatsWindows == OpenStatsWindows::Both; },
       1},
      {"an editor's title-bar box asks about unsaved text, and a cancel keeps it",
       [](Loaded& t) {
         // The case needs the program's own editor, so the shell is told that there is no text
         // application before the edit button is clicked.
         t.shell.hasTextApplication = false;
         t.mainWindow().editButton1.click();
         t.program.dataEditor1.typing.edit(u"身長(cm) 1組(人)\n150"_s);
         // The answer is queued before the question comes up. Choice 2 is the cancel, after which
         // the editor must still be loaded.
         t.shell.choiceAnswers.push_back(2);
       },
       [](Loaded& t) { t.program.dataEditor1.titleBarBox.click(); },
       [](Loaded& t) { return t.program.dataEditor1.loaded && t.shell.choices.size() == 1; }, 1},
      {"typing in an editor",
       [](Loaded& t) {
         t.shell.hasTextApplication = false;
         t.mainWindow().editButton1.click();
       },
       [](Loaded& t) { t.program.dataEditor1.typing.edit(u"身長(cm) 1組(人)\n150"_s); },
       [](Loaded& t) {
         return t.program.dataEditor1.text == u"身長(cm) 1組(人)\n150"_s && t.program.dataEditor1.modified();
       },
       1},
      {"an editor's status, a moment after the typing",
       [](Loaded& t) {
         t.shell.hasTextApplication = false;
         t.mainWindow().editButton2.click();
         t.program.dataEditor2.typing.edit(u"身長(cm) 2組(人)\n150\n152"_s);
         // Emptied so that the text found afterwards can come only from checkStatus. Two numbers
         // were typed, 150 and 152, hence 2 values found and 2 to be loaded.
         t.program.dataEditor2.status.clear();
       },
       [](Loaded& t) { t.program.dataEditor2.checkStatus.click(); },
       [](Loaded& t) { return t.program.dataEditor2.status.contains(u"数値は 2 個、読み込むのは 2 個です。"_s); }, 1},
      {"Ctrl+C in the cumulative table", [](Loaded& t) { t.program.mainWindow.tableMenu.items[0].click(); },
       [](Loaded& t) {
         // The numbers are first row, last row, first column, last column: rows 0 and 1 of column
         // 2. No value lies below 145 and one lies below 150, which gives the copied "0" and "1".
         t.program.cumulativeTable.copyKey.press({0, 1, 2, 2});
       },
       [](Loaded& t) { return t.shell.copiedTables.size() == 1 && t.shell.copiedTables[0].tabText == u"0\r\n1\r\n"_s; },
       1},
      {"Ctrl+C in the box plots' table", [](Loaded& t) { t.program.mainWindow.graphMenu.items[0].click(); },
       [](Loaded& t) {
         // Row 0, columns 0 to 2: the heading and the smallest value of each data set, 149 and
         // 147.
         t.program.boxPlot.copyKey.press({0, 0, 0, 2});
       },
       [](Loaded& t) {
         return t.shell.copiedTables.size() == 1 && t.shell.copiedTables[0].tabText == u"最小値\t149\t147\r\n"_s;
       },
       1},
      {"the table's menu: copy",
       {},
       [](Loaded& t) { t.program.mainWindow.tableMenu.items[1].click(); },
       [](Loaded& t) { return t.shell.copiedPictures == std::vector<const Surface*>{&t.tablePicture}; },
       1},
      {"the box plots' menu: save",
       {},
       [](Loaded& t) { t.program.boxPlot.menu.items[1].click(); },
       [](Loaded& t) {
         return t.shell.savedPictures.size() == 1 && t.shell.savedPictures[0].picture == &t.boxPlotPicture;
       },
       1},
      {"the box plots' close button",
       [](Loaded& t) {
         t.program.mainWindow.graphMenu.items[0].click();
         ASSERT_TRUE(t.program.boxPlot.loaded);
       },
       [](Loaded& t) { t.program.boxPlot.close.click(); }, [](Loaded& t) { return !t.program.boxPlot.loaded; }, 1},
      {"StatsWindow1's close button shows StatsWindow2 alone",
       {},
       [](Loaded& t) { t.program.statsWindow1.close.click(); },
       [](Loaded& t) {
         // The close button moves the state on to DataSet2, whereas the title-bar box in the case
         // further up leaves it at Both.
         return !t.program.statsWindow1.loaded && t.state().openStatsWindows == OpenStatsWindows::DataSet2;
       },
       1},
      {"the print sheet's close button",
       [](Loaded& t) {
         // Queued before the click on the print button, so that the answer is there by the time
         // the shell is asked.
         t.shell.answers.push_back(QStringLiteral("A"));
         t.mainWindow().printButton.click();
         ASSERT_TRUE(t.program.printSheet.loaded);
       },
       [](Loaded& t) { t.program.printSheet.close.click(); }, [](Loaded& t) { return !t.program.printSheet.loaded; },
       1},
      {"the hint window's close button",
       [](Loaded& t) {
         t.mainWindow().hintButton.click();
         ASSERT_TRUE(t.program.hintWindow.loaded);
       },
       [](Loaded& t) { t.program.hintWindow.close.click(); }, [](Loaded& t) { return !t.program.hintWindow.loaded; },
       1},
      {"StatsButton1 disabled", [](Loaded& t) { t.mainWindow().statsButton1.enabled = false; },
       [](Loaded& t) { t.mainWindow().statsButton1.click(); }, [](Loaded&) { return true; }, 0},
      {"RelativeCheck set to its value",
       {},
       [](Loaded& t) { t.mainWindow().relativeCheck.setValue(0); },
       [](Loaded&) { return true; },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Loaded t;
    // Runs before clickDone is set, so the clicks that prepare a case are not counted. An empty
    // std::function must not be called, hence the test.
    if (c.before) c.before(t);
    std::vector<bool> done;
    // The lambda holds references to `done`, `c` and `t`, so it must not be called after this pass
    // of the loop.
    t.program.clickDone = [&] { done.push_back(c.stepsDone(t)); };
    c.click(t);
    // One comparison checks both the number of calls and their moment: a second call gives {true,
    // true}, an early one {false}, and a click that runs nothing must leave the list empty.
    EXPECT_EQ(done, std::vector<bool>(static_cast<std::size_t>(c.done), true));
  }
}

// The graph's and the box plots' menus play what there is to hear, and say so where there is
// nothing yet.
TEST(Clicks, ListeningPlaysTheGraphOrSaysThereIsNone) {
  TestProgram empty;
  // Item 3 of the graph's menu and item 2 of the box plots' menu are the listening ones. With
  // nothing loaded, both show a message and play no sound.
  empty.mainWindow().graphMenu.items[3].click();
  empty.program.boxPlot.menu.items[2].click();
  EXPECT_TRUE(empty.shell.played.empty());
  // Asserted, because the lines below index into the list; the order of the messages is that of
  // the clicks.
  ASSERT_EQ(empty.shell.messages.size(), 2U);
  EXPECT_EQ(empty.shell.messages[0].prompt, u"グラフがまだありません。"_s);
  EXPECT_EQ(empty.shell.messages[1].prompt, u"箱ひげ図がまだありません。"_s);

  Loaded t;
  EXPECT_TRUE(t.mainWindow().graphMenu.items[3].enabled);
  t.mainWindow().graphMenu.items[3].click();
  // The box-plot window is not open here: its menu model plays from the loaded data all the same.
  t.program.boxPlot.menu.items[2].click();
  EXPECT_TRUE(t.shell.messages.empty());
  ASSERT_EQ(t.shell.played.size(), 2U);
  EXPECT_FALSE(t.shell.played[0].samples.empty());
  EXPECT_FALSE(t.shell.played[1].samples.empty());
}

using Boxes = std::vector<std::vector<float>>;

// The boxes drawn in the pale cyan that lights the chosen class: (x1, y1, x2, y2) each.
Boxes litBoxes(const RecordingSurface& s) {
  // A box counts as lit when it is filled solid and both its fill and its outline have the
  // highlight colour; other boxes in the picture are left out. The order is that of the drawing.
  Boxes boxes;
  for (const DrawCall& c : s.callsSinceCls())
    if (c.kind == DrawCall::Kind::Box && c.fillStyle == FillStyle::Solid && c.fillColor == colors::lightGrey &&
        c.color == colors::lightGrey)
      boxes.push_back({c.x1, c.y1, c.x2, c.y2});
  return boxes;
}

// The table of Loaded: classes from 140, 5 wide, 5 of them (the largest value is 163), rows
// floor(505 / 5) = 101 pixels high from y = 75. The graph: slots floor(435 / 7) = 62 wide from
// x = 50, the first one empty.
Boxes tableRowBox(float i) { return {{10, 76 + 101 * i, 320, 75 + 101 * (i + 1) - 1}}; }
// Class i stands in slot i + 1 because slot 0 is empty. Class 2 starts at 50 + 62 * 3 = 236 and
// ends at 50 + 62 * 4 = 298; y runs from the bottom, 579, to the top, 10.
Boxes graphSlotBox(float i) { return {{50 + 62 * (i + 1), 579, 50 + 62 * (i + 2), 10}}; }

// The choice is one state of the program: wherever it is made, the table, the graph and the
// cumulative table must show the same class.
TEST(Clicks, AClassChosenInOneViewIsLitInEveryView) {
  const struct {
    const char* name;
    std::function<void(Loaded&)> choose;
    // The index of the class, from 0. The table's row 0 is its heading, so row 2 is class 1; the
    // graph takes the class as its column, and the rows of the cumulative table begin with class
    // 0.
    int lit;
  } cases[] = {
      {"a row of the table", [](Loaded& t) { t.mainWindow().tableMenu.choice.choose(2, 1); }, 1},
      {"a bar of the graph", [](Loaded& t) { t.mainWindow().graphMenu.choice.choose(0, 3); }, 3},
      {"a row of the cumulative table", [](Loaded& t) { t.program.cumulativeTable.rowChoice.choose(4, 2); }, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Loaded t;
    t.mainWindow().tableMenu.items[0].click();  // the cumulative table's window
    ASSERT_TRUE(t.program.cumulativeTable.loaded);
    c.choose(t);
    ASSERT_TRUE(t.state().classChosen);
    // The state keeps where the class starts, not its index: class 3, chosen on the graph, gives
    // 140 + 5 * 3 = 155.
    EXPECT_EQ(t.state().chosenClassStart, 140 + 5 * c.lit);
    // Comparing whole lists also makes sure that no second row or bar is lit.
    EXPECT_EQ(litBoxes(t.tablePicture), tableRowBox(static_cast<float>(c.lit)));
    EXPECT_EQ(litBoxes(t.graphPicture), graphSlotBox(static_cast<float>(c.lit)));
    EXPECT_EQ(chosenCumulativeRow(t.program), c.lit);
  }
}

TEST(Clicks, WithNoClassChosenThePicturesAreThoseOfToday) {
  // The yardstick for all cases: the same data, table and graph, with no class chosen at any time.
  Loaded never;
  const struct {
    const char* name;
    // Besides clear(), choosing a row that is no class clears the choice. With 5 classes the table
    // has its heading in row 0, the classes in rows 1 to 5 and the total in row 6; in the
    // cumulative table, which counts from the first class, the total is row 5.
    std::function<void(Loaded&)> clear;
  } cases[] = {
      {"Escape in a picture", [](Loaded& t) { t.mainWindow().graphMenu.choice.clear(); }},
      {"the table's heading", [](Loaded& t) { t.mainWindow().tableMenu.choice.choose(0, 1); }},
      {"the table's total", [](Loaded& t) { t.mainWindow().tableMenu.choice.choose(6, 0); }},
      {"the cumulative table's total", [](Loaded& t) { t.program.cumulativeTable.rowChoice.choose(5, 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Loaded t;
    t.mainWindow().tableMenu.items[0].click();
    t.mainWindow().graphMenu.choice.choose(0, 2);
    // Makes sure that something was lit, or clearing would have nothing to show.
    ASSERT_FALSE(litBoxes(t.tablePicture).empty());
    c.clear(t);
    EXPECT_FALSE(t.state().classChosen);
    // The whole pictures are compared, not just the lit boxes, so a leftover or missing line would
    // be found as well.
    EXPECT_EQ(shown(t.tablePicture), shown(never.tablePicture));
    EXPECT_EQ(shown(t.graphPicture), shown(never.graphPicture));
    // -1 stands for no chosen row.
    EXPECT_EQ(chosenCumulativeRow(t.program), -1);
  }
}

// A class is kept by its limits, not by its place in the table. 150 to 155 is class 2 when the
// classes start at 140, class 3 from 135 and class 1 from 145. Starting at 140 in tens there is
// 150 to 160, which has the same start but another end, so the choice is dropped.
TEST(Clicks, ANewTableKeepsTheChosenClassOnlyWhereItHasIt) {
  const struct {
    const char* start;
    const char* width;
    int lit;  // the index of the class 150 to 155 in the new table, -1: none
  } cases[] = {
      {"140", "5", 2},   {"135", "5", 3},
      {"145", "5", 1},   {"142", "5", -1},  // 147 to 152, 152 to 157: no class 150 to 155
      {"140", "10", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " " + c.width);
    Loaded t;
    // Row 3 of the table is class 2, 150 to 155, because row 0 is the heading.
    t.mainWindow().tableMenu.choice.choose(3, 1);
    ASSERT_EQ(litBoxes(t.tablePicture), tableRowBox(2));
    t.setClasses(c.start, c.width);
    t.mainWindow().graphButton.click();
    EXPECT_EQ(t.state().classChosen, c.lit >= 0);
    // The row height changes with the number of classes, so tableRowBox() with its fixed 101 does
    // not fit here. Six classes from 135 give floor(505 / 6) = 84, and class 3 is then lit from y
    // = 76 + 252 = 328 to 75 + 336 - 1 = 410.
    const double h = std::floor(505 / t.state().classCount);
    const auto row = [h](int i) {
      return Boxes{{10, static_cast<float>(76 + h * i), 320, static_cast<float>(75 + h * (i + 1) - 1)}};
    };
    EXPECT_EQ(litBoxes(t.tablePicture), c.lit >= 0 ? row(c.lit) : Boxes{});
    // Counted only, because graphSlotBox() holds for the five classes of Loaded and not for other
    // tables.
    EXPECT_EQ(litBoxes(t.graphPicture).size(), c.lit >= 0 ? 1U : 0U);
  }
}

TEST(Clicks, ALoadClearsTheChosenClass) {
  Loaded t;
  // Taken before the choice, so that the pictures after the load can be compared with unlit ones.
  const std::vector<std::string> table = shown(t.tablePicture);
  const std::vector<std::string> graph = shown(t.graphPicture);
  t.mainWindow().graphMenu.choice.choose(0, 1);
  ASSERT_TRUE(t.state().classChosen);
  // The same file is loaded again: the load itself clears the choice, even though the values have
  // not changed.
  t.mainWindow().loadButton2.click();
  EXPECT_FALSE(t.state().classChosen);
  // The table and graph on show, from before the load, are no longer lit.
  EXPECT_EQ(shown(t.tablePicture), table);
  // Equal to the picture from before the choice, which also shows that the load did not draw a new
  // graph.
  EXPECT_EQ(shown(t.graphPicture), graph);
}

// The box-plot window has two pictures that light the class differently: the plot as one band over
// the class's stretch of the scale, the quartile figure as one box for each value in the class.
// The band runs from 130 + 22 * 5 = 240 to 130 + 22 * 10 = 350.
TEST(Clicks, TheBoxPlotWindowLightsTheChosenClass) {
  Loaded t;
  t.mainWindow().graphMenu.items[0].click();  // the box plots' window
  ASSERT_TRUE(t.program.boxPlot.loaded);
  t.mainWindow().graphMenu.choice.choose(0, 2);  // 150 to 155
  // Values 147 to 163 make a scale of 145 to 165 in steps of 5: x = 130 + 22 (v - 145).
  EXPECT_EQ(litBoxes(t.boxPlotPicture), (Boxes{{240, 20, 350, 189}}));
  // 150 and 152 of data set 1; none of data set 2 (155 is in the next class).
  EXPECT_EQ(litBoxes(t.quartileFigure).size(), 2U);
  // Cleared through the main window's graph, yet both pictures of the other window must lose their
  // light too.
  t.mainWindow().graphMenu.choice.clear();
  EXPECT_TRUE(litBoxes(t.boxPlotPicture).empty());
  EXPECT_TRUE(litBoxes(t.quartileFigure).empty());
}

// Every explanation a pupil can hover or a screen reader reads in the views that light a class:
// the table, the graph, the cumulative table, the box plots over their histograms, the dot plot.
std::vector<std::string> explanationsOf(Loaded& t) {
  // Puts the words of all views into one list in a fixed order, so that two programs can be
  // compared at once. This needs the same views open in both, or the lists differ in length.
  std::vector<std::string> all;
  for (const ExplainedPicture* p : {&t.mainWindow().tableCells, &t.mainWindow().graphClasses,
                                    &t.program.boxPlot.pictureCells, &t.program.dotPlot.dots})
    for (const ExplainedCell& c : p->cells) all.push_back(c.explanation.toStdString());
  // The cumulative table keeps its explanations as one list per column, unlike the pictures with
  // their flat list of cells.
  for (const QStringList& column : t.program.cumulativeTable.explanations)
    for (const QString& e : column) all.push_back(e.toStdString());
  return all;
}

// Loaded with every view of a class open: the cumulative table, the box plots over their
// histograms and the dot plot.
void openEveryView(Loaded& t) {
  // The box-plot window is opened before its histograms are switched on; the tests need them for
  // the cells of the bars.
  t.mainWindow().tableMenu.items[0].click();
  t.mainWindow().graphMenu.items[0].click();
  t.program.boxPlot.histogram.setValue(1);
  t.mainWindow().graphMenu.items[kDotPlotItem].click();
}

const std::string kChosen = "（選んでいる階級）";

// The mark has to stand at the very end; the words elsewhere in the explanation do not count.
bool saysChosen(const QString& explanation) { return explanation.endsWith(QString::fromStdString(kChosen)); }

// The class 150 to 155 (1組 150 and 152, 2組 none) chosen on the graph: each view's cells of that
// class end by saying so, and no other cell does.
TEST(Clicks, EveryViewSaysWhichClassIsChosen) {
  Loaded t;
  openEveryView(t);
  ASSERT_TRUE(t.program.boxPlot.loaded && t.program.dotPlot.loaded && t.program.cumulativeTable.loaded);
  // Column 2 of the graph is class 2: 140 + 5 * 2 = 150 up to 155.
  t.mainWindow().graphMenu.choice.choose(0, 2);
  ASSERT_TRUE(t.state().classChosen);

  const ExplainedPicture& table = t.mainWindow().tableCells;
  // cellAt() takes the row first. Row 3 is the chosen class below the heading, and column 0
  // describes the class itself.
  EXPECT_EQ(table.cellAt(3, 0)->explanation.toStdString(),
            "150 以上 155 未満（150 ≦ x ＜ 155）　階級値 152.5" + kChosen);
  // The mark comes after the other remarks: this class is also the modal class of 1組, with 2
  // values against at most 1 in the others.
  EXPECT_EQ(t.mainWindow().graphClasses.cellAt(0, 2)->explanation.toStdString(),
            "150 以上 155 未満：1組 2 人、2組 0 人（1組の最頻値の階級）" + kChosen);
  const std::vector<QStringList>& cumulative = t.program.cumulativeTable.explanations;
  ASSERT_FALSE(cumulative.empty());
  // Here the column comes first and the row second, and row 2 is the chosen class because the rows
  // begin with the first class.
  EXPECT_EQ(cumulative[0][2].toStdString(), "150 以上 155 未満（150 ≦ x ＜ 155）　階級値 152.5" + kChosen);
  const ExplainedPicture& bars = t.program.boxPlot.pictureCells;
  EXPECT_EQ(bars.cellAt(0, 2)->explanation.toStdString(), "1組：150 以上 155 未満の階級の度数 2" + kChosen);
  // 2組 has no value in the class, since 155 belongs to the next one, yet its empty bar has a cell
  // that carries the mark.
  EXPECT_EQ(bars.cellAt(1, 2)->explanation.toStdString(), "2組：150 以上 155 未満の階級の度数 0" + kChosen);
  // The dot plot: 1組 149, 150, 152, 158, 161 from the left, 2組 147, 155, 163.
  const ExplainedPicture& dots = t.program.dotPlot.dots;
  // The row is the data set and the column the place of the value in rising order, not in the
  // file: 149 is column 0, so 150 and 152 are columns 1 and 2.
  EXPECT_EQ(dots.cellAt(0, 1)->explanation.toStdString(), "1組の値 150：150 以上 155 未満の階級（度数 2）" + kChosen);
  EXPECT_EQ(dots.cellAt(0, 2)->explanation.toStdString(), "1組の値 152：150 以上 155 未満の階級（度数 2）" + kChosen);

  // Which cells say it: in the table and the cumulative table every cell of the row, in the
  // graph the class, in the box plots each data set's bar, in the dot plot the two dots.
  const auto sayingCells = [](const ExplainedPicture& p) {
    // Pairs of row and column in the order of the picture's cells; the lists expected below keep
    // to that order.
    std::vector<std::pair<int, int>> found;
    for (const ExplainedCell& c : p.cells)
      if (saysChosen(c.explanation)) found.emplace_back(c.row, c.column);
    return found;
  };
  using Cells = std::vector<std::pair<int, int>>;
  EXPECT_EQ(sayingCells(table), (Cells{{3, 0}, {3, 1}, {3, 2}}));
  EXPECT_EQ(sayingCells(t.mainWindow().graphClasses), (Cells{{0, 2}}));
  EXPECT_EQ(sayingCells(bars), (Cells{{0, 2}, {1, 2}}));
  // Row 0 alone: 2組 has no dot in this class, so none of its dots may say it.
  EXPECT_EQ(sayingCells(dots), (Cells{{0, 1}, {0, 2}}));
  // Goes through all cells, so a mark in a wrong row is found too. A cell without an explanation
  // has nothing to say, even in row 2, and is expected to stay empty.
  for (std::size_t c = 0; c < cumulative.size(); ++c)
    for (int r = 0; r < cumulative[c].size(); ++r)
      EXPECT_EQ(saysChosen(cumulative[c][r]), r == 2 && !cumulative[c][r].isEmpty()) << c << "," << r;

  // Cleared, every view's words are those of a program where no class was ever chosen.
  Loaded never;
  // The same views have to be open here, otherwise the lists would differ for that reason alone.
  openEveryView(never);
  t.mainWindow().graphMenu.choice.clear();
  EXPECT_EQ(explanationsOf(t), explanationsOf(never));
}

}  // namespace
}  // namespace tabulark
