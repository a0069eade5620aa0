// The real windows closed in turn, Form1 by its title-bar box among them.

#include "WidgetProgram.h"
#include "ui/ProgramWindow.h"
#include "ui/QtShellServices.h"

#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulark {
namespace {

using testing::WidgetProgram;

enum class How { TitleBar, Button };

struct Step {
  const char* window;  // "Form1" … "Form5"
  How how;
};

struct OrderCase {
  const char* name;
  std::vector<const char*> opened;  // by Form1's buttons, before anything closes
  std::vector<Step> steps;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

WindowModel& modelNamed(Program& p, const std::string& name) {
  if (name == "Form2") return p.form2;
  if (name == "Form3") return p.form3;
  if (name == "Form4") return p.form4;
  return p.form5;
}

void clickOnForm1(WidgetProgram& w, const std::string& name) {
  if (name == "Form2") w.child<QPushButton>("Command8")->click();
  if (name == "Form3") w.child<QPushButton>("Command9")->click();
  if (name == "Form4") {
    w.shell.answers.push_back(QStringLiteral("A"));
    w.child<QPushButton>("Command10")->click();
  }
  if (name == "Form5") w.child<QPushButton>("Command11")->click();
  QApplication::processEvents();
}

void close(WidgetProgram& w, const Step& step) {
  const std::string name = step.window;
  if (name == "Form1") {
    w.window->close();
  } else {
    ProgramWindow* window = w.window->windowOf(modelNamed(w.program, name));
    ASSERT_NE(window, nullptr) << name;
    if (step.how == How::TitleBar)
      window->close();
    else
      window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  }
  QApplication::processEvents();
}

int visibleWindows() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) ++n;
  return n;
}

class WindowOrders : public ::testing::TestWithParam<OrderCase> {};

TEST_P(WindowOrders, TheProgramEndsWithItsLastWindowAndForm1StaysClosed) {
  const OrderCase& c = GetParam();
  WidgetProgram w;
  w.program.form1.command8.enabled = true;
  w.program.form1.command9.enabled = true;
  w.window->refresh();
  for (const char* name : c.opened) clickOnForm1(w, name);
  ASSERT_EQ(visibleWindows(), 1 + static_cast<int>(c.opened.size()));

  bool form1Closed = false;
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "step " << i << ": " << c.steps[i].window);
    close(w, c.steps[i]);
    form1Closed = form1Closed || std::string(c.steps[i].window) == "Form1";
    const bool last = i + 1 == c.steps.size();
    EXPECT_EQ(w.shell.endProgramCalls, last ? 1 : 0);
    if (form1Closed) {
      EXPECT_FALSE(w.window->isVisible());
    }
    if (!last) {
      EXPECT_GE(visibleWindows(), 1);
    }
  }
  EXPECT_EQ(visibleWindows(), 0);
}

const OrderCase kOrders[] = {
    {"Form2ByButton", {"Form2"}, {{"Form1", How::TitleBar}, {"Form2", How::Button}}},
    {"Form3ByButton", {"Form3"}, {{"Form1", How::TitleBar}, {"Form3", How::Button}}},
    {"Form4ByButton", {"Form4"}, {{"Form1", How::TitleBar}, {"Form4", How::Button}}},
    {"Form5ByButton", {"Form5"}, {{"Form1", How::TitleBar}, {"Form5", How::Button}}},
    {"Form5ByTitleBar", {"Form5"}, {{"Form1", How::TitleBar}, {"Form5", How::TitleBar}}},
    {"BothStatsByButtons",
     {"Form2", "Form3"},
     {{"Form1", How::TitleBar}, {"Form2", How::Button}, {"Form3", How::Button}}},
    {"HintThenSheetByButtons",
     {"Form4", "Form5"},
     {{"Form1", How::TitleBar}, {"Form5", How::Button}, {"Form4", How::Button}}},
    {"Form1BetweenTheOthers",
     {"Form2", "Form4", "Form5"},
     {{"Form4", How::Button}, {"Form1", How::TitleBar}, {"Form5", How::TitleBar}, {"Form2", How::Button}}},
    {"Form1Last", {"Form5"}, {{"Form5", How::Button}, {"Form1", How::TitleBar}}},
};

INSTANTIATE_TEST_SUITE_P(Orders, WindowOrders, ::testing::ValuesIn(kOrders),
                         [](const ::testing::TestParamInfo<OrderCase>& param) { return std::string(param.param.name); });

// With the real shell the event loop ends: no process is left without a window.
TEST(WindowLifetimeLoop, ClosingForm1AndThenAWindowByItsButtonEndsTheEventLoop) {
  testing::widgetApplication();
  const struct {
    const char* name;
    const char* button;    // on Form1: opens the window
    const char* lastWindow;
    How how;
  } cases[] = {{"Form2", "Command8", "Form2", How::Button},
               {"Form5", "Command11", "Form5", How::Button},
               {"Form5TitleBar", "Command11", "Form5", How::TitleBar}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ImageSurface picture1(kTableWidth, kTableHeight), picture2(kGraphWidth, kGraphHeight);
    ImageSurface sheetPicture1(kSheetTableWidth, kSheetTableHeight), sheetPicture2(kGraphWidth, kGraphHeight);
    QtShellServices shell(sheetPicture1, sheetPicture2);
    Program program(shell, {picture1, picture2, sheetPicture1, sheetPicture2});
    startUp(program);
    program.form1.command8.enabled = true;
    MainWindow window(program, picture1, picture2, sheetPicture1, sheetPicture2);
    shell.setDialogParent(&window);
    window.show();

    QTimer::singleShot(0, &window, [&] {
      window.refresh();
      window.findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
      window.close();
      ProgramWindow* other = window.windowOf(modelNamed(program, c.lastWindow));
      if (other == nullptr) return;
      if (c.how == How::Button)
        other->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
      else
        other->close();
    });
    // Should the loop not end, this ends it and the test fails.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(visibleWindows(), 0);
  }
}

}  // namespace
}  // namespace tabulark
