// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetProgram.h"

#include <QAccessible>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

using testing::WidgetProgram;

QString describedAs(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// Once a click of the load, table or graph button is done, a notice (a notification, which a
// screen reader says as it shows) tells what came about; a click that brought up a message,
// which said it, leaves the notice as it was.
TEST(MainWindowSpeech, ANoticeTellsWhatAClickDid) {
  WidgetProgram w;
  QFile file(QDir(w.folder.path()).filePath(u"1.txt"_s));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(u"身長(cm) 1組(人)\r\n151.3\r\n150\r\n153.9\r\n"_s.toUtf8());
  file.close();
  auto* notice = w.window->findChild<QWidget*>(u"Notice"_s);
  ASSERT_NE(notice, nullptr);
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(notice);
  EXPECT_EQ(spoken->role(), QAccessible::Notification);
  EXPECT_FALSE(notice->isVisible());

  const struct {
    const char* button;
    const char* said;  // null: not shown
  } cases[] = {
      {"LoadButton2", nullptr},  // no 2.txt: a message says so
      {"LoadButton1", "資料〔 1.txt 〕を読み込みました（3 個）"},
      {"TableButton", "度数分布表を作成しました"},
      {"GraphButton", "度数分布表とグラフを作成しました"},
      {"StatsButton1", "度数分布表とグラフを作成しました"},  // its window is heard: nothing new
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    auto* button = w.child<QPushButton>(c.button);
    ASSERT_NE(button, nullptr);
    button->click();
    QApplication::processEvents();
    EXPECT_EQ(notice->isVisible(), c.said != nullptr);
    if (c.said != nullptr) {
      EXPECT_EQ(spoken->text(QAccessible::Name).toStdString(), c.said);
    }
  }
  EXPECT_EQ(w.shell.messages.size(), 1U);

  // Reached by the keyboard, the graph's focus goes to its cell cursor, which a screen reader
  // says; its overview follows as the notice. 151.3 and 150 in 150 以上 152 未満, 153.9 above.
  w.program.mainWindow.startBox.text = u"150"_s;
  w.program.mainWindow.widthBox.text = u"2"_s;
  w.child<QPushButton>("GraphButton")->click();
  w.window->activateWindow();
  QApplication::processEvents();
  auto* graph = w.window->findChild<QWidget*>(u"GraphPicture"_s);
  ASSERT_NE(graph, nullptr);
  graph->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(graph->hasFocus());
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_TRUE(spoken->text(QAccessible::Name)
                  .startsWith(u"度数分布多角形（1組 3 人）。1組の最頻値は 151（150 以上 152 未満の階級、2 人）。"_s))
      << spoken->text(QAccessible::Name).toStdString();
}

// The start and width boxes: an empty one says so; the whole text is one run of text
// attributes (Qt's own gave every character an empty run, and Orca read "14" for 140); and a
// box reached by Tab selects its text only once the focus is told.
TEST(MainWindowSpeech, TheTextBoxesReadWhole) {
  WidgetProgram w;
  auto* start = w.child<QLineEdit>("StartBox");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(describedAs(start).toStdString(), "空欄");
  w.program.mainWindow.startBox.text = u"140"_s;
  w.window->refresh();
  EXPECT_EQ(describedAs(start).toStdString(), "");
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(start)->textInterface();
  ASSERT_NE(text, nullptr);
  for (int offset = 0; offset < 3; ++offset) {
    SCOPED_TRACE(offset);
    int from = -1;
    int to = -1;
    text->attributes(offset, &from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 3);
  }
  EXPECT_EQ(text->text(0, 3).toStdString(), "140");

  w.window->activateWindow();
  QApplication::processEvents();
  start->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(start->hasFocus());
  EXPECT_FALSE(start->hasSelectedText());
  QApplication::processEvents();
  EXPECT_EQ(start->selectedText().toStdString(), "140");
}

}  // namespace
}  // namespace tabulark
