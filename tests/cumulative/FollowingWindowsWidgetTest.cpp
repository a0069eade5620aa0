// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetProgram.h"
#include "app/FollowingWindows.h"
#include "boxplot/BoxPlot.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/picture/PictureBox.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

using testing::WidgetProgram;

// Drives the real widgets with clicks, key presses and context menu events, and reads the outcome
// from the widgets, the program's state and a shell that records what is copied, saved, played or
// reported. The fixture writes two data files and loads them; a test then makes a table if it
// needs classes, opens a following window from a picture's menu and looks it up through the main
// window. Menus go through one helper, which must queue its work before the menu opens. After a
// window is closed, pending events are processed before the tests check that it is gone.
struct MenuSeen {
  QStringList captions;
  std::vector<bool> enabled;
};

// Opens the picture's context menu with `open`, notes what it offers and chooses the item
// `choose` (or none, -1) with the keyboard.
MenuSeen useMenu(const std::function<void()>& open, int choose) {
  MenuSeen seen;
  // Queued before the menu opens, because a menu run with its own event loop does not return until
  // it closes; the timer fires inside that loop. The result is captured by reference, so the
  // callback has to run before this function ends.
  QTimer::singleShot(0, [&seen, choose] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // With no menu open the result stays empty, and the comparison of captions or states in the
    // test fails.
    if (menu == nullptr) return;
    for (QAction* a : menu->actions()) {
      seen.captions << a->text();
      seen.enabled.push_back(a->isEnabled());
    }
    if (choose < 0) {
      // Looking only still has to close the menu, or a blocking one would never give control back.
      menu->close();
      return;
    }
    // Return triggers the active item, so it is set first. The index counts from 0 over the menu's
    // actions.
    menu->setActiveAction(menu->actions().at(choose));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu, &enter);
  });
  open();
  // Runs what is still queued, including the callback if the menu opened without blocking.
  QApplication::processEvents();
  return seen;
}

void rightClick(QWidget* picture) {
  // The event carries the point twice, within the widget and on the screen; a menu is placed by
  // screen coordinates.
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 100), picture->mapToGlobal(QPoint(100, 100)));
  QApplication::sendEvent(picture, &event);
}

// Begins with both data sets loaded and no table, so that a test can see the menus before and
// after one is made.
struct Windows : ::testing::Test {
  Windows() {
    write(1, "身長(cm) 1組(人)\r\n151.3\r\n156.3\r\n148.2\r\n160.1\r\n155\r\n");
    write(2, "身長(cm) 2組(人)\r\n150\r\n158.4\r\n");
    w.child<QPushButton>("LoadButton1")->click();
    w.child<QPushButton>("LoadButton2")->click();
  }
  void write(int k, const char* text) const {
    // Data set k is read from k.txt in the program's folder, so the files must be there before the
    // load buttons are clicked.
    QFile file(QDir(w.folder.path()).filePath(QStringLiteral("%1.txt").arg(k)));
    if (file.open(QIODevice::WriteOnly)) file.write(text);
  }
  void makeTable() {
    // The boxes are set in the program's model, while the button is a real widget found by its
    // object name.
    w.program.mainWindow.startBox.text = QStringLiteral("145");
    w.program.mainWindow.widthBox.text = QStringLiteral("5");
    w.child<QPushButton>("TableButton")->click();
  }
  QWidget* picture(const char* name) const { return w.child<QWidget>(name); }
  WidgetProgram w;
};

TEST_F(Windows, ThePicturesOfferTheirMenusAndTooltips) {
  const MenuSeen table = useMenu([this] { rightClick(picture("TablePicture")); }, -1);
  EXPECT_EQ(table.captions, (QStringList{u"累積度数分布表を表示"_s, u"表をコピー"_s, u"表を画像で保存…"_s}));
  // The cumulative table needs a table with classes, so its item is off; copying and saving the
  // picture are offered already.
  EXPECT_EQ(table.enabled, (std::vector<bool>{false, true, true}));
  const MenuSeen graph = useMenu([this] { rightClick(picture("GraphPicture")); }, -1);
  EXPECT_EQ(graph.captions, (QStringList{u"箱ひげ図を表示"_s, u"グラフをコピー"_s, u"グラフを画像で保存…"_s,
                                         u"グラフを音で聞く"_s, u"見分けやすい色にする"_s, u"ドットプロットを表示"_s}));
  // The dot plot waits for the classes of a table.
  EXPECT_EQ(graph.enabled, (std::vector<bool>{true, true, true, true, true, false}));
  EXPECT_TRUE(picture("TablePicture")->toolTip().contains(QStringLiteral("累積度数分布表")));
  EXPECT_TRUE(picture("GraphPicture")->toolTip().contains(QStringLiteral("箱ひげ図")));

  makeTable();
  // The same item is on once the table is made.
  EXPECT_TRUE(useMenu([this] { rightClick(picture("TablePicture")); }, -1).enabled[0]);
  // Shift+F10 while the picture has the focus.
  QWidget* graphPicture = picture("GraphPicture");
  const MenuSeen byKey = useMenu(
      [graphPicture] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
        QApplication::sendEvent(graphPicture, &key);
      },
      -1);
  // The keyboard opens the same six items as the mouse, and the dot plot now has its classes.
  EXPECT_EQ(byKey.captions.size(), 6);
  EXPECT_TRUE(byKey.enabled[kDotPlotItem]);
}

// In the graph, P plays the graph and the cell cursor a tone for each class it moves to; in the
// box plots, P plays their five numbers.
TEST_F(Windows, TheGraphAndTheBoxPlotsAreHeardByKey) {
  makeTable();
  w.child<QPushButton>("GraphButton")->click();
  QWidget* graph = picture("GraphPicture");
  graph->setFocus();
  // Sends the key straight to the widget, so nothing depends on which window the desktop has made
  // active.
  const auto press = [](QWidget* to, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
  };
  press(graph, Qt::Key_Right);
  ASSERT_EQ(w.shell.played.size(), 1U);  // the class the cursor moved to
  press(graph, Qt::Key_P);
  ASSERT_EQ(w.shell.played.size(), 2U);  // the whole graph, far longer than one class
  // The table has four classes, from 145 to 165 by 5, so the whole graph must last longer than
  // four single tones.
  EXPECT_GT(w.shell.played[1].samples.size(), 4 * w.shell.played[0].samples.size());

  // Item 0 of the graph's menu opens the box plots.
  useMenu([this] { rightClick(picture("GraphPicture")); }, 0);
  ProgramWindow* window = w.window->windowOf(w.program.boxPlot);
  ASSERT_NE(window, nullptr);
  auto* boxPlots = window->findChild<QWidget*>(u"Picture"_s);
  ASSERT_NE(boxPlots, nullptr);
  press(boxPlots, Qt::Key_P);
  EXPECT_EQ(w.shell.played.size(), 3U);
  // None of the sounds led to a message.
  EXPECT_TRUE(w.shell.messages.empty());
}

TEST_F(Windows, TheCumulativeTableOpensFromTheMenuAndFollows) {
  makeTable();
  useMenu([this] { rightClick(picture("TablePicture")); }, 0);
  ProgramWindow* window = w.window->windowOf(w.program.cumulativeTable);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("累積度数分布表\u3000by Ostrevin"));
  auto* table = window->findChild<QTableWidget*>(QStringLiteral("Table"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 5);  // from 145 to 165 by 5, and the total
  // Class and class mark, then four columns for each of the two data sets.
  EXPECT_EQ(table->columnCount(), 10);
  EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("145 ～ 150"));
  EXPECT_EQ(table->item(4, 0)->text(), QStringLiteral("合計"));
  EXPECT_EQ(table->horizontalHeaderItem(4)->text(), QStringLiteral("1組\n累積度数(人)"));
  // Row 2 is the class 155 ～ 160. The value 155 counts here because a class includes its lower
  // limit.
  EXPECT_EQ(table->item(2, 4)->text(), QStringLiteral("4"));  // 148.2, 151.3, 155, 156.3
  EXPECT_FALSE(table->item(0, 2)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(table->accessibleName().isEmpty());

  // Ctrl+C copies the selection as one value a cell.
  table->setRangeSelected(QTableWidgetSelectionRange(0, 2, 1, 3), true);
  QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
  QApplication::sendEvent(table, &copy);
  // back() on an empty vector is undefined, so the test stops if nothing was copied.
  ASSERT_FALSE(w.shell.copiedTables.empty());
  EXPECT_EQ(w.shell.copiedTables.back().tabText, QStringLiteral("1\t0.20\r\n1\t0.20\r\n"));
  window->findChild<QPushButton*>(QStringLiteral("Copy"))->click();
  EXPECT_TRUE(w.shell.copiedTables.back().tabText.startsWith(QStringLiteral("階級(cm) 以上 ～ 未満\t")));

  // Unticking data set 2 on the main window takes its columns away at once.
  w.child<QCheckBox>("DataSet2Check")->click();
  // The four columns of data set 2 are gone, 10 - 4 = 6, in the window that stayed open.
  EXPECT_EQ(table->columnCount(), 6);
  // A refused table empties it.
  w.program.mainWindow.widthBox.text = QStringLiteral("0");
  w.child<QPushButton>("TableButton")->click();
  EXPECT_EQ(table->rowCount(), 0);

  window->findChild<QPushButton*>(QStringLiteral("Close"))->click();
  // Closing may leave work queued, so it is processed before the window is looked up. The pointers
  // to the window and its table are not used after this.
  QApplication::processEvents();
  EXPECT_EQ(w.window->windowOf(w.program.cumulativeTable), nullptr);
  EXPECT_FALSE(w.program.cumulativeTable.loaded);
  testing::saveShot(w.window.get(), QStringLiteral("main-window-after-cumulative"));
}

TEST_F(Windows, TheBoxPlotWindowShowsTheNumbersAndTheDrawing) {
  // No table is made first: the box plots work from the loaded values.
  useMenu([this] { rightClick(picture("GraphPicture")); }, 0);
  ProgramWindow* window = w.window->windowOf(w.program.boxPlot);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("箱ひげ図\u3000by Ostrevin"));
  auto* table = window->findChild<QTableWidget*>(QStringLiteral("Table"));
  ASSERT_NE(table, nullptr);
  // A column of names and one for each data set.
  EXPECT_EQ(table->columnCount(), 3);
  EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("1組"));
  // The lower quartile of 148.2, 151.3, 155, 156.3, 160.1: the median 155 is left out, and the
  // lower half gives (148.2 + 151.3) / 2 = 149.75.
  EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("149.75"));  // between 148.2 and 151.3
  // The median of two values is their mean, (150 + 158.4) / 2 = 154.2.
  EXPECT_EQ(table->item(2, 2)->text(), QStringLiteral("154.2"));
  auto* drawing = window->findChild<PictureBox*>(QStringLiteral("Picture"));
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(drawing->size(), QSize(kBoxPlotWidth, kBoxPlotHeight));
  testing::saveShot(window, QStringLiteral("boxplot-window"));

  w.child<QCheckBox>("DataSet1Check")->click();
  EXPECT_EQ(table->columnCount(), 2);
  // Data set 2 moves up into the place of the unticked one.
  EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("2組"));

  window->findChild<QPushButton*>(QStringLiteral("Save"))->click();
  ASSERT_EQ(w.shell.savedPictures.size(), 1U);
  EXPECT_EQ(w.shell.savedPictures[0].proposedName, QStringLiteral("箱ひげ図.png"));
  window->close();
  QApplication::processEvents();
  EXPECT_FALSE(w.program.boxPlot.loaded);
}

// A row of the cumulative table chosen by a click or the keyboard lights its class there and in
// the main window's pictures; Escape clears it. Opening the window chooses nothing.
TEST_F(Windows, TheCumulativeTableChoosesAndLightsAClassRow) {
  makeTable();
  useMenu([this] { rightClick(picture("TablePicture")); }, 0);
  ProgramWindow* window = w.window->windowOf(w.program.cumulativeTable);
  ASSERT_NE(window, nullptr);
  auto* table = window->findChild<QTableWidget*>(QStringLiteral("Table"));
  ASSERT_NE(table, nullptr);
  // Anything that opening left queued gets its turn first, so a class chosen late would still be
  // caught by the next check.
  QApplication::processEvents();
  EXPECT_FALSE(w.program.state.classChosen);
  // A lit row is known by the grey background of its first cell.
  const auto litRows = [table] {
    std::vector<int> rows;
    for (int r = 0; r < table->rowCount(); ++r)
      if (table->item(r, 0)->background().color() == QColor(0xD8, 0xD8, 0xD8)) rows.push_back(r);
    return rows;
  };
  EXPECT_TRUE(litRows().empty());

  // The keyboard: from the first row two rows down, to 155 ～ 160.
  table->setCurrentCell(0, 1);
  // Moving the current cell is what the arrow keys do. Row 2 starts at 145 + 2 × 5 = 155.
  table->setCurrentCell(2, 1);
  EXPECT_TRUE(w.program.state.classChosen);
  EXPECT_EQ(w.program.state.chosenClassStart, 155);
  // Exactly one row is lit, so the light of the row passed on the way is gone.
  EXPECT_EQ(litRows(), std::vector{2});
  // A click on another row.
  const QRect cell = table->visualItemRect(table->item(1, 3));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(cell.center()),
                    table->viewport()->mapToGlobal(QPointF(cell.center())), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(table->viewport(), &press);
  EXPECT_EQ(w.program.state.chosenClassStart, 150);
  EXPECT_EQ(litRows(), std::vector{1});
  // The main window's table picture has taken up the choice as well.
  EXPECT_FALSE(w.program.mainWindow.tableCells.cells.empty());

  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Escape goes to the cumulative table itself and clears both the choice in the state and the lit
  // row.
  QApplication::sendEvent(table, &escape);
  EXPECT_FALSE(w.program.state.classChosen);
  EXPECT_TRUE(litRows().empty());
}

}  // namespace
}  // namespace tabulark
