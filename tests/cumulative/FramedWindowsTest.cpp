// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Under a window manager, which frames a window only once it is on the screen (run by
// UnderWindowManager.sh on a private X server): the cumulative-table and box-plot windows
// stand at the right edge of the screen with their frames, never past it.

#include "WidgetProgram.h"
#include "ui/parts/ProgramWindow.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tabulark {
namespace {

using testing::WidgetProgram;

std::string text(const QRect& rect) {
  return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + "+" + std::to_string(rect.x()) + "+" +
         std::to_string(rect.y());
}

// Lets the window manager and the program answer each other until `done`, or for at most
// a while: the window manager works at its own pace.
bool eventually(const std::function<bool()>& done) {
  QDeadlineTimer deadline(10000);
  while (!done() && !deadline.hasExpired()) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(10);
  }
  return done();
}

bool framed(const QWidget* window) { return window->frameGeometry() != window->geometry(); }

TEST(FramedWindows, StandAtTheRightEdgeFrameAndAll) {
  WidgetProgram w;
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  QFile file(QDir(w.folder.path()).filePath(QStringLiteral("1.txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QStringLiteral("身長(cm) 1組(人)\r\n151.3\r\n156.3\r\n148.2\r\n160.1\r\n155\r\n").toUtf8());
  file.close();
  w.child<QPushButton>("LoadButton1")->click();
  w.program.mainWindow.startBox.text = QStringLiteral("145");
  w.program.mainWindow.widthBox.text = QStringLiteral("5");
  w.child<QPushButton>("GraphButton")->click();
  ASSERT_TRUE(eventually([&] { return framed(w.window.get()); })) << "no window manager frames the windows";

  const struct {
    std::function<void()> open;
    const WindowModel& model;
  } windows[] = {{[&] { w.program.mainWindow.tableMenu.items[0].click(); }, w.program.cumulativeTable},
                 {[&] { w.program.mainWindow.graphMenu.items[0].click(); }, w.program.boxPlot},
                 {[&] { w.program.keyboardHelp.open.click(); }, w.program.keyboardHelp}};
  for (const auto& each : windows) {
    each.open();
    w.window->refresh();
    QWidget* window = w.window->windowOf(each.model);
    ASSERT_NE(window, nullptr);
    SCOPED_TRACE(window->objectName().toStdString());
    ASSERT_TRUE(eventually([&] { return framed(window); }));
    const QRect area = window->screen()->availableGeometry();
    const auto atTheEdge = [&] {
      return area.contains(window->frameGeometry()) && window->frameGeometry().right() == area.right();
    };
    EXPECT_TRUE(eventually(atTheEdge)) << text(window->frameGeometry()) << " on " << text(area);
  }
}

}  // namespace
}  // namespace tabulark
