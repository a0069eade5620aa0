// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dot-plot window: opened from the graph's menu, its picture explains each dot and its
// check box draws the histogram behind the dots.
#include "WidgetProgram.h"
#include "app/FollowingWindows.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/picture/PictureBox.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

using testing::WidgetProgram;

TEST(DotPlotWindow, ShowsThePictureItsCellsAndTheSwitch) {
  WidgetProgram w;
  QFile file(QDir(w.folder.path()).filePath(u"1.txt"_s));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(u"身長(cm) 1組(人)\r\n151.3\r\n150\r\n153.9\r\n"_s.toUtf8());
  file.close();
  w.child<QPushButton>("LoadButton1")->click();
  w.program.mainWindow.startBox.text = u"150"_s;
  w.program.mainWindow.widthBox.text = u"2"_s;
  w.program.mainWindow.tableButton.click();
  w.program.mainWindow.graphMenu.items[kDotPlotItem].click();
  QApplication::processEvents();
  ProgramWindow* window = w.window->windowOf(w.program.dotPlot);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), u"ドットプロット\u3000by Ostrevin"_s);
  auto* picture = window->findChild<PictureBox*>(u"Picture"_s);
  auto* check = window->findChild<QCheckBox*>(u"HistogramCheck"_s);
  ASSERT_TRUE(picture && check);
  EXPECT_EQ(picture->size(), QSize(kDotPlotWidth, kDotPlotHeight));
  EXPECT_EQ(picture->cells(), &w.program.dotPlot.dots);
  EXPECT_EQ(picture->cellKind(), PictureBox::CellKind::Table);
  EXPECT_EQ(picture->cursorCell()->text, u"150"_s);
  EXPECT_EQ(check->text(), u"ヒストグラムを重ねる"_s);
  EXPECT_FALSE(check->isChecked());
  check->click();
  EXPECT_TRUE(w.program.dotPlot.histogram.ticked());
  EXPECT_TRUE(check->isChecked());
  // The bars behind the dots: the first class's bar (x 158 to 266), two values (14 pixels) high, in data set 1's paler
  // colour.
  const QImage image = w.pictures.dotPlotPicture.image();
  EXPECT_EQ(QColor(image.pixel(180, 345)), QColor(255, 191, 127));
  testing::saveShot(window, u"dotplot-window"_s);
  window->findChild<QPushButton*>(u"Close"_s)->click();
  QApplication::processEvents();
  EXPECT_FALSE(w.program.dotPlot.loaded);
}

}  // namespace
}  // namespace tabulark
