// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureFont.h"
#include "ShownText.h"
#include "WidgetProgram.h"
#include "ui/parts/ExplanationToolTip.h"
#include "ui/parts/ProgramWindow.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using testing::shownToolTipLabel;

using namespace Qt::StringLiterals;

// What a value label says on hover and to a screen reader.
void expectExplained(QWidget* window, const QString& label, const QString& explanation) {
  // The helper runs in loops, so the trace puts the label's object name into each failure. The
  // label parameter is that object name, such as RangeValue, not the text on screen.
  SCOPED_TRACE(label.toStdString());
  auto* value = window->findChild<QLabel*>(label);
  // In a helper, ASSERT_NE leaves only the helper: a label that isn't found is reported, and the
  // calling test goes on with its next one.
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(testing::shownAsGuessed(value->toolTip()).toStdString(), explanation.toStdString());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(value)->text(QAccessible::Description).toStdString(),
            explanation.toStdString());
  // Reads the raw tooltip as well, because markup around no text would still be a non-empty
  // tooltip to Qt.
  if (explanation.isEmpty()) {
    EXPECT_TRUE(value->toolTip().isEmpty());
  }
}

// Explanations are written into the program's state while the window is open, and refresh() has to
// bring them to the labels. The last part does the same with empty ones, so a text set earlier
// must also go away again.
TEST(ValueExplanations, TheRepresentativeValuesExplainThemselves) {
  testing::WidgetProgram w;
  w.program.state.dataSet(1).range = 38.0;
  // click() does nothing on a disabled button, so the state is enabled and refreshed before the
  // click.
  w.program.mainWindow.statsButton1.enabled = true;
  w.window->refresh();
  w.child<QPushButton>("StatsButton1")->click();
  QApplication::processEvents();
  ProgramWindow* window = w.window->windowOf(w.program.statsWindow1);
  ASSERT_NE(window, nullptr);
  // Text and place are noted before there are explanations, to be compared once they are set.
  const QString rangeText = window->findChild<QLabel*>(u"RangeValue"_s)->text();
  const QRect rangePlace = window->findChild<QLabel*>(u"RangeValue"_s)->geometry();

  // The order is that of rows below: range, mean, median, mode. The entries differ on purpose:
  // plain text, text with tags that must show as typed, none at all, and a text with its own line
  // break.
  w.program.statsWindow1.explanations = {u"最大値 178 − 最小値 140 = 38"_s, u"合計 <b>4850</b> ÷ 32 = 151.5625"_s,
                                         QString(), u"150 以上 155 未満の階級値\n152.5"_s};
  w.window->refresh();
  const char* const rows[] = {"Range", "Mean", "Median", "Mode"};
  // For i = 1 the label is MeanValue, which must carry the text with <b>4850</b>; for i = 2 it is
  // MedianValue, which must have no tooltip.
  for (std::size_t i = 0; i < 4; ++i)
    expectExplained(window, QString::fromLatin1(rows[i]) + u"Value"_s, w.program.statsWindow1.explanations[i]);
  // The value itself stays as it was, where it was.
  EXPECT_EQ(window->findChild<QLabel*>(u"RangeValue"_s)->text(), rangeText);
  EXPECT_EQ(window->findChild<QLabel*>(u"RangeValue"_s)->geometry(), rangePlace);

  w.program.statsWindow1.explanations = {};
  w.window->refresh();
  expectExplained(window, u"RangeValue"_s, QString());
}

// A pupil who cannot see moves by Tab through the values, each heard with its name, in a
// window that says which file it is for.
TEST(ValueExplanations, TabReachesEachRepresentativeValueWithItsName) {
  testing::WidgetProgram w;
  w.program.mainWindow.statsButton2.enabled = true;
  w.window->refresh();
  w.child<QPushButton>("StatsButton2")->click();
  QApplication::processEvents();
  w.program.statsWindow2.values = {u"38"_s, u"151.6"_s, u"152"_s, u"152.5"_s};
  w.window->refresh();
  ProgramWindow* window = w.window->windowOf(w.program.statsWindow2);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name).toStdString(),
            "代表値　資料〔 2.txt 〕");
  std::vector<std::string> heard;
  QWidget* at = window;
  // The focus chain is a ring, so the walk ends when it is back at the window. It starts there
  // too, hence the test at the end of the loop.
  do {
    at = at->nextInFocusChain();
    // The chain also holds widgets that Tab passes over, such as those without Qt::TabFocus. Those
    // that remain are noted in chain order, so the comparison checks the order as well as the
    // names.
    if ((at->focusPolicy() & Qt::TabFocus) != 0 && at->window() == window)
      heard.push_back(QAccessible::queryAccessibleInterface(at)->text(QAccessible::Name).toStdString());
  } while (at != window);
  EXPECT_EQ(heard, (std::vector<std::string>{"範囲 38", "平均値 151.6", "中央値 152", "最頻値 152.5", "閉じる"}));
}

// On the print sheet, too: data set 1's column, then data set 2's, each value heard with its
// data set and heading.
TEST(ValueExplanations, TabReachesEachValueOfThePrintSheetWithItsName) {
  testing::WidgetProgram w;
  // click() runs its handlers before it returns, so the scripted answer has to be waiting by then.
  w.shell.answers.push_back(u"山田 花子"_s);
  w.child<QPushButton>("PrintButton")->click();
  QApplication::processEvents();
  ProgramWindow* sheet = w.window->windowOf(w.program.printSheet);
  ASSERT_NE(sheet, nullptr);
  w.program.printSheet.seriesLabels = {u"1組"_s, u"2組"_s};
  w.program.printSheet.dataSet(1).values = {u"22.5"_s, u"152.9"_s, u"154.4"_s, u"155"_s};
  w.program.printSheet.dataSet(2).values = {u"24.2"_s, u"153.6"_s, u"154.3"_s, u"157"_s};
  w.window->refresh();
  std::vector<std::string> heard;
  QWidget* at = sheet;
  do {
    at = at->nextInFocusChain();
    // At most nine names are collected: four values for each of two data sets, and the closing
    // button.
    if ((at->focusPolicy() & Qt::TabFocus) != 0 && at->window() == sheet && heard.size() < 9)
      heard.push_back(QAccessible::queryAccessibleInterface(at)->text(QAccessible::Name).toStdString());
  } while (at != sheet);
  EXPECT_EQ(heard, (std::vector<std::string>{"1組の範囲 22.5", "1組の平均値 152.9", "1組の中央値 154.4",
                                             "1組の最頻値 155", "2組の範囲 24.2", "2組の平均値 153.6",
                                             "2組の中央値 154.3", "2組の最頻値 157", "閉じる"}));
}

TEST(ValueExplanations, ThePrintSheetsValuesExplainThemselves) {
  testing::WidgetProgram w;
  w.shell.answers.push_back(u"山田 花子"_s);
  w.child<QPushButton>("PrintButton")->click();
  QApplication::processEvents();
  ProgramWindow* sheet = w.window->windowOf(w.program.printSheet);
  ASSERT_NE(sheet, nullptr);
  const char* const rows[] = {"Range", "Mean", "Median", "Mode"};
  // Each text holds its data set and row, so that a label showing another's explanation fails. For
  // k = 2 and i = 1 it is "説明 2 Mean <i>x</i>", expected at MeanValue2.
  for (const int k : {1, 2})
    for (std::size_t i = 0; i < 4; ++i)
      w.program.printSheet.dataSet(k).explanations.at(i) =
          u"説明 %1 %2 <i>x</i>"_s.arg(k).arg(QLatin1StringView(rows[i]));
  w.window->refresh();
  for (const int k : {1, 2})
    for (const char* row : rows)
      expectExplained(sheet, QString::fromLatin1(row) + u"Value%1"_s.arg(k),
                      u"説明 %1 %2 <i>x</i>"_s.arg(k).arg(QLatin1StringView(row)));
}

// A long explanation shows in lines no wider than half the screen; short ones in one line;
// every one exactly as it stands.
TEST(ValueExplanations, LongExplanationsWrapToFitTheScreen) {
  // Qt needs its application object before the first widget is made.
  testing::widgetApplication();
  // The widths and heights checked below depend on the font, so the test stops here without the
  // expected one.
  ASSERT_TRUE(testing::drawsInPictureFont());
  QWidget widget;
  widget.resize(100, 100);
  widget.show();
  QStringList values;
  // Two digits with a leading zero: 150.01, 150.02 and so on up to 150.40.
  for (int i = 1; i <= 40; ++i) values << u"150.%1"_s.arg(i, 2, 10, QLatin1Char('0'));
  const QString longList = u"150 以上 152 未満の値："_s + values.join(u", "_s) + u" ほか 20 個（合わせて 60 個）"_s;
  // Unlike the list of numbers, this text has hardly any spaces, so it has to wrap between
  // characters.
  const QString longJapanese =
      QString(u"変量は「身長」、単位は「(cm)」（資料〔 1.txt 〕の見出しから）。"_s).repeated(4);
  const QRect screen = widget.screen()->availableGeometry();
  // wrapped tells whether the tooltip must add line breaks of its own. The two-line text has it
  // false, since its one break is already in the text.
  struct Case {
    QString text;
    bool wrapped;
  };
  const Case cases[] = {
      {u"最大値 178 − 最小値 140 = 38"_s, false}, {u"一行目\n二行目"_s, false}, {longList, true}, {longJapanese, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.left(20).toStdString());
    const QString tip = explanationToolTip(c.text, &widget);
    EXPECT_EQ(testing::shownAsGuessed(tip).toStdString(), c.text.toStdString());
    QToolTip::showText(widget.mapToGlobal(QPoint(50, 50)), tip, &widget);
    QLabel* label = shownToolTipLabel();
    ASSERT_NE(label, nullptr);
    // A tooltip is a window of its own, so its geometry is in screen coordinates and can be
    // compared with the screen's.
    EXPECT_TRUE(screen.contains(label->geometry()));
    const int lineHeight = label->fontMetrics().lineSpacing();
    // The lines the text has by itself: 2 for the two-line case, whose label must then stay lower
    // than 3 line spacings. The spare one leaves room for margins but not for another line.
    const auto lines = static_cast<int>(c.text.count(QLatin1Char('\n'))) + 1;
    // On a screen 1920 wide the limit is 560, and widths from 520 to 560 pass; on one 800 wide it
    // is 400, and 360 to 400 pass.
    if (c.wrapped) {
      // Wrapped at the width set, not in a narrow column of a few words.
      EXPECT_GE(label->width(), std::min(560, screen.width() / 2) - 40);
      EXPECT_LE(label->width(), std::min(560, screen.width() / 2));
      EXPECT_GE(label->height(), 3 * lineHeight);
    } else {
      EXPECT_LT(label->height(), (lines + 1) * lineHeight);
    }
    QToolTip::hideText();
  }
}

// A screen reader hears the data folder's name as it is, not the markup that keeps the
// tooltip plain.
TEST(ValueExplanations, TheDataFolderReadsAsItIsNamed) {
  testing::WidgetProgram w;
  const QString folder = QDir(w.folder.path()).absolutePath() + u"/x<b>y</b>"_s;
  // The slash in </b> splits the name into two folders, "x<b>y<" and "b>" inside it, so the whole
  // path has to be made, not a single folder.
  ASSERT_TRUE(QDir().mkpath(folder));
  testing::ScriptedShell shell(folder);
  // This program and window are separate from those in w, which gives only the folder. Locals are
  // destroyed in reverse order, so the window goes first, then the program, and the pictures and
  // shell handed to them last.
  ProgramPictures pictures;
  Program program(shell, pictures.surfaces());
  startUp(program);
  MainWindow window(program, pictures);
  auto* heading = window.findChild<QLabel*>(u"LoadHeading"_s);
  ASSERT_NE(heading, nullptr);
  const QString expected = u"資料のフォルダ: "_s + folder;
  EXPECT_EQ(QAccessible::queryAccessibleInterface(heading)->text(QAccessible::Description).toStdString(),
            expected.toStdString());
  EXPECT_EQ(testing::shownAsGuessed(heading->toolTip()).toStdString(), expected.toStdString());
}

}  // namespace
}  // namespace tabulark
