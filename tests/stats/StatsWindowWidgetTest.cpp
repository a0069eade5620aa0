// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TwoDataSets.h"
#include "WidgetProgram.h"
#include "ui/parts/ProgramWindow.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using testing::WidgetProgram;

// Fixture that writes the statistics straight into both data sets, so the tests know the shown
// values without making a table first. The two sets differ on purpose in decimals and in number
// kinds, so that a window reading the wrong set shows up.
class StatsWindowWidgets : public ::testing::Test {
 protected:
  StatsWindowWidgets() {
    DataSet& d1 = w.program.state.dataSet(1);
    d1.seriesLabel = QStringLiteral("1組");
    // Range and mean are both whole numbers here, yet the test expects "27" for the range and
    // "153.0" for the mean: the one decimal set below shows in the mean but not in the range or
    // the mode.
    d1.range = 27.0;
    d1.mean = 153.0;
    d1.decimals = 1;
    d1.median = 152.5;
    d1.mode = -9999.0;
    DataSet& d2 = w.program.state.dataSet(2);
    d2.seriesLabel = QStringLiteral("2組");
    d2.range = 30.0;
    // 150.25 and 148.5 are exact in binary single precision, so the expected texts carry no
    // rounding digits.
    d2.mean = Number::singlePrecision(150.25);
    d2.decimals = 2;
    d2.median = 150.0;
    d2.mode = Number::singlePrecision(148.5);
    // As the first table with both data sets leaves them.
    w.program.mainWindow.statsButton1.enabled = true;
    w.program.mainWindow.statsButton2.enabled = true;
    // The enabled flags were set directly, not by a user action, so the widgets must be brought up
    // to date before click() checks isEnabled().
    w.window->refresh();
  }

  // Presses a button found by object name; parent must not be null. A failed ASSERT leaves this
  // helper but not the calling test, which goes on to its own checks.
  void click(QWidget* parent, const char* name) {
    auto* button = parent->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isEnabled()) << name;
    button->click();
    // Lets the events posted by the click run before the caller looks at the windows.
    QApplication::processEvents();
  }
  void clickMain(const char* name) { click(w.window.get(), name); }
  // Looks the window up anew at each call and gives null once it is closed, so tests need not keep
  // a pointer across a close.
  ProgramWindow* statsWindow(int k) { return w.window->windowOf(w.program.statsWindow(k)); }
  // A missing label gives a marker text, so the comparison fails with a readable message instead
  // of a null dereference.
  QString labelText(QWidget* window, const char* name) const {
    auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("<missing>");
  }

  WidgetProgram w;
};

TEST_F(StatsWindowWidgets, BothWindowsShowTheirValuesAtTheirPlaces) {
  clickMain("StatsButton1");
  clickMain("StatsButton2");
  ProgramWindow* window1 = statsWindow(1);
  ProgramWindow* window2 = statsWindow(2);
  ASSERT_NE(window1, nullptr);
  ASSERT_NE(window2, nullptr);
  EXPECT_TRUE(window1->isVisible());
  EXPECT_TRUE(window2->isVisible());
  EXPECT_EQ(w.program.state.openStatsWindows, OpenStatsWindows::Both);

  for (QWidget* f : {static_cast<QWidget*>(window1), static_cast<QWidget*>(window2)}) {
    SCOPED_TRACE(f->objectName().toStdString());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Ostrevin"));
    EXPECT_EQ(f->size(), QSize(173, 166));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("MeanValue"))->geometry(), QRect(88, 64, 73, 17));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("ModeCaption"))->pos(), QPoint(24, 112));
    EXPECT_EQ(f->findChild<QPushButton*>(QStringLiteral("Close"))->geometry(), QRect(104, 136, 57, 25));
    EXPECT_EQ(f->findChild<QPushButton*>(QStringLiteral("Close"))->text(), QStringLiteral("閉じる"));
  }
  // The windows stand side by side: 819 - 579 = 240 pixels apart, more than their width of 173.
  EXPECT_EQ(window1->pos(), QPoint(579, 110));
  EXPECT_EQ(window2->pos(), QPoint(819, 110));
  EXPECT_EQ(window1->palette().color(QPalette::Window), QColor(0xFF, 0xE0, 0xC0));
  EXPECT_EQ(window2->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xFF));
  EXPECT_EQ(window1->findChild<QLabel*>(QStringLiteral("RangeValue"))->palette().color(QPalette::Window),
            QColor(0xFF, 0xFF, 0x80));

  EXPECT_EQ(labelText(window1, "SeriesLabel"), QStringLiteral("1組"));
  EXPECT_EQ(labelText(window1, "RangeCaption"), QStringLiteral("範   囲"));
  EXPECT_EQ(labelText(window1, "RangeValue"), QStringLiteral("27"));
  EXPECT_EQ(labelText(window1, "MeanValue"), QStringLiteral("153.0"));
  EXPECT_EQ(labelText(window1, "MedianValue"), QStringLiteral("152.5"));
  EXPECT_EQ(labelText(window1, "ModeValue"), QStringLiteral("-9999"));
  EXPECT_EQ(labelText(window1, "DataFile"), QStringLiteral("資料〔 1.txt 〕"));
  EXPECT_EQ(labelText(window2, "SeriesLabel"), QStringLiteral("2組"));
  // This caption is not the same string as in window 1: it has an ideographic space (U+3000) and a
  // plain one, where window 1 has plain spaces.
  EXPECT_EQ(labelText(window2, "RangeCaption"), QStringLiteral("範\u3000 囲"));
  EXPECT_EQ(labelText(window2, "MeanValue"), QStringLiteral("150.25"));
  EXPECT_EQ(labelText(window2, "ModeValue"), QStringLiteral("148.5"));
  EXPECT_EQ(labelText(window2, "DataFile"), QStringLiteral("資料〔 2.txt 〕"));

  testing::saveShot(window1, QStringLiteral("StatsWindow1"));
  testing::saveShot(window2, QStringLiteral("StatsWindow2"));
}

TEST_F(StatsWindowWidgets, CloseButtonsInEitherOrder) {
  const struct {
    const char* name;
    int first;  // the window closed first
  } orders[] = {{"StatsWindow1First", 1}, {"StatsWindow2First", 2}};
  // Both orders run on the same program, so the second pass also shows that the buttons open the
  // windows again after both were closed.
  for (const auto& order : orders) {
    SCOPED_TRACE(order.name);
    clickMain("StatsButton1");
    clickMain("StatsButton2");
    ASSERT_EQ(w.program.state.openStatsWindows, OpenStatsWindows::Both);
    // The other window's number: 3 - 1 = 2 and 3 - 2 = 1.
    const int second = 3 - order.first;

    click(statsWindow(order.first), "Close");
    EXPECT_EQ(statsWindow(order.first), nullptr);
    ASSERT_NE(statsWindow(second), nullptr);
    EXPECT_TRUE(statsWindow(second)->isVisible());
    // The state names the window still open: closing 1 first leaves DataSet2.
    EXPECT_EQ(w.program.state.openStatsWindows, second == 1 ? OpenStatsWindows::DataSet1 : OpenStatsWindows::DataSet2);

    click(statsWindow(second), "Close");
    EXPECT_EQ(statsWindow(second), nullptr);
    EXPECT_EQ(w.program.state.openStatsWindows, OpenStatsWindows::Neither);
    EXPECT_TRUE(w.window->isVisible());
  }
}

TEST_F(StatsWindowWidgets, TitleBarCloseKeepsTheState) {
  clickMain("StatsButton1");
  clickMain("StatsButton2");
  ASSERT_NE(statsWindow(1), nullptr);
  // Closes the widget as the title bar does, without going through the window's Close button, so
  // the state still says Both afterwards.
  statsWindow(1)->close();
  QApplication::processEvents();
  EXPECT_EQ(statsWindow(1), nullptr);
  EXPECT_EQ(w.program.state.openStatsWindows, OpenStatsWindows::Both);
  click(statsWindow(2), "Close");
  // Taking window 2 out of Both leaves DataSet1, and the windows follow the state: window 1,
  // closed by its title bar, is shown again.
  EXPECT_EQ(w.program.state.openStatsWindows, OpenStatsWindows::DataSet1);
  ASSERT_NE(statsWindow(1), nullptr);
  EXPECT_TRUE(statsWindow(1)->isVisible());
  EXPECT_EQ(statsWindow(2), nullptr);
}

// Runs without the fixture, so the values shown come from a table really made from the data.
TEST(StatsWindowTable, ATableEnablesTheButtonsAndTheNextTableClosesTheWindows) {
  WidgetProgram w;
  testing::fillTwoDataSets(w.program);
  w.window->refresh();
  auto click = [](QWidget* parent, const char* name) {
    auto* button = parent->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isEnabled()) << name;
    button->click();
    QApplication::processEvents();
  };
  click(w.window.get(), "TableButton");
  // Stops here if no table was made, as the statistics checked below would then mean nothing.
  ASSERT_GT(w.program.state.classCount, 0);
  click(w.window.get(), "StatsButton2");
  click(w.window.get(), "StatsButton1");
  ProgramWindow* window1 = w.window->windowOf(w.program.statsWindow1);
  ProgramWindow* window2 = w.window->windowOf(w.program.statsWindow2);
  ASSERT_NE(window1, nullptr);
  ASSERT_NE(window2, nullptr);
  EXPECT_EQ(w.program.state.openStatsWindows, OpenStatsWindows::Both);
  // The table has cut the series label out of the header and found the modes.
  EXPECT_EQ(window1->findChild<QLabel*>(QStringLiteral("SeriesLabel"))->text(), QStringLiteral("1組"));
  EXPECT_EQ(window1->findChild<QLabel*>(QStringLiteral("MeanValue"))->text(), QStringLiteral("153.5"));
  EXPECT_EQ(window1->findChild<QLabel*>(QStringLiteral("ModeValue"))->text(), QStringLiteral("152.5"));
  EXPECT_EQ(window2->findChild<QLabel*>(QStringLiteral("MeanValue"))->text(), QStringLiteral("149.9"));
  EXPECT_EQ(window2->findChild<QLabel*>(QStringLiteral("ModeValue"))->text(), QStringLiteral("147.5"));

  // The second table closes both windows, so they are looked up again rather than reached through
  // window1 and window2.
  click(w.window.get(), "TableButton");
  EXPECT_EQ(w.window->windowOf(w.program.statsWindow1), nullptr);
  EXPECT_EQ(w.window->windowOf(w.program.statsWindow2), nullptr);
  EXPECT_EQ(w.program.state.openStatsWindows, OpenStatsWindows::Neither);
}

// Series labels cut from the header lines are shown as they stand, never as markup: no
// italics, and no image loaded from a path that a header names.
TEST(StatsWindowTable, SeriesLabelsFromTheHeadersAreShownLiterally) {
  WidgetProgram w;
  testing::fillTwoDataSets(w.program);
  const QString redImage = testing::writeRedImage(w.folder);
  // Without a real image file, finding no red pixels at the end would prove nothing.
  ASSERT_FALSE(redImage.isEmpty());
  const QString label1 = QStringLiteral("<i>1組</i>");
  const QString label2 = QStringLiteral("<img src=%1>2組").arg(redImage);
  // The label sits between "身長(cm) " and "(人)" in the header line, where the table cuts it out.
  w.program.state.dataSet(1).dataLines[0] = QStringLiteral("身長(cm) ") + label1 + QStringLiteral("(人)");
  w.program.state.dataSet(2).dataLines[0] = QStringLiteral("身長(cm) ") + label2 + QStringLiteral("(人)");
  w.window->refresh();
  // The table comes first: it cuts the labels and enables the other two buttons, and click() on a
  // disabled button does nothing.
  for (const char* name : {"TableButton", "StatsButton1", "StatsButton2"}) {
    w.child<QPushButton>(name)->click();
    QApplication::processEvents();
  }
  const std::pair<int, QString> cases[] = {{1, label1}, {2, label2}};
  for (const auto& [k, text] : cases) {
    SCOPED_TRACE(k);
    ProgramWindow* window = w.window->windowOf(w.program.statsWindow(k));
    ASSERT_NE(window, nullptr);
    auto* label = window->findChild<QLabel*>(QStringLiteral("SeriesLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), text);
    // QLabel::text() returns the tags unchanged in rich text too, so the text alone cannot tell.
    // The default format, AutoText, would treat these labels as markup.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    for (QLabel* any : window->findChildren<QLabel*>()) EXPECT_EQ(any->textFormat(), Qt::PlainText);
    // Checks the painted result as well: a loaded image would leave pure red pixels.
    EXPECT_EQ(testing::pixelsOf(window->grab().toImage(), QColor(255, 0, 0)), 0);
  }
}

}  // namespace
}  // namespace tabulark
