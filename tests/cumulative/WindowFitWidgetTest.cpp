// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cumulative-table and box-plot windows fit their tables after every change, growing and
// shrinking, and stay inside the available area of the screen they are on.

#include "PictureFont.h"
#include "WidgetProgram.h"
#include "ui/parts/ProgramWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>

namespace tabulark {
namespace {

using testing::WidgetProgram;

// Two screens side by side, 1024 × 768 and 800 × 600, set up before the test program makes
// its application.
class TwoScreens : public ::testing::Environment {
 public:
  void SetUp() override {
    const QString path = QDir(folder_.path()).filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(R"({"screens": [
        {"name": "left", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "dpr": 1},
        {"name": "right", "x": 1024, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + path.toLocal8Bit());
  }

 private:
  QTemporaryDir folder_;
};
const ::testing::Environment* const kScreens = ::testing::AddGlobalTestEnvironment(new TwoScreens);

const QRect kRightScreen(1024, 0, 800, 600);

QRect globalRect(const QWidget* widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

std::string text(QSize size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }
std::string text(const QRect& rect) {
  return text(rect.size()) + "+" + std::to_string(rect.x()) + "+" + std::to_string(rect.y());
}

QPushButton* closeButton(QWidget* window) {
  for (auto* button : window->findChildren<QPushButton*>())
    if (button->text() == QStringLiteral("閉じる")) return button;
  return nullptr;
}

int columnsWidth(const QTableWidget* table) {
  int width = 0;
  for (int c = 0; c < table->columnCount(); ++c) width += table->columnWidth(c);
  return width;
}

int rowsHeight(const QTableWidget* table) {
  int height = 0;
  for (int r = 0; r < table->rowCount(); ++r) height += table->rowHeight(r);
  return height;
}

struct Fit : ::testing::Test {
  Fit() {
    EXPECT_EQ(QGuiApplication::screens().size(), 2);
    load(QStringLiteral("1組"), QStringLiteral("2組"));
    makeTable(QStringLiteral("5"));
  }
  // Both data sets again, with these series labels.
  void load(const QString& label1, const QString& label2) {
    write(1, QStringLiteral("身長(cm) %1(人)\r\n151.3\r\n156.3\r\n148.2\r\n160.1\r\n155\r\n").arg(label1));
    write(2, QStringLiteral("身長(cm) %1(人)\r\n150\r\n158.4\r\n").arg(label2));
    w.child<QPushButton>("LoadButton1")->click();
    w.child<QPushButton>("LoadButton2")->click();
    QApplication::processEvents();
  }
  void write(int k, const QString& text) const {
    QFile file(QDir(w.folder.path()).filePath(QStringLiteral("%1.txt").arg(k)));
    if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
  }
  // A table from 145 by this class width.
  void makeTable(const QString& width) {
    w.program.mainWindow.startBox.text = QStringLiteral("145");
    w.program.mainWindow.widthBox.text = width;
    w.child<QPushButton>("TableButton")->click();
    QApplication::processEvents();
  }
  ProgramWindow* open(MenuItemModel& item, const WindowModel& model) {
    item.click();
    w.window->refresh();
    QApplication::processEvents();
    return w.window->windowOf(model);
  }
  ProgramWindow* openBoxPlot() { return open(w.program.mainWindow.graphMenu.items[0], w.program.boxPlot); }
  ProgramWindow* openCumulativeTable() {
    return open(w.program.mainWindow.tableMenu.items[0], w.program.cumulativeTable);
  }
  // The window, its "閉じる" among it, lies inside the available area of its screen.
  static void expectOnItsScreen(QWidget* window) {
    const QRect area = window->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window->frameGeometry())) << text(window->frameGeometry()) << " on " << text(area);
    const QPushButton* close = closeButton(window);
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(area.contains(globalRect(close)));
  }
  // Every cell shows without scrolling, and the window leaves no room beside the table.
  static void expectWholeTable(QWidget* window) {
    const auto* table = window->findChild<QTableWidget*>(QStringLiteral("Table"));
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(table->verticalScrollBar()->isVisible());
    EXPECT_EQ(table->viewport()->width(), columnsWidth(table));
  }
  WidgetProgram w;
};

TEST_F(Fit, TheBoxPlotWindowGrowsAndShrinksWithItsLabelsWithinTheScreen) {
  ASSERT_TRUE(testing::drawsInPictureFont());
  ProgramWindow* window = openBoxPlot();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->screen()->name(), QStringLiteral("left"));
  expectOnItsScreen(window);
  expectWholeTable(window);
  const QSize fitted = window->frameGeometry().size();

  // Eighteen characters each: the window would be wider than the screen.
  load(QStringLiteral("一二三四五六七八九十一二三四五六七八"), QStringLiteral("ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲ"));
  auto* table = window->findChild<QTableWidget*>(QStringLiteral("Table"));
  ASSERT_EQ(table->columnCount(), 3);
  EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("一二三四五六七八九十一二三四五六七八"));
  expectOnItsScreen(window);
  EXPECT_GT(window->frameGeometry().width(), fitted.width());
  EXPECT_TRUE(table->horizontalScrollBar()->isVisible());

  load(QStringLiteral("1組"), QStringLiteral("2組"));
  EXPECT_EQ(text(window->frameGeometry().size()), text(fitted));
  expectOnItsScreen(window);
  expectWholeTable(window);
}

TEST_F(Fit, TheCumulativeTableGrowsAndShrinksWithItsClassesWithinTheScreen) {
  ASSERT_TRUE(testing::drawsInPictureFont());
  w.child<QCheckBox>("DataSet2Check")->click();  // data set 1 alone: its table fits across
  ProgramWindow* window = openCumulativeTable();
  ASSERT_NE(window, nullptr);
  auto* table = window->findChild<QTableWidget*>(QStringLiteral("Table"));
  ASSERT_EQ(table->rowCount(), 5);  // four classes and the total
  expectOnItsScreen(window);
  expectWholeTable(window);
  EXPECT_EQ(table->viewport()->height(), rowsHeight(table));
  const QSize fitted = window->frameGeometry().size();

  makeTable(QStringLiteral("0.4"));  // 38 classes: taller than the screen
  ASSERT_EQ(table->rowCount(), 39);
  expectOnItsScreen(window);
  EXPECT_TRUE(table->verticalScrollBar()->isVisible());
  EXPECT_FALSE(table->horizontalScrollBar()->isVisible());  // the scroll bar has its own room
  EXPECT_EQ(table->viewport()->width(), columnsWidth(table));

  makeTable(QStringLiteral("5"));
  EXPECT_EQ(text(window->frameGeometry().size()), text(fitted));
  expectWholeTable(window);
}

// Moved onto the smaller screen at the right, each window keeps within that screen.
TEST_F(Fit, TheWindowsKeepToTheScreenTheyAreOn) {
  ProgramWindow* boxPlot = openBoxPlot();
  ProgramWindow* cumulative = openCumulativeTable();
  ASSERT_NE(boxPlot, nullptr);
  ASSERT_NE(cumulative, nullptr);
  for (QWidget* window : {boxPlot, cumulative}) {
    window->move(kRightScreen.left() + 200, 100);
    QApplication::processEvents();
    ASSERT_EQ(window->screen()->name(), QStringLiteral("right"));
  }

  load(QStringLiteral("一二三四五六七八九十一二三四五六七八"), QStringLiteral("ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲ"));
  makeTable(QStringLiteral("0.4"));
  for (QWidget* window : {boxPlot, cumulative}) {
    SCOPED_TRACE(window->objectName().toStdString());
    EXPECT_EQ(window->screen()->name(), QStringLiteral("right"));
    EXPECT_TRUE(kRightScreen.contains(window->frameGeometry()));
    expectOnItsScreen(window);
  }
}

}  // namespace
}  // namespace tabulark
