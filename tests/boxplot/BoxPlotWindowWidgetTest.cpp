// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The box-plot window shows the figure of the quartiles under the box plots, within the
// screen, and hands each cell its explanation.
#include "ShownText.h"
#include "WidgetProgram.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/picture/PictureBox.h"

#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

using testing::WidgetProgram;

// Fixture for a box-plot window built from real files. load() writes a data file and clicks its
// load button, and open() goes through the graph menu, so the tests take the user's route. Loading
// again while the window is open updates the same window.
struct BoxPlotWindow : ::testing::Test {
  // Writes a header and `count` values to k.txt, then loads it as data set k. It returns void
  // because gtest's ASSERT macros need that.
  void load(int k, int count) {
    QString text = u"身長(cm) %1組(人)\r\n"_s.arg(k);
    // One-decimal values from 140 up to 169.9, out of order: i = 1 gives 143.7, and i = 9 gives
    // 333 % 300 = 33, so 143.3. As 37 and 300 share no factor, the first 300 values are all
    // different.
    for (int i = 0; i < count; ++i) text += QString::number(140 + (i * 37) % 300 / 10.0) + u"\r\n"_s;
    QFile file(QDir(w.folder.path()).filePath(u"%1.txt"_s.arg(k)));
    // WriteOnly empties an existing file, so a second load of the same k leaves none of the
    // earlier values behind.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    // Closed before the click, so that everything written has reached the file when the program
    // reads it.
    file.close();
    w.child<QPushButton>(k == 1 ? "LoadButton1" : "LoadButton2")->click();
    QApplication::processEvents();
  }
  // The result may be null, so the caller checks it before use.
  ProgramWindow* open() {
    w.program.mainWindow.graphMenu.items[0].click();
    w.window->refresh();
    QApplication::processEvents();
    return w.window->windowOf(w.program.boxPlot);
  }
  WidgetProgram w;
};

// Widgets with different parents have positions in different coordinates. Global ones can be
// compared with each other.
QRect globalRect(const QWidget* widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

TEST_F(BoxPlotWindow, ShowsTheFigureUnderTheBoxPlotsWithinTheScreen) {
  load(1, 199);
  load(2, 199);
  ProgramWindow* window = open();
  ASSERT_NE(window, nullptr);
  const auto* picture = window->findChild<PictureBox*>(u"Picture"_s);
  auto* figure = window->findChild<PictureBox*>(u"QuartileFigure"_s);
  const auto* area = window->findChild<QScrollArea*>(u"QuartileFigureArea"_s);
  ASSERT_TRUE(picture && figure && area);
  EXPECT_EQ(picture->size(), QSize(kBoxPlotWidth, kBoxPlotHeight));
  const int tall = w.program.boxPlot.figureHeight;
  EXPECT_GT(tall, 1000);
  EXPECT_EQ(figure->size(), QSize(kQuartileFigureWidth, tall));
  EXPECT_GE(globalRect(area).top(), globalRect(picture).bottom());
  EXPECT_EQ(globalRect(area).left(), globalRect(picture).left());
  EXPECT_EQ(figure->accessibleName(), u"四分位数の求め方"_s);
  EXPECT_EQ(figure->accessibleDescription(), w.program.boxPlot.figureDescription);
  EXPECT_TRUE(figure->accessibleDescription().startsWith(u"1組：199 個を小さい順に並べた 100 番目の値"_s));
  // Taller than the screen: it scrolls, and the whole window stays inside.
  const QRect screen = window->screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(window->frameGeometry())) << screen.height() << " " << window->frameGeometry().height();
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  // The figure takes the focus, where a screen reader reads its working; its keys scroll it.
  EXPECT_TRUE(figure->focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(area->accessibleName(), u"四分位数の求め方"_s);
  EXPECT_EQ(area->accessibleDescription(), figure->accessibleDescription());
  QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  QApplication::sendEvent(figure, &pageDown);
  EXPECT_GT(area->verticalScrollBar()->value(), 0);
  EXPECT_GE(area->viewport()->width(), kQuartileFigureWidth);
  testing::saveShot(window, u"boxplot-window-199"_s);

  // Each cell tells its working.
  const auto* table = window->findChild<QTableWidget*>(u"Table"_s);
  ASSERT_NE(table, nullptr);
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 8; ++row)
      EXPECT_EQ(testing::shownAsGuessed(table->item(row, column)->toolTip()),
                w.program.boxPlot.explanations[static_cast<std::size_t>(column)][row])
          << row << "," << column;

  // Two values and one: the figure shrinks to what it takes and needs no scrolling.
  load(1, 2);
  load(2, 1);
  EXPECT_EQ(figure->size(), QSize(kQuartileFigureWidth, w.program.boxPlot.figureHeight));
  EXPECT_LT(w.program.boxPlot.figureHeight, 300);
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
  EXPECT_EQ(area->viewport()->height(), figure->height());
  EXPECT_TRUE(screen.contains(window->frameGeometry()));
  testing::saveShot(window, u"boxplot-window-few"_s);
}

// The check box beside the buttons puts each box plot over its histogram, whose bars and
// marks the picture then explains; unticked, the picture explains nothing, as before.
TEST_F(BoxPlotWindow, TheCheckBoxPutsTheBoxPlotsOverTheHistograms) {
  load(1, 30);
  w.program.mainWindow.startBox.text = u"140"_s;
  w.program.mainWindow.widthBox.text = u"5"_s;
  w.child<QPushButton>("TableButton")->click();
  ProgramWindow* window = open();
  ASSERT_NE(window, nullptr);
  auto* check = window->findChild<QCheckBox*>(u"HistogramCheck"_s);
  const auto* picture = window->findChild<PictureBox*>(u"Picture"_s);
  ASSERT_TRUE(check && picture);
  EXPECT_EQ(check->text(), u"ヒストグラムと重ねる"_s);
  EXPECT_FALSE(check->isChecked());
  ASSERT_NE(picture->cells(), nullptr);
  EXPECT_TRUE(picture->cells()->cells.empty());
  check->click();
  w.window->refresh();
  EXPECT_TRUE(w.program.boxPlot.histogram.ticked());
  EXPECT_TRUE(check->isChecked());
  ASSERT_EQ(picture->cells(), &w.program.boxPlot.pictureCells);
  const ExplainedCell* first = picture->cells()->cellAt(0, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->explanation.startsWith(u"1組：140 以上 145 未満の階級の度数 "_s))
      << first->explanation.toStdString();
  testing::saveShot(window, u"boxplot-window-histogram"_s);
  check->click();
  w.window->refresh();
  EXPECT_TRUE(picture->cells()->cells.empty());
}

}  // namespace
}  // namespace tabulark
