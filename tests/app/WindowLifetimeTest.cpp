// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window closed by its title-bar box while other windows are open: those stay usable, the main window
// is never brought back, and the program ends once its last window has gone.

#include "TestProgram.h"
#include "app/Application.h"
#include "boxplot/BoxPlot.h"
#include "cumulative/CumulativeTable.h"
#include "data/DataEditor.h"
#include "data/DataFileEditing.h"
#include "dotplot/DotPlot.h"
#include "print/PrintSheet.h"
#include "stats/StatsHandlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace tabulark {
namespace {

using testing::TestProgram;

// A program without a data folder: opening and closing windows reads no file, so the sweep
// below can afford a fresh program for every order of closing. The editors need a folder.
struct Session : testing::RecordingPictures {
  explicit Session(const QString& folder = QStringLiteral("/no-folder")) : shell(folder) {
    shell.hasTextApplication = false;
    startUp(program);
  }
  testing::ScriptedShell shell;
  Program program{shell, surfaces()};
};

// Every window of the program but the main window: how it opens, how its own button closes it
// and what its title-bar box does.
struct WindowCase {
  const char* name;
  WindowModel& (*model)(Program&);
  void (*open)(Session&);
  void (*closeByButton)(Program&);
  void (*closeByTitleBar)(Program&, WindowModel&) = tabulark::closeByTitleBar;
};
using Windows = std::span<const WindowCase>;

const WindowCase kWindows[] = {
    {"StatsWindow1", [](Program& p) -> WindowModel& { return p.statsWindow1; },
     [](Session& s) { openStatsWindow(s.program, 1); }, [](Program& p) { closeStatsWindow(p, 1); }},
    {"StatsWindow2", [](Program& p) -> WindowModel& { return p.statsWindow2; },
     [](Session& s) { openStatsWindow(s.program, 2); }, [](Program& p) { closeStatsWindow(p, 2); }},
    {"PrintSheet", [](Program& p) -> WindowModel& { return p.printSheet; },
     [](Session& s) {
       s.shell.answers.push_back(QStringLiteral("A"));
       fillAndPrintSheet(s.program);
     },
     [](Program& p) { closePrintSheet(p); }},
    {"HintWindow", [](Program& p) -> WindowModel& { return p.hintWindow; },
     [](Session& s) { s.program.mainWindow.hintButton.click(); }, [](Program& p) { p.hintWindow.close.click(); }},
    {"CumulativeTable", [](Program& p) -> WindowModel& { return p.cumulativeTable; },
     [](Session& s) { showCumulativeTableWindow(s.program); }, [](Program& p) { closeCumulativeTableWindow(p); }},
    // Shown as its menu item shows it once a data set is drawn.
    {"BoxPlot", [](Program& p) -> WindowModel& { return p.boxPlot; },
     [](Session& s) { showWindow(s.program, s.program.boxPlot); }, [](Program& p) { closeBoxPlotWindow(p); }},
};
// Windows that follow the rule of the box plot's, each swept with the main window alone, so that
// the sweep of every order stays small.
const WindowCase kAlike[] = {
    {"DotPlot", [](Program& p) -> WindowModel& { return p.dotPlot; },
     [](Session& s) { showWindow(s.program, s.program.dotPlot); }, [](Program& p) { closeDotPlotWindow(p); }},
    {"KeyboardHelp", [](Program& p) -> WindowModel& { return p.keyboardHelp; },
     [](Session& s) { s.program.keyboardHelp.open.click(); }, [](Program& p) { p.keyboardHelp.close.click(); }},
};
// The editors' title-bar box does what their button does: it asks about unsaved text first.
const WindowCase kEditors[] = {
    {"DataEditor1", [](Program& p) -> WindowModel& { return p.dataEditor1; },
     [](Session& s) { openDataFile(s.program, 1); }, [](Program& p) { p.dataEditor1.close.click(); },
     [](Program& p, WindowModel&) { p.dataEditor1.close.click(); }},
    {"DataEditor2", [](Program& p) -> WindowModel& { return p.dataEditor2; },
     [](Session& s) { openDataFile(s.program, 2); }, [](Program& p) { p.dataEditor2.close.click(); },
     [](Program& p, WindowModel&) { p.dataEditor2.close.click(); }},
};
// The editors swept with the windows whose closing may open another afresh, so that the sweep
// stays small: every other window follows the same rule as these.
const WindowCase kEditorSweep[] = {kEditors[0], kEditors[1], kWindows[0], kWindows[1]};
constexpr int kMainWindow = -1;

bool windowLeft(Windows windows, Program& p) {
  if (!p.mainWindow.closed) return true;
  return std::any_of(windows.begin(), windows.end(), [&p](const WindowCase& w) { return w.model(p).loaded; });
}

// The closing order, such as "StatsWindow1(button) MainWindow(title) BoxPlot(title)".
std::string describe(Windows windows, const std::vector<int>& order, unsigned byButton) {
  std::string text;
  unsigned bit = 0;
  for (int w : order) {
    if (w == kMainWindow) {
      text += "MainWindow(title) ";
    } else {
      text += windows[w].name;
      text += (byButton & (1U << bit++)) != 0 ? "(button) " : "(title) ";
    }
  }
  return text;
}

// Opens the windows of `order`, then closes them in that order, the main window by its title-bar box,
// the others by their buttons where `byButton` has a bit. The empty text when all went well.
std::string closeInTurn(Windows windows, const std::vector<int>& order, unsigned byButton,
                        const QString& folder = QStringLiteral("/no-folder")) {
  Session s(folder);
  Program& p = s.program;
  for (int w : order)
    if (w != kMainWindow) {
      windows[w].open(s);
      if (!windows[w].model(p).loaded) return std::string(windows[w].name) + " did not open";
    }
  const auto failure = [&](std::size_t step, const char* what) {
    return describe(windows, order, byButton) + "at step " + std::to_string(step) + ": " + what;
  };
  // Ended once when no window is left, never before.
  const auto wrongEnd = [&](std::size_t step) -> std::string {
    const bool left = windowLeft(windows, p);
    if (s.shell.endProgramCalls == (left ? 0 : 1)) return {};
    return failure(step, left ? "ended with a window left" : "goes on without a window");
  };
  unsigned bit = 0;
  int mainWindowRaised = -1;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int w = order[i];
    if (w == kMainWindow) {
      closeMainWindowByTitleBar(p);
      mainWindowRaised = p.mainWindow.raiseCount;
    } else {
      if (!windows[w].model(p).loaded) return failure(i + 1, "gone already");
      if ((byButton & (1U << bit++)) != 0)
        windows[w].closeByButton(p);
      else
        windows[w].closeByTitleBar(p, windows[w].model(p));
    }
    if (std::string wrong = wrongEnd(i + 1); !wrong.empty()) return wrong;
    if (mainWindowRaised >= 0 && p.mainWindow.raiseCount != mainWindowRaised)
      return failure(i + 1, "the main window came back");
  }
  // A stats window closed by its button opens the other afresh when both were shown.
  for (const WindowCase& w : windows)
    if (w.model(p).loaded) {
      w.closeByButton(p);
      if (std::string wrong = wrongEnd(order.size() + 1); !wrong.empty()) return wrong;
    }
  if (windowLeft(windows, p)) return failure(order.size() + 1, "a window is left");
  return {};
}

// Every set of `windows` open, every order of closing them with the main window among them, each
// by its button or by its title-bar box; the first failure, or the empty text.
std::string sweep(Windows windows, const QString& folder = QStringLiteral("/no-folder")) {
  const auto count = static_cast<unsigned>(windows.size());
  for (unsigned subset = 0; subset < (1U << count); ++subset) {
    std::vector<int> order = {kMainWindow};
    for (unsigned i = 0; i < count; ++i)
      if ((subset & (1U << i)) != 0) order.push_back(static_cast<int>(i));
    do {
      for (unsigned byButton = 0; byButton < (1U << (order.size() - 1)); ++byButton)
        if (std::string wrong = closeInTurn(windows, order, byButton, folder); !wrong.empty()) return wrong;
    } while (std::next_permutation(order.begin(), order.end()));
  }
  return {};
}

TEST(WindowLifetime, TheSweepKnowsEveryWindowOfTheProgram) {
  Session s;
  std::set<const WindowModel*> known;
  for (const WindowCase& w : kWindows) known.insert(&w.model(s.program));
  for (const WindowCase& w : kEditors) known.insert(&w.model(s.program));
  for (const WindowCase& w : kAlike) known.insert(&w.model(s.program));
  const std::vector<WindowModel*> listed = s.program.otherWindows();
  EXPECT_EQ(known, std::set<const WindowModel*>(listed.begin(), listed.end()));
  EXPECT_EQ(listed.size(), known.size());  // each once
}

// Every set of open windows, every order of closing them with the main window among them, each other
// window by its button or by its title-bar box: the program ends exactly when the last one
// goes, and the main window never comes back.
TEST(WindowLifetime, EveryOrderOfClosingEndsTheProgramWithTheLastWindow) { EXPECT_EQ(sweep(kWindows), std::string()); }

// The windows alike the box plot's, each with the main window and the box plot.
TEST(WindowLifetime, EveryOrderOfClosingTheWindowsAlikeEndsTheProgramWithTheLastWindow) {
  for (const WindowCase& w : kAlike) {
    const WindowCase pair[] = {w, kWindows[5]};
    EXPECT_EQ(sweep(pair), std::string()) << w.name;
  }
}

// The same with the program's own editors of the data files, which the program ends with too
// and never while one is open.
TEST(WindowLifetime, EveryOrderOfClosingWithTheEditorsEndsTheProgramWithTheLastWindow) {
  const QTemporaryDir folder;
  EXPECT_EQ(sweep(kEditorSweep, folder.path()), std::string());
}

TEST(WindowLifetime, MainWindowClosedAloneEndsTheProgram) {
  TestProgram t;
  closeMainWindowByTitleBar(t.program);
  EXPECT_EQ(t.shell.endProgramCalls, 1);
}

TEST(WindowLifetime, ClosedMainWindowIsNotBroughtBackAndTheLastButtonEndsTheProgram) {
  TestProgram t;
  openStatsWindow(t.program, 1);
  closeMainWindowByTitleBar(t.program);
  EXPECT_EQ(t.shell.endProgramCalls, 0);
  const int raised = t.program.mainWindow.raiseCount;
  int changes = 0;
  t.program.clickDone = [&changes] { ++changes; };

  t.program.statsWindow1.close.click();  // would bring the main window to the front
  EXPECT_EQ(t.program.mainWindow.raiseCount, raised);
  EXPECT_TRUE(t.program.mainWindow.closed);
  EXPECT_EQ(t.state().openStatsWindows, OpenStatsWindows::Neither);
  EXPECT_EQ(changes, 1);  // the windows follow once, the main window staying gone
  EXPECT_EQ(t.shell.endProgramCalls, 1);
}

TEST(WindowLifetime, ClosingOneStatsWindowThatReopensTheOtherKeepsTheProgram) {
  TestProgram t;
  openStatsWindow(t.program, 1);
  openStatsWindow(t.program, 2);
  closeByTitleBar(t.program, t.program.statsWindow2);  // the state stays 4
  closeMainWindowByTitleBar(t.program);
  ASSERT_EQ(t.shell.endProgramCalls, 0);

  // For a moment no window is open, but the window of data set 2 is opened afresh: the program goes on.
  closeStatsWindow(t.program, 1);
  EXPECT_TRUE(t.program.statsWindow2.loaded);
  EXPECT_EQ(t.state().openStatsWindows, OpenStatsWindows::DataSet2);
  EXPECT_EQ(t.shell.endProgramCalls, 0);

  closeStatsWindow(t.program, 2);
  EXPECT_EQ(t.shell.endProgramCalls, 1);
}

TEST(WindowLifetime, WhileMainWindowIsOpenClosingTheOthersNeverEndsTheProgram) {
  const QTemporaryDir folder;
  Session s(folder.path());
  bool button = false;
  std::vector<WindowCase> every(std::begin(kWindows), std::end(kWindows));
  every.insert(every.end(), std::begin(kEditors), std::end(kEditors));
  for (const WindowCase& w : every) {
    w.open(s);
    ASSERT_TRUE(w.model(s.program).loaded) << w.name;
  }
  for (const WindowCase& w : every) {
    if (button)
      w.closeByButton(s.program);
    else
      w.closeByTitleBar(s.program, w.model(s.program));
    button = !button;
    EXPECT_TRUE(anyWindowOpen(s.program)) << w.name;
  }
  EXPECT_EQ(s.shell.endProgramCalls, 0);
}

}  // namespace
}  // namespace tabulark
