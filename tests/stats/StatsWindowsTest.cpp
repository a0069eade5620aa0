// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"
#include "stats/StatsHandlers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tabulark {
namespace {

using testing::TestProgram;

// Records which windows the program brings to the front, in the order the main window raises
// them once the click is done: the other windows in their order, the main window last.
struct FrontLog {
  // The counts taken here are the baseline, so raises made before the log is built, such as those
  // of reach, are not reported. Build it after the starting state and before the action under
  // test.
  explicit FrontLog(Program& p) : program(p) { last = counts(); }
  // Works from counters, not from events. A window whose count changed is named once however often
  // it was raised, and the names follow the array, not the moment of raising. Counts going from
  // {1, 0, 0} to {2, 1, 0} add "stats1" and then "stats2".
  void record() {
    const std::array<int, 3> now = counts();
    const char* names[] = {"stats1", "stats2", "main"};
    for (std::size_t i = 0; i < now.size(); ++i)
      if (now[i] != last[i]) raised.emplace_back(names[i]);
    // Moving the baseline lets a second call add only what was raised since the first; the earlier
    // names stay in the list.
    last = now;
  }
  // The order must match the names array in record, which pairs the two by index.
  std::array<int, 3> counts() const {
    return {program.statsWindow1.raiseCount, program.statsWindow2.raiseCount, program.mainWindow.raiseCount};
  }

  // Held by reference, so the program must outlive the log.
  Program& program;
  std::array<int, 3> last{};
  std::vector<std::string> raised;
};

// The stats buttons, the close buttons of the two windows and a table.
enum class Action { Open1, Open2, Close1, Close2, Table };

// Calls the handlers directly. Table runs only the closing of the windows that goes with a table;
// no table is made.
void run(Program& p, Action a) {
  switch (a) {
    case Action::Open1: openStatsWindow(p, 1); break;
    case Action::Open2: openStatsWindow(p, 2); break;
    case Action::Close1: closeStatsWindow(p, 1); break;
    case Action::Close2: closeStatsWindow(p, 2); break;
    case Action::Table: closeStatsWindowsForTable(p); break;
  }
}

// Reaches a state by the program's own buttons.
void reach(Program& p, OpenStatsWindows state) {
  // Expects a program with neither window open. For Both, window 1 opens first and window 2
  // second; for Neither, nothing is called.
  if (state == OpenStatsWindows::DataSet1 || state == OpenStatsWindows::Both) openStatsWindow(p, 1);
  if (state == OpenStatsWindows::DataSet2 || state == OpenStatsWindows::Both) openStatsWindow(p, 2);
  // ASSERT_EQ returns from the function it stands in, which therefore has to return void.
  ASSERT_EQ(p.state.openStatsWindows, state);
}

struct TransitionCase {
  const char* name;
  OpenStatsWindows from;
  Action action;
  OpenStatsWindows to;
  // Compared with the window's loaded flag, apart from the state, because the two can differ after
  // a title-bar close.
  bool stats1Open;
  bool stats2Open;
  std::vector<std::string> raised;  // windows brought to the front, in the order they come up
};

// GoogleTest finds this by the type's namespace and prints the row's name in a failure instead of
// its raw bytes.
void PrintTo(const TransitionCase& c, std::ostream* os) { *os << c.name; }

class StatsWindowTransitions : public ::testing::TestWithParam<TransitionCase> {};

// Each row gets its own program, so no window or count carries over from another row.
TEST_P(StatsWindowTransitions, FollowTheTable) {
  const TransitionCase& c = GetParam();
  TestProgram t;
  reach(t.program, c.from);
  FrontLog log(t.program);
  run(t.program, c.action);
  log.record();
  EXPECT_EQ(t.state().openStatsWindows, c.to);
  EXPECT_EQ(t.program.statsWindow1.loaded, c.stats1Open);
  EXPECT_EQ(t.program.statsWindow2.loaded, c.stats2Open);
  EXPECT_EQ(log.raised, c.raised);
}

constexpr OpenStatsWindows Neither = OpenStatsWindows::Neither, Set1 = OpenStatsWindows::DataSet1,
                           Set2 = OpenStatsWindows::DataSet2, Both = OpenStatsWindows::Both;

// Every state meets every action except the closing of a window that the state does not have open,
// which leaves 16 rows. Opening the second window raises both, while pressing a button in state
// Both raises that one window alone. The names become test names, so they must be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, StatsWindowTransitions,
    ::testing::Values(TransitionCase{"FromNeither_Open1", Neither, Action::Open1, Set1, true, false, {"stats1"}},
                      TransitionCase{"FromNeither_Open2", Neither, Action::Open2, Set2, false, true, {"stats2"}},
                      TransitionCase{"FromNeither_Table", Neither, Action::Table, Neither, false, false, {}},
                      TransitionCase{"FromSet1_Open1", Set1, Action::Open1, Set1, true, false, {"stats1"}},
                      TransitionCase{"FromSet1_Open2", Set1, Action::Open2, Both, true, true, {"stats1", "stats2"}},
                      TransitionCase{"FromSet1_Close1", Set1, Action::Close1, Neither, false, false, {"main"}},
                      TransitionCase{"FromSet1_Table", Set1, Action::Table, Neither, false, false, {}},
                      TransitionCase{"FromSet2_Open1", Set2, Action::Open1, Both, true, true, {"stats1", "stats2"}},
                      TransitionCase{"FromSet2_Open2", Set2, Action::Open2, Set2, false, true, {"stats2"}},
                      TransitionCase{"FromSet2_Close2", Set2, Action::Close2, Neither, false, false, {"main"}},
                      TransitionCase{"FromSet2_Table", Set2, Action::Table, Neither, false, false, {}},
                      TransitionCase{"FromBoth_Open1", Both, Action::Open1, Both, true, true, {"stats1"}},
                      TransitionCase{"FromBoth_Open2", Both, Action::Open2, Both, true, true, {"stats2"}},
                      TransitionCase{"FromBoth_Close1", Both, Action::Close1, Set2, false, true, {"stats2"}},
                      TransitionCase{"FromBoth_Close2", Both, Action::Close2, Set1, true, false, {"stats1"}},
                      TransitionCase{"FromBoth_Table", Both, Action::Table, Neither, false, false, {}}),
    [](const auto& row) { return std::string(row.param.name); });

// A fixture with both data sets filled as a load and a table would leave them.
class StatsWindowsTest : public ::testing::Test {
 protected:
  // The four statistics differ within each set and between the sets, so a value put in the wrong
  // label or read from the wrong set fails the comparison.
  StatsWindowsTest() {
    DataSet& d1 = t.dataSet(1);
    d1.seriesLabel = QStringLiteral("1組");
    d1.range = 27.0;
    d1.mean = 153.0;
    // Governs the mean alone: with 0 here the median still shows as 152.5.
    d1.decimals = 0;
    d1.median = 152.5;
    d1.mode = 154.0;
    DataSet& d2 = t.dataSet(2);
    d2.seriesLabel = QStringLiteral("2組");
    d2.range = 30.5;
    d2.mean = Number::singlePrecision(150.2);
    d2.decimals = 1;
    d2.median = 150.0;
    d2.mode = Number::singlePrecision(0.1);
  }
  TestProgram t;
};

TEST_F(StatsWindowsTest, LoadFillsEveryLabelOfTheDataSet) {
  openStatsWindow(t.program, 1);
  openStatsWindow(t.program, 2);
  EXPECT_EQ(t.program.statsWindow1.seriesLabel, QStringLiteral("1組"));
  // The labels stand in the order range, mean, median, mode; the other tests pick them by these
  // indexes.
  EXPECT_EQ(t.program.statsWindow1.values, (std::array<QString, 4>{QStringLiteral("27"), QStringLiteral("153"),
                                                                   QStringLiteral("152.5"), QStringLiteral("154")}));
  // Data set 2's mode is a single and shows with 7 digits, not as 0.100000001490116.
  EXPECT_EQ(t.program.statsWindow2.seriesLabel, QStringLiteral("2組"));
  // With one decimal in data set 2 the mean shows as 150.2, yet the median 150.0 shows as 150,
  // since it is not padded.
  EXPECT_EQ(t.program.statsWindow2.values, (std::array<QString, 4>{QStringLiteral("30.5"), QStringLiteral("150.2"),
                                                                   QStringLiteral("150"), QStringLiteral("0.1")}));
}

struct MeanCase {
  const char* name;
  int k;
  int decimals;
  // Given as a double for both windows; the test narrows it to single precision for data set 2.
  double mean;
  QString shown;
};

void PrintTo(const MeanCase& c, std::ostream* os) { *os << c.name; }

class StatsWindowMean : public ::testing::TestWithParam<MeanCase> {};

TEST_P(StatsWindowMean, IsShownByTheDecimalsOfTheData) {
  const MeanCase& c = GetParam();
  TestProgram t;
  DataSet& d = t.dataSet(c.k);
  d.mean = c.k == 2 ? Number::singlePrecision(c.mean) : Number(c.mean);
  d.decimals = c.decimals;
  openStatsWindow(t.program, c.k);
  EXPECT_EQ(t.program.statsWindow(c.k).values[1], c.shown);
}

// From 0 to 2 decimals the mean is padded to that many places, so 12.5 with 2 gives 12.50. From 3
// on no mean is written and the label keeps its starting text: a full-width space in window 1,
// nothing in window 2. A null QString compares equal to an empty one, so QString() fits that row.
INSTANTIATE_TEST_SUITE_P(
    Table, StatsWindowMean,
    ::testing::Values(MeanCase{"Mean153Decimals0", 1, 0, 153.0, QStringLiteral("153")},
                      MeanCase{"Mean153Decimals1", 1, 1, 153.0, QStringLiteral("153.0")},
                      MeanCase{"Mean153Decimals2", 1, 2, 153.0, QStringLiteral("153.00")},
                      MeanCase{"Decimals2PadsWithZeros", 1, 2, 12.5, QStringLiteral("12.50")},
                      MeanCase{"StatsWindow2Mean153Decimals1", 2, 1, 153.0, QStringLiteral("153.0")},
                      MeanCase{"StatsWindow2SingleMeanDecimals1", 2, 1, 150.2, QStringLiteral("150.2")},
                      MeanCase{"Decimals3KeepsFullWidthSpaceOnStatsWindow1", 1, 3, 12.345, QStringLiteral("\u3000")},
                      MeanCase{"Decimals3LeavesStatsWindow2Empty", 2, 3, 12.345, QString()},
                      MeanCase{"Decimals5KeepsFullWidthSpaceOnStatsWindow1", 1, 5, 1.23456, QStringLiteral("\u3000")}),
    [](const auto& row) { return std::string(row.param.name); });

// The value -9999 is shown as it stands. Single precision holds it exactly, so both windows give
// the same text.
TEST_F(StatsWindowsTest, NoSingleModeShowsMinus9999) {
  t.dataSet(1).mode = -9999.0;
  t.dataSet(2).mode = Number::singlePrecision(-9999.0);
  openStatsWindow(t.program, 1);
  openStatsWindow(t.program, 2);
  EXPECT_EQ(t.program.statsWindow1.values[3], QStringLiteral("-9999"));
  EXPECT_EQ(t.program.statsWindow2.values[3], QStringLiteral("-9999"));
}

// Labels are filled when a window loads, not when it is raised. Changes to the data set therefore
// stay unseen until the window has been closed and opened again.
TEST_F(StatsWindowsTest, OpenWindowKeepsTheValuesItOpenedWith) {
  openStatsWindow(t.program, 1);
  t.dataSet(1).mean = 160.0;
  t.dataSet(1).seriesLabel = QStringLiteral("3組");
  openStatsWindow(t.program, 1);  // comes to the front only
  openStatsWindow(t.program, 2);  // shows the window of data set 1 again on the way
  EXPECT_EQ(t.program.statsWindow1.values[1], QStringLiteral("153"));
  EXPECT_EQ(t.program.statsWindow1.seriesLabel, QStringLiteral("1組"));

  closeStatsWindowsForTable(t.program);
  openStatsWindow(t.program, 1);
  EXPECT_EQ(t.program.statsWindow1.values[1], QStringLiteral("160"));
  EXPECT_EQ(t.program.statsWindow1.seriesLabel, QStringLiteral("3組"));
}

// With 3 decimals the mean label is not written on opening. The first opening puts 153.0 there, so
// finding the full-width space afterwards proves that the old text did not survive the close.
TEST_F(StatsWindowsTest, ReopenedWindowStartsFromItsEmptyLabels) {
  t.dataSet(1).decimals = 1;
  openStatsWindow(t.program, 1);
  ASSERT_EQ(t.program.statsWindow1.values[1], QStringLiteral("153.0"));
  closeStatsWindow(t.program, 1);
  t.dataSet(1).decimals = 3;
  openStatsWindow(t.program, 1);
  EXPECT_EQ(t.program.statsWindow1.values[1], QStringLiteral("\u3000"));
}

TEST_F(StatsWindowsTest, TitleBarCloseLeavesTheStateAndTheOtherButtonReopens) {
  reach(t.program, OpenStatsWindows::Both);
  // What a title-bar close does: the window goes, the state stays.
  unloadWindow(t.program, t.program.statsWindow1);
  EXPECT_EQ(t.state().openStatsWindows, OpenStatsWindows::Both);
  // Changed while window 1 is gone, so the label tells a fresh load (151) from the old contents
  // (152.5).
  t.dataSet(1).median = 151.0;
  FrontLog log(t.program);
  // In state Both, closing window 2 moves to DataSet1 and raises window 1, which has to load again
  // because it was unloaded above.
  closeStatsWindow(t.program, 2);
  log.record();
  EXPECT_EQ(t.state().openStatsWindows, OpenStatsWindows::DataSet1);
  EXPECT_TRUE(t.program.statsWindow1.loaded);
  EXPECT_FALSE(t.program.statsWindow2.loaded);
  EXPECT_EQ(t.program.statsWindow1.values[2], QStringLiteral("151"));  // loaded afresh
  EXPECT_EQ(log.raised, (std::vector<std::string>{"stats1"}));
}

TEST_F(StatsWindowsTest, BothOpenThenStatsButton1AndATableClosesBoth) {
  reach(t.program, OpenStatsWindows::Both);
  FrontLog log(t.program);
  openStatsWindow(t.program, 1);
  log.record();
  // Button 1 must leave the state at Both, although only window 1 comes to the front; the table
  // below then has both windows to close.
  EXPECT_EQ(t.state().openStatsWindows, OpenStatsWindows::Both);
  EXPECT_EQ(log.raised, (std::vector<std::string>{"stats1"}));
  closeStatsWindowsForTable(t.program);
  EXPECT_EQ(t.state().openStatsWindows, OpenStatsWindows::Neither);
  EXPECT_FALSE(t.program.statsWindow1.loaded);
  EXPECT_FALSE(t.program.statsWindow2.loaded);
}

TEST_F(StatsWindowsTest, StatsWindow2ShowsAnEarlierTablesModeOfDataSet2) {
  // A table with data set 2 set its mode; a later table of data set 1 alone left it.
  t.dataSet(2).mode = Number::singlePrecision(148.5);
  // Enabled by hand, as no table is made in this test. The click goes through the main window's
  // button instead of calling the handler.
  t.mainWindow().statsButton2.enabled = true;
  t.mainWindow().statsButton2.click();
  EXPECT_EQ(t.state().openStatsWindows, OpenStatsWindows::DataSet2);
  EXPECT_EQ(t.program.statsWindow2.values[3], QStringLiteral("148.5"));
}

}  // namespace
}  // namespace tabulark
