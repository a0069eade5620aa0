// Form1 closed by its title-bar box while other windows are open: those stay usable, Form1
// is never brought back, and the program ends once its last window has gone.

#include "TestProgram.h"
#include "app/Application.h"
#include "print/PrintSheet.h"
#include "stats/StatsHandlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tabulark {
namespace {

using testing::TestProgram;

enum class Window { Form1, Form2, Form3, Form4, Form5 };

const char* nameOf(Window w) {
  switch (w) {
    case Window::Form1: return "Form1";
    case Window::Form2: return "Form2";
    case Window::Form3: return "Form3";
    case Window::Form4: return "Form4";
    case Window::Form5: return "Form5";
  }
  return "?";
}

WindowModel& modelOf(Program& p, Window w) {
  switch (w) {
    case Window::Form2: return p.form2;
    case Window::Form3: return p.form3;
    case Window::Form4: return p.form4;
    default: return p.form5;
  }
}

void open(TestProgram& t, Window w) {
  Program& p = t.program;
  switch (w) {
    case Window::Form2: openStatsWindow(p, 1); break;
    case Window::Form3: openStatsWindow(p, 2); break;
    case Window::Form4:
      t.shell.answers.push_back(QStringLiteral("A"));
      printSheet(p);
      break;
    case Window::Form5: showHintWindow(p); break;
    case Window::Form1: break;
  }
}

// Its "閉じる" button.
void closeByButton(Program& p, Window w) {
  switch (w) {
    case Window::Form2: closeStatsWindow(p, 1); break;
    case Window::Form3: closeStatsWindow(p, 2); break;
    case Window::Form4: closePrintSheet(p); break;
    case Window::Form5: closeHintWindow(p); break;
    case Window::Form1: break;
  }
}

bool nothingLeft(const Program& p) {
  return p.form1.closed && !p.form2.loaded && !p.form3.loaded && !p.form4.loaded && !p.form5.loaded;
}

TEST(WindowLifetime, Form1ClosedAloneEndsTheProgram) {
  TestProgram t;
  closeForm1ByTitleBar(t.program);
  EXPECT_EQ(t.shell.endProgramCalls, 1);
}

TEST(WindowLifetime, ClosedForm1IsNotBroughtBackAndTheLastButtonEndsTheProgram) {
  TestProgram t;
  openStatsWindow(t.program, 1);
  closeForm1ByTitleBar(t.program);
  EXPECT_EQ(t.shell.endProgramCalls, 0);
  const int raised = t.program.form1.raiseCount;
  int changes = 0;
  t.program.windowsChanged = [&changes] { ++changes; };

  closeStatsWindow(t.program, 1);  // would bring Form1 to the front
  EXPECT_EQ(t.program.form1.raiseCount, raised);
  EXPECT_TRUE(t.program.form1.closed);
  EXPECT_EQ(t.state().statsWindows, 0);
  EXPECT_EQ(changes, 1);  // only the unload of Form2
  EXPECT_EQ(t.shell.endProgramCalls, 1);
}

TEST(WindowLifetime, ClosingOneStatsWindowThatReopensTheOtherKeepsTheProgram) {
  TestProgram t;
  openStatsWindow(t.program, 1);
  openStatsWindow(t.program, 2);
  closeByTitleBar(t.program, t.program.form3);  // the state stays 4
  closeForm1ByTitleBar(t.program);
  ASSERT_EQ(t.shell.endProgramCalls, 0);

  // For a moment no window is open, but Form3 is opened afresh: the program goes on.
  closeStatsWindow(t.program, 1);
  EXPECT_TRUE(t.program.form3.loaded);
  EXPECT_EQ(t.state().statsWindows, 3);
  EXPECT_EQ(t.shell.endProgramCalls, 0);

  closeStatsWindow(t.program, 2);
  EXPECT_EQ(t.shell.endProgramCalls, 1);
}

// Every set of open windows, every order of closing them with Form1 among them, each other
// window by its button or by its title-bar box: the program ends exactly when the last one
// goes, and Form1 never comes back.
TEST(WindowLifetime, EveryOrderOfClosingEndsTheProgramWithTheLastWindow) {
  const std::vector<Window> others = {Window::Form2, Window::Form3, Window::Form4, Window::Form5};
  int orders = 0;
  for (unsigned subset = 0; subset < 16; ++subset) {
    std::vector<Window> order = {Window::Form1};
    for (unsigned i = 0; i < others.size(); ++i)
      if ((subset & (1U << i)) != 0) order.push_back(others[i]);
    std::sort(order.begin(), order.end());
    do {
      const unsigned ways = 1U << (order.size() - 1);
      for (unsigned byButton = 0; byButton < ways; ++byButton) {
        TestProgram t;
        for (Window w : order) open(t, w);
        std::string trace;
        unsigned bit = 0;
        int form1Raised = -1;
        for (Window w : order) {
          trace += std::string(nameOf(w));
          if (w == Window::Form1) {
            closeForm1ByTitleBar(t.program);
            form1Raised = t.program.form1.raiseCount;
            trace += "(title) ";
          } else {
            ASSERT_TRUE(modelOf(t.program, w).loaded) << trace;
            const bool button = (byButton & (1U << bit++)) != 0;
            if (button)
              closeByButton(t.program, w);
            else
              closeByTitleBar(t.program, modelOf(t.program, w));
            trace += button ? "(button) " : "(title) ";
          }
          SCOPED_TRACE(trace);
          EXPECT_EQ(t.shell.endProgramCalls, nothingLeft(t.program) ? 1 : 0);
          if (form1Raised >= 0) {
            EXPECT_EQ(t.program.form1.raiseCount, form1Raised);
          }
        }
        // A stats window closed by its button may have opened the other afresh.
        for (Window w : {Window::Form2, Window::Form3})
          if (modelOf(t.program, w).loaded) {
            closeByButton(t.program, w);
            SCOPED_TRACE(trace + "then " + nameOf(w) + "(button)");
            EXPECT_EQ(t.shell.endProgramCalls, nothingLeft(t.program) ? 1 : 0);
          }
        EXPECT_TRUE(nothingLeft(t.program)) << trace;
        EXPECT_EQ(t.shell.endProgramCalls, 1) << trace;
        EXPECT_EQ(t.program.form1.raiseCount, form1Raised) << trace;
        ++orders;
      }
    } while (std::next_permutation(order.begin(), order.end()));
  }
  EXPECT_EQ(orders, 1 + 4 * 2 * 2 + 6 * 6 * 4 + 4 * 24 * 8 + 120 * 16);
}

TEST(WindowLifetime, WhileForm1IsOpenClosingTheOthersNeverEndsTheProgram) {
  TestProgram t;
  for (Window w : {Window::Form2, Window::Form3, Window::Form4, Window::Form5}) open(t, w);
  closeByButton(t.program, Window::Form5);
  closeByTitleBar(t.program, t.program.form4);
  closeByButton(t.program, Window::Form2);
  closeByButton(t.program, Window::Form3);
  EXPECT_TRUE(anyWindowOpen(t.program));
  EXPECT_EQ(t.shell.endProgramCalls, 0);
}

}  // namespace
}  // namespace tabulark
