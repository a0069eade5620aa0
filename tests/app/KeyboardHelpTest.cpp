// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetProgram.h"
#include "ui/parts/ProgramWindow.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace tabulark {
namespace {

using testing::WidgetProgram;

// The main window, active as a pupil's is, so that its keys work.
struct ActiveProgram : WidgetProgram {
  // Qt gives a window's shortcuts their effect only while that window is active, and activation
  // arrives later from the window system, so the constructor waits for it. It uses EXPECT because
  // a fatal assertion cannot return from a constructor.
  ActiveProgram() {
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  // Sends the keys where a pupil's typing would go: to the widget with the focus, or to the window
  // itself while nothing has it. The events are then processed so that the caller sees the
  // finished effect.
  void press(const QKeySequence& keys) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keySequence(focus != nullptr ? focus : window.get(), keys);
    QApplication::processEvents();
  }
  // Data set 1 loaded and drawn, so that the box plots can open.
  void loadDataSet1() {
    QFile file(QDir(folder.path()).filePath(QStringLiteral("1.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("身長(cm) 1組(人)\r\n151.3\r\n156.3\r\n148.2\r\n");
    // Closing flushes the buffered bytes; the click on LoadButton1 then finds the whole file.
    file.close();
    child<QPushButton>("LoadButton1")->click();
    QApplication::processEvents();
  }
};

TEST(KeyboardHelp, TheKeysMoveTheFocusToTheMainPlaces) {
  ActiveProgram w;
  // The cases run in order in one program, and no two neighbours share a target, so each press
  // after the first must really move the focus. The last Alt+1 has to bring it back from the
  // graph.
  const struct {
    const char* keys;
    const char* focused;
  } cases[] = {{"Alt+1", "LoadButton1"},
               {"Ctrl+T", "TablePicture"},
               {"Alt+2", "LoadButton2"},
               {"Ctrl+G", "GraphPicture"},
               {"Alt+1", "LoadButton1"}};
  for (const auto& c : cases) {
    w.press(QKeySequence(QString::fromLatin1(c.keys)));
    // Fatal, because the next line reads the name through this pointer.
    ASSERT_NE(QApplication::focusWidget(), nullptr) << c.keys;
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.focused) << c.keys;
  }
}

TEST(KeyboardHelp, CtrlBOpensTheBoxPlotsOnlyWhenTheGraphMenuWould) {
  ActiveProgram w;
  w.press(QKeySequence(QStringLiteral("Ctrl+B")));
  EXPECT_FALSE(w.program.boxPlot.loaded);  // nothing loaded yet: the menu item is greyed out
  w.loadDataSet1();
  // Item 0 of the graph menu opens the box plots. The first press came while it was greyed out and
  // the second comes once it is enabled, so the key is held to the same condition as the item.
  ASSERT_TRUE(w.program.mainWindow.graphMenu.items[0].enabled);
  w.press(QKeySequence(QStringLiteral("Ctrl+B")));
  EXPECT_TRUE(w.program.boxPlot.loaded);
  ProgramWindow* boxPlot = w.window->windowOf(w.program.boxPlot);
  ASSERT_NE(boxPlot, nullptr);
  EXPECT_TRUE(boxPlot->isVisible());
}

TEST(KeyboardHelp, F1OpensTheHelpOnceAndItsButtonClosesIt) {
  ActiveProgram w;
  w.press(QKeySequence(Qt::Key_F1));
  // The help may have become the active window when it opened. The main window is made active
  // again so that the second F1 reaches its shortcut.
  w.window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
  w.press(QKeySequence(Qt::Key_F1));
  // Counts windows instead of asking windowOf, which returns a single window and could not reveal
  // a second one.
  int shown = 0;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->objectName() == QStringLiteral("KeyboardHelp")) ++shown;
  EXPECT_EQ(shown, 1);
  ProgramWindow* help = w.window->windowOf(w.program.keyboardHelp);
  ASSERT_NE(help, nullptr);
  auto* close = help->findChild<QPushButton*>(QStringLiteral("Close"));
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
  close->click();
  QApplication::processEvents();
  // Closing must clear both sides: the loaded flag in the program and the widget window kept for
  // it.
  EXPECT_FALSE(w.program.keyboardHelp.loaded);
  EXPECT_EQ(w.window->windowOf(w.program.keyboardHelp), nullptr);
}

// Every key of the main window and of the pictures has its row, with what it does, under the
// headings a screen reader reads with each cell.
TEST(KeyboardHelp, TheHelpListsEveryKeyOfBothTables) {
  WidgetProgram w;
  // Clicks the model's own item rather than pressing F1, so a plain WidgetProgram will do and no
  // window has to be active.
  w.program.keyboardHelp.open.click();
  ProgramWindow* help = w.window->windowOf(w.program.keyboardHelp);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->windowTitle(), QStringLiteral("キーボードでの使い方\u3000by Ostrevin"));
  auto* table = help->findChild<QTableWidget*>(QStringLiteral("Keys"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("キー"));
  EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("すること"));
  std::vector<std::pair<QString, QString>> listed;
  listed.reserve(static_cast<std::size_t>(table->rowCount()));
  for (int r = 0; r < table->rowCount(); ++r) listed.emplace_back(table->item(r, 0)->text(), table->item(r, 1)->text());
  // The six keys of the main window come first, followed by one row for each entry of kProgramKeys
  // in that table's order. Changing a main window key means changing its row here; picture keys
  // follow by themselves.
  std::vector<std::pair<QString, QString>> expected = {
      {QStringLiteral("Alt+1"), QStringLiteral("資料〔 1.txt 〕の読込ボタンへ移る")},
      {QStringLiteral("Alt+2"), QStringLiteral("資料〔 2.txt 〕の読込ボタンへ移る")},
      {QStringLiteral("Ctrl+T"), QStringLiteral("度数分布表へ移る")},
      {QStringLiteral("Ctrl+G"), QStringLiteral("グラフへ移る")},
      {QStringLiteral("Ctrl+B"), QStringLiteral("箱ひげ図を表示する")},
      {QStringLiteral("F1"), QStringLiteral("キーボードでの使い方を表示する")},
  };
  // The pictures' keys, whatever that table holds, each said where it works.
  for (const ProgramKey& key : kProgramKeys)
    expected.emplace_back(
        QString::fromUtf8(key.keys),
        QString::fromUtf8(key.what) + (key.where == ProgramKey::Where::Graph ? QStringLiteral("（グラフで）")
                                                                             : QStringLiteral("（表・グラフで）")));
  // Compares the vectors as a whole, so a missing, doubled or reordered row fails as well as a
  // wrong text.
  EXPECT_EQ(listed, expected);
  // The table shows every row without scrolling.
  const QRect lastRow = table->visualItemRect(table->item(table->rowCount() - 1, 1));
  // visualItemRect is given in viewport coordinates. If the last cell of the last row ends within
  // the viewport, the rows above it fit too.
  EXPECT_LE(lastRow.bottom(), table->viewport()->height());
  EXPECT_LE(lastRow.right(), table->viewport()->width());
}

// None of the main window's keys is one the program already gives a meaning.
TEST(KeyboardHelp, TheMainWindowKeysTakeNoKeyInUse) {
  testing::widgetApplication();  // QKeySequence reads its text through the application
  // Written out by hand, so a key that gains a meaning elsewhere is guarded only once it is added
  // here. QKeySequence::Copy stands for the platform's own copy key, such as Ctrl+C on Windows.
  const QKeySequence taken[] = {
      QKeySequence(Qt::Key_Tab),
      QKeySequence(Qt::Key_Left),
      QKeySequence(Qt::Key_Right),
      QKeySequence(Qt::Key_Up),
      QKeySequence(Qt::Key_Down),
      QKeySequence(Qt::Key_Home),
      QKeySequence(Qt::Key_End),
      QKeySequence(QStringLiteral("Shift+F10")),
      QKeySequence(Qt::Key_Menu),
      QKeySequence::Copy,
      QKeySequence(QStringLiteral("Ctrl+S")),
      QKeySequence(Qt::Key_P),
      QKeySequence(Qt::Key_M),
      QKeySequence(Qt::Key_L),
      QKeySequence(Qt::Key_Escape),
  };
  std::set<QString> seen;
  for (const WindowKey& key : kWindowKeys) {
    const QKeySequence keys(QString::fromLatin1(key.keys));
    // An empty sequence would differ from each key in taken and so slip through the comparison
    // below.
    EXPECT_FALSE(keys.isEmpty()) << key.keys;
    // insert() reports false for a text already in the set, so two entries of kWindowKeys with the
    // same key fail. toString() gives one spelling for each key, whatever its case in the table.
    EXPECT_TRUE(seen.insert(keys.toString()).second) << key.keys;
    for (const QKeySequence& t : taken) EXPECT_NE(keys, t) << key.keys;
  }
}

}  // namespace
}  // namespace tabulark
