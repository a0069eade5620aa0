// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real windows closed in turn, the main window by its title-bar box among them. What the program
// should do is read off the screen: it ends once no window of it is visible, never before.

#include "WidgetProgram.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/shell/QtShellServices.h"

#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulark {
namespace {

using testing::WidgetProgram;

// Opens real windows through the main window's own controls and closes them again in a given
// order, by button or by title bar. The test files and a table are prepared first, and each window
// is then reached by way of its model. Windows go by strings, on which the case tables, modelNamed
// and openFromMainWindow have to agree. The parametrised cases count the end requests on the
// test's shell after each step, while the last test runs the event loop with QtShellServices and
// looks at how the loop ended.
enum class How { TitleBar, Button };

struct Step {
  const char* window;  // "MainWindow" … "HintWindow", "CumulativeTable", "BoxPlot", "DataEditor1", "DataEditor2"
  // Not looked at for "MainWindow", which close() shuts in one way only.
  How how;
};

struct OrderCase {
  const char* name;
  std::vector<const char*> opened;  // from the main window, before anything closes
  // In the order of closing. Together they have to leave no window visible, which the test checks
  // at the end.
  std::vector<Step> steps;
};

// GoogleTest finds this by the argument's namespace and prints the case's name in its messages,
// where it would otherwise print the bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

// The hint window is the fallback: "HintWindow" has no line of its own, and a name not listed,
// "MainWindow" among them, gives it too. That is why close() deals with the main window before it
// asks here.
WindowModel& modelNamed(Program& p, const std::string& name) {
  if (name == "StatsWindow1") return p.statsWindow1;
  if (name == "StatsWindow2") return p.statsWindow2;
  if (name == "PrintSheet") return p.printSheet;
  if (name == "CumulativeTable") return p.cumulativeTable;
  if (name == "BoxPlot") return p.boxPlot;
  if (name == "DataEditor1") return p.dataEditor1;
  if (name == "DataEditor2") return p.dataEditor2;
  return p.hintWindow;
}

// Counts the visible top-level widgets of the whole process, so a menu, tooltip or dialog left
// open would count as a window too.
int visibleWindows() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) ++n;
  return n;
}

// The first push button with this caption is taken. The result is null when the window has none,
// and both callers check that before they click.
QPushButton* closeButton(QWidget* window) {
  for (auto* button : window->findChildren<QPushButton*>())
    if (button->text() == QStringLiteral("閉じる")) return button;
  return nullptr;
}

// Two data sets and a table, so that every window can open.
void prepare(MainWindow& window, Program& program, const QString& folder) {
  const char* files[] = {"身長(cm) 1組(人)\r\n151.3\r\n156.3\r\n148.2\r\n", "身長(cm) 2組(人)\r\n150\r\n158.4\r\n"};
  for (int k = 1; k <= 2; ++k) {
    // Data sets count from 1 and the array from 0, so k = 1 writes files[0] to 1.txt. Each QFile
    // closes at the end of its turn, which puts the text on disk before the load buttons are
    // clicked.
    QFile file(QDir(folder).filePath(QStringLiteral("%1.txt").arg(k)));
    if (file.open(QIODevice::WriteOnly)) file.write(files[k - 1]);
  }
  window.findChild<QPushButton*>(QStringLiteral("LoadButton1"))->click();
  window.findChild<QPushButton*>(QStringLiteral("LoadButton2"))->click();
  // The boxes are filled in the model, before the click that makes the table. Classes of 5 from
  // 145 cover the data: 148.2 lies in 145 to 150, and the largest value, 158.4, in 155 to 160.
  program.mainWindow.startBox.text = QStringLiteral("145");
  program.mainWindow.widthBox.text = QStringLiteral("5");
  window.findChild<QPushButton*>(QStringLiteral("TableButton"))->click();
  // A click() on a disabled QPushButton does nothing, and these two start disabled. They are
  // enabled in the model, so refresh() has to follow before a window is opened through them.
  program.mainWindow.statsButton1.enabled = true;
  program.mainWindow.statsButton2.enabled = true;
  window.refresh();
}

// As a pupil opens it: a button of the main window, or an item of a picture's context menu.
void openFromMainWindow(MainWindow& window, Program& program, const std::string& name) {
  const auto click = [&window](const char* button) {
    window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
  };
  if (name == "StatsWindow1") click("StatsButton1");
  if (name == "StatsWindow2") click("StatsButton2");
  if (name == "PrintSheet") click("PrintButton");  // asks for a name first
  if (name == "HintWindow") click("HintButton");
  // This and the box plot are reached as the first item of their menus; an item put in front would
  // make the click open something else.
  if (name == "CumulativeTable") program.mainWindow.tableMenu.items[0].click();
  if (name == "BoxPlot") program.mainWindow.graphMenu.items[0].click();
  if (name == "DataEditor1") click("EditButton1");  // on a desktop without an application for text files
  if (name == "DataEditor2") click("EditButton2");
  window.refresh();
  QApplication::processEvents();
}

void close(WidgetProgram& w, const Step& step) {
  const std::string name = step.window;
  if (name == "MainWindow") {
    // QWidget::close() sends the close event that the title-bar box causes, so the window's own
    // handling of it runs.
    w.window->close();
  } else {
    ProgramWindow* window = w.window->windowOf(modelNamed(w.program, name));
    // A failed assertion leaves only this function; the calling test goes on to its own checks of
    // the step.
    ASSERT_NE(window, nullptr) << name;
    ASSERT_TRUE(window->isVisible()) << name;
    if (step.how == How::TitleBar) {
      window->close();
    } else {
      QPushButton* button = closeButton(window);
      ASSERT_NE(button, nullptr) << name;
      button->click();
    }
  }
  // Lets events queued by the closing run before the caller counts windows.
  QApplication::processEvents();
}

class WindowOrders : public ::testing::TestWithParam<OrderCase> {};

TEST_P(WindowOrders, TheProgramEndsWithItsLastWindowAndMainWindowStaysClosed) {
  const OrderCase& c = GetParam();
  WidgetProgram w;
  // Has to be set before the edit buttons are clicked, since the DataEditor cases need the
  // program's own editors.
  w.shell.hasTextApplication = false;
  prepare(*w.window, w.program, w.folder.path());
  for (const char* name : c.opened) {
    // The answer is queued before the click, because the name is asked for while the click is
    // being handled.
    if (std::string(name) == "PrintSheet") w.shell.answers.push_back(QStringLiteral("A"));  // the name to print
    openFromMainWindow(*w.window, w.program, name);
    ProgramWindow* window = w.window->windowOf(modelNamed(w.program, name));
    ASSERT_TRUE(window != nullptr && window->isVisible()) << name << " did not open";
  }
  // The 1 is the main window; for EveryWindow this gives 1 + 6 = 7.
  ASSERT_EQ(visibleWindows(), 1 + static_cast<int>(c.opened.size()));

  bool mainWindowClosed = false;
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "step " << i << ": " << c.steps[i].window);
    close(w, c.steps[i]);
    // Stays true once set, so the main window is checked after each later step as well, when
    // closing another window might bring it back.
    mainWindowClosed = mainWindowClosed || std::string(c.steps[i].window) == "MainWindow";
    // The screen gives the expected count. In HintWindowByButton it is 0 after the first step,
    // with the hint window still there, and 1 after the second. Checking after each step catches
    // an early end as well as a second request.
    EXPECT_EQ(w.shell.endProgramCalls, visibleWindows() == 0 ? 1 : 0) << visibleWindows() << " windows visible";
    if (mainWindowClosed) {
      EXPECT_FALSE(w.window->isVisible());
    }
  }
  EXPECT_EQ(visibleWindows(), 0);
}

// Most cases close the main window first; the others put it between the rest or last. In
// BothStatsByButtons the first button opens the other stats window afresh, so that one is still
// there for the last step.
const OrderCase kOrders[] = {
    {"StatsWindow1ByButton", {"StatsWindow1"}, {{"MainWindow", How::TitleBar}, {"StatsWindow1", How::Button}}},
    {"StatsWindow2ByButton", {"StatsWindow2"}, {{"MainWindow", How::TitleBar}, {"StatsWindow2", How::Button}}},
    {"PrintSheetByButton", {"PrintSheet"}, {{"MainWindow", How::TitleBar}, {"PrintSheet", How::Button}}},
    {"HintWindowByButton", {"HintWindow"}, {{"MainWindow", How::TitleBar}, {"HintWindow", How::Button}}},
    {"HintWindowByTitleBar", {"HintWindow"}, {{"MainWindow", How::TitleBar}, {"HintWindow", How::TitleBar}}},
    {"CumulativeTableByButton", {"CumulativeTable"}, {{"MainWindow", How::TitleBar}, {"CumulativeTable", How::Button}}},
    {"CumulativeTableByTitleBar",
     {"CumulativeTable"},
     {{"MainWindow", How::TitleBar}, {"CumulativeTable", How::TitleBar}}},
    {"BoxPlotByButton", {"BoxPlot"}, {{"MainWindow", How::TitleBar}, {"BoxPlot", How::Button}}},
    {"BoxPlotByTitleBar", {"BoxPlot"}, {{"MainWindow", How::TitleBar}, {"BoxPlot", How::TitleBar}}},
    {"BothStatsByButtons",
     {"StatsWindow1", "StatsWindow2"},
     {{"MainWindow", How::TitleBar}, {"StatsWindow1", How::Button}, {"StatsWindow2", How::Button}}},
    {"StatsWindow1ByButtonWhileTheBoxPlotStays",
     {"StatsWindow1", "BoxPlot"},
     {{"MainWindow", How::TitleBar}, {"StatsWindow1", How::Button}, {"BoxPlot", How::Button}}},
    {"HintThenSheetByButtons",
     {"PrintSheet", "HintWindow"},
     {{"MainWindow", How::TitleBar}, {"HintWindow", How::Button}, {"PrintSheet", How::Button}}},
    {"MainWindowBetweenTheOthers",
     {"StatsWindow1", "PrintSheet", "HintWindow"},
     {{"PrintSheet", How::Button},
      {"MainWindow", How::TitleBar},
      {"HintWindow", How::TitleBar},
      {"StatsWindow1", How::Button}}},
    {"EveryWindow",
     {"StatsWindow1", "StatsWindow2", "PrintSheet", "HintWindow", "CumulativeTable", "BoxPlot"},
     {{"BoxPlot", How::TitleBar},
      {"MainWindow", How::TitleBar},
      {"StatsWindow2", How::Button},
      {"CumulativeTable", How::Button},
      {"PrintSheet", How::TitleBar},
      {"HintWindow", How::Button},
      {"StatsWindow1", How::TitleBar}}},
    {"MainWindowLast", {"HintWindow"}, {{"HintWindow", How::Button}, {"MainWindow", How::TitleBar}}},
    {"DataEditor1ByButton", {"DataEditor1"}, {{"MainWindow", How::TitleBar}, {"DataEditor1", How::Button}}},
    {"DataEditor2ByTitleBar", {"DataEditor2"}, {{"MainWindow", How::TitleBar}, {"DataEditor2", How::TitleBar}}},
    {"BothEditorsAndTheHintWindow",
     {"DataEditor1", "HintWindow", "DataEditor2"},
     {{"DataEditor2", How::TitleBar},
      {"MainWindow", How::TitleBar},
      {"DataEditor1", How::TitleBar},
      {"HintWindow", How::Button}}},
};

INSTANTIATE_TEST_SUITE_P(Orders, WindowOrders, ::testing::ValuesIn(kOrders),
                         [](const ::testing::TestParamInfo<OrderCase>& param) {
                           // Becomes part of the test's name, so a case's name has to be unique
                           // and made of letters and digits.
                           return std::string(param.param.name);
                         });

// Every window of the program's list has a window of its own on the screen.
TEST(WindowList, EveryWindowOfTheProgramShows) {
  WidgetProgram w;
  // Starts with the main window. The first model shown has to make it 2, and two models sharing
  // one window would break the count.
  int shown = 1;
  for (WindowModel* model : w.program.otherWindows()) {
    // Shown directly and not through its button or menu, so no data files, table or answers are
    // needed.
    showWindow(w.program, *model);
    w.window->refresh();  // as the end of a click does
    QApplication::processEvents();
    ProgramWindow* window = w.window->windowOf(*model);
    ASSERT_NE(window, nullptr) << shown;
    EXPECT_TRUE(window->isVisible()) << window->objectName().toStdString();
    EXPECT_EQ(visibleWindows(), ++shown) << window->objectName().toStdString();
  }
}

// With the real shell and event loop: the main window closed by its title-bar box leaves the program
// running while the last window stays on screen, and closing that one ends the event loop.
TEST(WindowLifetimeLoop, TheProgramRunsUntilItsLastWindowIsClosed) {
  // No WidgetProgram is made here, and widgets need the application to exist first.
  testing::widgetApplication();
  const struct {
    const char* name;
    const char* lastWindow;
    How how;
  } cases[] = {{"StatsWindow1", "StatsWindow1", How::Button},
               {"HintWindow", "HintWindow", How::Button},
               {"HintWindowTitleBar", "HintWindow", How::TitleBar},
               {"BoxPlotTitleBar", "BoxPlot", How::TitleBar},
               {"BoxPlot", "BoxPlot", How::Button},
               {"CumulativeTable", "CumulativeTable", How::Button}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Everything is made anew for each case and destroyed in reverse order: the window before its
    // program, the program before the shell and the pictures.
    QTemporaryDir folder;
    ProgramPictures pictures;
    QtShellServices shell(pictures.sheetTablePicture, pictures.sheetGraphPicture);
    shell.setProgramFolder(folder.path());
    Program program(shell, pictures.surfaces());
    startUp(program);
    MainWindow window(program, pictures);
    shell.setDialogParent(&window);
    window.show();

    bool stillShown = false;
    // Runs only once exec() below has started the loop. A request to end a loop that is not yet
    // running would have no effect, so the closing has to happen inside it.
    QTimer::singleShot(0, &window, [&] {
      prepare(window, program, folder.path());
      openFromMainWindow(window, program, c.lastWindow);
      ProgramWindow* other = window.windowOf(modelNamed(program, c.lastWindow));
      if (other == nullptr) {
        ADD_FAILURE() << c.lastWindow << " did not open";
        // The loop's result tells how it ended: 2 when the window did not open, 1 from the
        // watchdog, 0 when the program ended it.
        QCoreApplication::exit(2);
        return;
      }
      window.close();
      // A turn of the event loop later the window is still there; then it goes.
      QTimer::singleShot(0, other, [&stillShown, other, how = c.how] {
        // Reached only if the loop survived the closing of the main window; otherwise stillShown
        // stays false and the test fails. `other` and `how` are captured by value because the
        // outer function has returned by now, while stillShown lives until after exec().
        stillShown = other->isVisible();
        QPushButton* button = closeButton(other);
        if (how == How::Button && button != nullptr)
          button->click();
        else
          other->close();
      });
    });
    // Should the loop not end, this ends it and the test fails.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    // Ten seconds. The timer is local to the case, so it goes with it and cannot end the loop of a
    // later one.
    watchdog.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(visibleWindows(), 0);
  }
}

}  // namespace
}  // namespace tabulark
