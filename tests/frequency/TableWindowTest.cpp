// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table button clicked in the real main window, offscreen.
#include "FrequencyFixture.h"
#include "WidgetProgram.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using testing::saveShot;
using testing::WidgetProgram;

// Sets up a data set of nine values and the typed class start and width in the program's state,
// then clicks the real table button. The window is refreshed after the state is filled and before
// the click. The click has to count the classes, draw the table picture and enable StatsButton1,
// which starts disabled. The picture is checked on a grab of its widget, by counting dark pixels.
TEST(TableWindow, TableButtonDrawsTheTableAndEnablesStatsButton1) {
  WidgetProgram w;
  DataSet& d = w.program.state.dataSet(1);
  d.dataLines[0] = QStringLiteral("身長(cm) 1組(人)");
  const double values[] = {142, 147.5, 150, 151, 155, 158, 160, 163, 171};
  for (int i = 0; i < 9; ++i) d.dataLines[static_cast<std::size_t>(i) + 1] = canonicalText(values[i]);
  d.lineCount = 10;
  d.maxValue = 171;
  w.program.mainWindow.dataSetChecks[0].enabled = true;
  w.program.mainWindow.dataSetChecks[0].value = 1;
  w.program.mainWindow.startBox.text = QStringLiteral("140");
  w.program.mainWindow.widthBox.text = QStringLiteral("5");
  w.window->refresh();

  auto* tableButton = w.child<QPushButton>("TableButton");
  auto* statsButton1 = w.child<QPushButton>("StatsButton1");
  ASSERT_NE(tableButton, nullptr);
  ASSERT_NE(statsButton1, nullptr);
  EXPECT_FALSE(statsButton1->isEnabled());
  tableButton->click();
  QApplication::processEvents();

  // The largest value lies 31 above the start: 31 / 5 is 6.2, so 171 falls in the seventh class,
  // 170 to 175.
  EXPECT_EQ(w.program.state.classCount, 7);
  EXPECT_TRUE(statsButton1->isEnabled());
  const QImage shown = w.child<QWidget>("TablePicture")->grab().toImage();
  // The first row's count ("  2" at 205, 72 + 16.5) is on the screen.
  int dark = 0;
  for (int y = 89; y < 113; ++y)
    for (int x = 205; x < 250; ++x) dark += qGray(shown.pixel(x, y)) < 80 ? 1 : 0;
  EXPECT_GT(dark, 10);
  saveShot(w.window.get(), QStringLiteral("table-window"));
}

}  // namespace
}  // namespace tabulark
