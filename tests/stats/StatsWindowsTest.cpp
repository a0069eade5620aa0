#include "TestProgram.h"
#include "stats/StatsHandlers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tabulark {
namespace {

using testing::TestProgram;

// Records which window the program brings to the front, in order.
struct FrontLog {
  explicit FrontLog(Program& p) : program(p) {
    last = counts();
    program.windowsChanged = [this] {
      const std::array<int, 3> now = counts();
      const char* names[] = {"Form1", "Form2", "Form3"};
      for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i] != last[i]) raised.emplace_back(names[i]);
      last = now;
    };
  }
  std::array<int, 3> counts() const {
    return {program.form1.raiseCount, program.form2.raiseCount, program.form3.raiseCount};
  }

  Program& program;
  std::array<int, 3> last{};
  std::vector<std::string> raised;
};

enum class Action { C8, C9, X2, X3, T };

void run(Program& p, Action a) {
  switch (a) {
    case Action::C8: openStatsWindow(p, 1); break;
    case Action::C9: openStatsWindow(p, 2); break;
    case Action::X2: closeStatsWindow(p, 1); break;
    case Action::X3: closeStatsWindow(p, 2); break;
    case Action::T: closeStatsWindowsForTable(p); break;
  }
}

// Reaches a state by the program's own buttons.
void reach(Program& p, int state) {
  if (state == 2 || state == 4) openStatsWindow(p, 1);
  if (state == 3 || state == 4) openStatsWindow(p, 2);
  ASSERT_EQ(p.state.statsWindows, state);
}

struct TransitionCase {
  const char* name;
  int from;
  Action action;
  int to;
  bool form2Open;
  bool form3Open;
  std::vector<std::string> raised;  // windows brought to the front, in order
};

void PrintTo(const TransitionCase& c, std::ostream* os) { *os << c.name; }

class StatsWindowTransitions : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(StatsWindowTransitions, FollowTheTable) {
  const TransitionCase& c = GetParam();
  TestProgram t;
  reach(t.program, c.from);
  FrontLog log(t.program);
  run(t.program, c.action);
  EXPECT_EQ(t.state().statsWindows, c.to);
  EXPECT_EQ(t.program.form2.loaded, c.form2Open);
  EXPECT_EQ(t.program.form3.loaded, c.form3Open);
  EXPECT_EQ(log.raised, c.raised);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StatsWindowTransitions,
    ::testing::Values(
        TransitionCase{"From0_C8", 0, Action::C8, 2, true, false, {"Form2"}},
        TransitionCase{"From0_C9", 0, Action::C9, 3, false, true, {"Form3"}},
        TransitionCase{"From0_T", 0, Action::T, 0, false, false, {}},
        TransitionCase{"From2_C8", 2, Action::C8, 2, true, false, {"Form2"}},
        TransitionCase{"From2_C9", 2, Action::C9, 4, true, true, {"Form2", "Form3"}},
        TransitionCase{"From2_X2", 2, Action::X2, 0, false, false, {"Form1"}},
        TransitionCase{"From2_T", 2, Action::T, 0, false, false, {}},
        TransitionCase{"From3_C8", 3, Action::C8, 4, true, true, {"Form2", "Form3"}},
        TransitionCase{"From3_C9", 3, Action::C9, 3, false, true, {"Form3"}},
        TransitionCase{"From3_X3", 3, Action::X3, 0, false, false, {"Form1"}},
        TransitionCase{"From3_T", 3, Action::T, 0, false, false, {}},
        TransitionCase{"From4_C8", 4, Action::C8, 4, true, true, {"Form2"}},
        TransitionCase{"From4_C9", 4, Action::C9, 4, true, true, {"Form3"}},
        TransitionCase{"From4_X2", 4, Action::X2, 3, false, true, {"Form3"}},
        TransitionCase{"From4_X3", 4, Action::X3, 2, true, false, {"Form2"}},
        TransitionCase{"From4_T", 4, Action::T, 0, false, false, {}}),
    [](const auto& row) { return std::string(row.param.name); });

// A fixture with both data sets filled as a load and a table would leave them.
class StatsWindowsTest : public ::testing::Test {
 protected:
  StatsWindowsTest() {
    DataSet& d1 = t.dataSet(1);
    d1.seriesLabel = QStringLiteral("1組");
    d1.range = 27.0;
    d1.mean = 153.0;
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
  EXPECT_EQ(t.program.form2.seriesLabel, QStringLiteral("1組"));
  EXPECT_EQ(t.program.form2.values,
            (std::array<QString, 4>{QStringLiteral("27"), QStringLiteral("153"), QStringLiteral("152.5"),
                                    QStringLiteral("154")}));
  // Data set 2's mode is a single and shows with 7 digits, not as 0.100000001490116.
  EXPECT_EQ(t.program.form3.seriesLabel, QStringLiteral("2組"));
  EXPECT_EQ(t.program.form3.values,
            (std::array<QString, 4>{QStringLiteral("30.5"), QStringLiteral("150.2"), QStringLiteral("150"),
                                    QStringLiteral("0.1")}));
}

struct MeanCase {
  const char* name;
  int k;
  int decimals;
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

INSTANTIATE_TEST_SUITE_P(
    Table, StatsWindowMean,
    ::testing::Values(MeanCase{"Mean153Decimals0", 1, 0, 153.0, QStringLiteral("153")},
                      MeanCase{"Mean153Decimals1", 1, 1, 153.0, QStringLiteral("153.0")},
                      MeanCase{"Mean153Decimals2", 1, 2, 153.0, QStringLiteral("153.00")},
                      MeanCase{"Decimals2PadsWithZeros", 1, 2, 12.5, QStringLiteral("12.50")},
                      MeanCase{"Form3Mean153Decimals1", 2, 1, 153.0, QStringLiteral("153.0")},
                      MeanCase{"Form3SingleMeanDecimals1", 2, 1, 150.2, QStringLiteral("150.2")},
                      MeanCase{"Decimals3KeepsFullWidthSpaceOnForm2", 1, 3, 12.345, QStringLiteral("\u3000")},
                      MeanCase{"Decimals3LeavesForm3Empty", 2, 3, 12.345, QString()},
                      MeanCase{"Decimals5KeepsFullWidthSpaceOnForm2", 1, 5, 1.23456, QStringLiteral("\u3000")}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(StatsWindowsTest, NoSingleModeShowsMinus9999) {
  t.dataSet(1).mode = -9999.0;
  t.dataSet(2).mode = Number::singlePrecision(-9999.0);
  openStatsWindow(t.program, 1);
  openStatsWindow(t.program, 2);
  EXPECT_EQ(t.program.form2.values[3], QStringLiteral("-9999"));
  EXPECT_EQ(t.program.form3.values[3], QStringLiteral("-9999"));
}

TEST_F(StatsWindowsTest, OpenWindowKeepsTheValuesItOpenedWith) {
  openStatsWindow(t.program, 1);
  t.dataSet(1).mean = 160.0;
  t.dataSet(1).seriesLabel = QStringLiteral("3組");
  openStatsWindow(t.program, 1);  // comes to the front only
  openStatsWindow(t.program, 2);  // shows Form2 again on the way
  EXPECT_EQ(t.program.form2.values[1], QStringLiteral("153"));
  EXPECT_EQ(t.program.form2.seriesLabel, QStringLiteral("1組"));

  closeStatsWindowsForTable(t.program);
  openStatsWindow(t.program, 1);
  EXPECT_EQ(t.program.form2.values[1], QStringLiteral("160"));
  EXPECT_EQ(t.program.form2.seriesLabel, QStringLiteral("3組"));
}

TEST_F(StatsWindowsTest, ReopenedWindowStartsFromItsEmptyLabels) {
  t.dataSet(1).decimals = 1;
  openStatsWindow(t.program, 1);
  ASSERT_EQ(t.program.form2.values[1], QStringLiteral("153.0"));
  closeStatsWindow(t.program, 1);
  t.dataSet(1).decimals = 3;
  openStatsWindow(t.program, 1);
  EXPECT_EQ(t.program.form2.values[1], QStringLiteral("\u3000"));
}

TEST_F(StatsWindowsTest, TitleBarCloseLeavesTheStateAndTheOtherButtonReopens) {
  reach(t.program, 4);
  // What a title-bar close does: the window goes, the state stays.
  unloadWindow(t.program, t.program.form2);
  EXPECT_EQ(t.state().statsWindows, 4);
  t.dataSet(1).median = 151.0;
  FrontLog log(t.program);
  closeStatsWindow(t.program, 2);
  EXPECT_EQ(t.state().statsWindows, 2);
  EXPECT_TRUE(t.program.form2.loaded);
  EXPECT_FALSE(t.program.form3.loaded);
  EXPECT_EQ(t.program.form2.values[2], QStringLiteral("151"));  // loaded afresh
  EXPECT_EQ(log.raised, (std::vector<std::string>{"Form2"}));
}

TEST_F(StatsWindowsTest, BothOpenThenCommand8AndATableClosesBoth) {
  reach(t.program, 4);
  FrontLog log(t.program);
  openStatsWindow(t.program, 1);
  EXPECT_EQ(t.state().statsWindows, 4);
  EXPECT_EQ(log.raised, (std::vector<std::string>{"Form2"}));
  closeStatsWindowsForTable(t.program);
  EXPECT_EQ(t.state().statsWindows, 0);
  EXPECT_FALSE(t.program.form2.loaded);
  EXPECT_FALSE(t.program.form3.loaded);
}

TEST_F(StatsWindowsTest, Form3ShowsAnEarlierTablesModeOfDataSet2) {
  // A table with data set 2 set its mode; a later table of data set 1 alone left it.
  t.dataSet(2).mode = Number::singlePrecision(148.5);
  t.form1().command9.enabled = true;
  t.form1().command9.click();
  EXPECT_EQ(t.state().statsWindows, 3);
  EXPECT_EQ(t.program.form3.values[3], QStringLiteral("148.5"));
}

}  // namespace
}  // namespace tabulark
