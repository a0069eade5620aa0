// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"
#include "app/Application.h"
#include "numbers/NumberRules.h"

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using testing::TestProgram;
using Kind = DrawCall::Kind;

// Checks what a fresh program holds before anyone clicks, then what two of the main window's
// buttons do. Each test makes its own TestProgram, so nothing carries over from one test to the
// next, and reads the models, the state or the recorded drawing calls. The expected values stand
// as literals beside the checks, so a wanted change to a caption, a start value or a frame
// coordinate has to be made here too. The drawing tests compare the calls in order, so drawing the
// same lines in another order fails them.
TEST(StartUp, ButtonsHaveTheirCaptionsAndEnabledStates) {
  TestProgram t;
  const MainWindowControls& f = t.mainWindow();
  const struct {
    const char* name;
    // Bound to the program's own button, not a copy, so the table reads the live model and `t` has
    // to outlive it.
    const ButtonModel& button;
    bool enabled;
    QString caption;
  } cases[] = {
      {"LoadButton1", f.loadButton1, true, QStringLiteral("資料〔 1.txt 〕")},
      {"QuitButton", f.quitButton, true, QStringLiteral("終了")},
      {"LoadButton2", f.loadButton2, true, QStringLiteral("資料〔 2.txt 〕")},
      {"TableButton", f.tableButton, true, QStringLiteral("【度数分布表】作成")},
      {"GraphButton", f.graphButton, true, QStringLiteral("【度数分布多角形】作成")},
      {"EditButton1", f.editButton1, true, QStringLiteral("資料〔 1.txt 〕")},
      {"EditButton2", f.editButton2, true, QStringLiteral("資料〔 2.txt 〕")},
      {"StatsButton1", f.statsButton1, false, QStringLiteral("資料〔 1.txt 〕")},
      {"StatsButton2", f.statsButton2, false, QStringLiteral("資料〔 2.txt 〕")},
      {"PrintButton", f.printButton, true, QStringLiteral("印刷")},
      {"HintButton", f.hintButton, true, QStringLiteral("作成のヒント")},
  };
  for (const auto& c : cases) {
    // Load, edit and stats buttons share their captions, so only this name tells a failure of
    // LoadButton1 from one of EditButton1.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.button.enabled, c.enabled);
    EXPECT_EQ(c.button.caption, c.caption);
  }
}

TEST(StartUp, CheckBoxesOptionsAndTextBoxes) {
  TestProgram t;
  const MainWindowControls& f = t.mainWindow();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // Both data set boxes start disabled and unticked, while both graph kinds are enabled at once.
    EXPECT_FALSE(f.dataSetChecks[i].enabled);
    EXPECT_EQ(f.dataSetChecks[i].value, 0);
    EXPECT_TRUE(f.graphKind.enabled[i]);
  }
  EXPECT_EQ(f.dataSetChecks[0].caption, QStringLiteral("資料〔 1.txt 〕"));
  EXPECT_EQ(f.dataSetChecks[1].caption, QStringLiteral("資料〔 2.txt 〕"));
  EXPECT_TRUE(f.relativeCheck.enabled);
  EXPECT_EQ(f.relativeCheck.value, 0);
  EXPECT_EQ(f.relativeCheck.caption, QStringLiteral("相対度数"));
  EXPECT_EQ(f.graphKind.selected, 1);
  EXPECT_EQ(f.graphKind.captions[0], QStringLiteral("ヒストグラム"));
  EXPECT_EQ(f.graphKind.captions[1], QStringLiteral("度数分布多角形"));
  EXPECT_TRUE(f.startBox.text.isEmpty());
  EXPECT_TRUE(f.widthBox.text.isEmpty());
}

TEST(StartUp, StateHasItsStartValues) {
  TestProgram t;
  EXPECT_EQ(t.state().classCount, 0);
  EXPECT_EQ(t.state().openStatsWindows, OpenStatsWindows::Neither);
  EXPECT_TRUE(t.state().variableName.isEmpty());
  EXPECT_FALSE(t.program.statsWindow1.loaded || t.program.statsWindow2.loaded || t.program.printSheet.loaded ||
               t.program.hintWindow.loaded);
  // Fields without a value show as the empty text and count as 0; data set 2's mode is 0.
  const DataSet& d1 = t.dataSet(1);
  const DataSet& d2 = t.dataSet(2);
  // Data set 2's mode is missing from this list because it starts with a value, as checked below;
  // these eleven fields have none.
  for (const Number* n : {&d1.range, &d1.mean, &d1.median, &d1.mode, &d1.classStart, &d1.classWidth, &d2.range,
                          &d2.mean, &d2.median, &d2.classStart, &d2.classWidth}) {
    EXPECT_FALSE(n->hasValue);
    // The number alone cannot tell an unset field from a real 0, such as data set 2's mode;
    // hasValue does.
    EXPECT_EQ(static_cast<double>(*n), 0.0);
  }
  EXPECT_TRUE(d2.mode.hasValue);
  EXPECT_TRUE(d2.mode.single);
  EXPECT_EQ(d2.mode.value, 0.0);
  // The two data sets differ here as well: only the second starts with a sum.
  EXPECT_TRUE(d2.valueSum.hasValue);
  EXPECT_FALSE(d1.valueSum.hasValue);
  EXPECT_EQ(d1.lineCount, 0);
  EXPECT_EQ(d2.lineCount, 0);
}

TEST(StartUp, TheOtherWindowsButtonsHaveTheirCaptions) {
  TestProgram t;
  const Program& p = t.program;
  // One text for the six closing buttons. The tests on the real windows find a window's closing
  // button by this same caption.
  const QString close = QStringLiteral("閉じる");
  const struct {
    const char* name;
    const ButtonModel& button;
    QString caption;
  } cases[] = {
      {"StatsWindow1", p.statsWindow1.close, close},
      {"StatsWindow2", p.statsWindow2.close, close},
      {"PrintSheet", p.printSheet.close, close},
      {"HintWindow", p.hintWindow.close, close},
      {"cumulative table: copy", p.cumulativeTable.copy, QStringLiteral("表をコピー")},
      {"cumulative table: close", p.cumulativeTable.close, close},
      {"box plots: copy", p.boxPlot.copy, QStringLiteral("箱ひげ図をコピー")},
      {"box plots: save", p.boxPlot.save, QStringLiteral("箱ひげ図を画像で保存…")},
      {"box plots: close", p.boxPlot.close, close},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.button.caption, c.caption);
    EXPECT_TRUE(c.button.enabled);
  }
}

// The start-up table: its frame, "合 計", "以上" and "未満", nothing else.
TEST(StartUp, DrawsTheEmptyTableFrame) {
  TestProgram t;
  const auto& all = t.tablePicture.calls();
  // Has to stop the test on an empty list, since front() below needs an element.
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front().kind, Kind::Cls);
  const auto calls = t.tablePicture.callsSinceCls();
  // Eight horizontal lines, one vertical line and three texts make 8 + 1 + 3 = 12. Another count
  // has to stop the test, because the indexes below run up to 11.
  ASSERT_EQ(calls.size(), 12U);
  // Lines one unit apart make double rules: 10 and 11, 60 and 61, 580 and 581, 610 and 611. The
  // values stand in the order of the calls, so 11 comes before 10.
  const float ys[] = {11, 10, 61, 60, 580, 581, 610, 611};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calls[i].kind, Kind::Line);
    EXPECT_EQ(calls[i].x1, 10);
    EXPECT_EQ(calls[i].y1, ys[i]);
    EXPECT_EQ(calls[i].x2, 320);
    EXPECT_EQ(calls[i].y2, ys[i]);
    EXPECT_EQ(calls[i].color, 3U);
    EXPECT_EQ(calls[i].drawWidth, 1);
  }
  // The column rule is a single line, and ends at 610, not at the outer 611.
  EXPECT_EQ(calls[8].kind, Kind::Line);
  EXPECT_EQ(calls[8].x1, 190);
  EXPECT_EQ(calls[8].y1, 10);
  EXPECT_EQ(calls[8].x2, 190);
  EXPECT_EQ(calls[8].y2, 610);
  EXPECT_EQ(calls[8].color, 3U);
  const struct {
    QString text;
    float x, y, size;
  } texts[] = {{QStringLiteral("合 計"), 50, 583, 18},
               {QStringLiteral("以上"), 50, 63, 10},
               {QStringLiteral("未満"), 120, 63, 10}};
  for (int i = 0; i < 3; ++i) {
    // The texts follow the nine lines, so "合 計" is call 9 and "未満" call 11.
    const DrawCall& c = calls[9 + i];
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(c.kind, Kind::Print);
    EXPECT_EQ(c.text, texts[i].text);
    EXPECT_EQ(c.x1, texts[i].x);
    EXPECT_EQ(c.y1, texts[i].y);
    EXPECT_EQ(c.fontSize, texts[i].size);
    EXPECT_EQ(c.color, colors::black);
  }
}

// The start-up graph: the two-pixel axes on a cleared picture, nothing else.
TEST(StartUp, DrawsTheEmptyGraphFrame) {
  TestProgram t;
  EXPECT_EQ(t.graphPicture.calls().front().kind, Kind::Cls);
  EXPECT_EQ(t.graphPicture.backColor(), 0x0080FFFFU);
  const auto calls = t.graphPicture.callsSinceCls();
  ASSERT_EQ(calls.size(), 4U);
  // Both axes are doubled away from the plot area: the horizontal one at 580 and 581, the vertical
  // one at 50 and 49. The ends count too: the vertical lines run from 580 to 10, and the reverse
  // would fail.
  const struct {
    float x1, y1, x2, y2;
  } lines[] = {{50, 580, 485, 580}, {50, 581, 485, 581}, {50, 580, 50, 10}, {49, 580, 49, 10}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calls[i].kind, Kind::Line);
    EXPECT_EQ(calls[i].x1, lines[i].x1);
    EXPECT_EQ(calls[i].y1, lines[i].y1);
    EXPECT_EQ(calls[i].x2, lines[i].x2);
    EXPECT_EQ(calls[i].y2, lines[i].y2);
    EXPECT_EQ(calls[i].color, 3U);
    EXPECT_EQ(calls[i].drawWidth, 1);
  }
}

TEST(Windows, HintWindowOpensOnceAndCloses) {
  TestProgram t;
  int changes = 0;
  t.program.clickDone = [&] { ++changes; };
  t.mainWindow().hintButton.click();
  t.mainWindow().hintButton.click();
  EXPECT_TRUE(t.program.hintWindow.loaded);
  // The second click raises the window that is already loaded, so two clicks give 2, yet one
  // closing click unloads it.
  EXPECT_EQ(t.program.hintWindow.raiseCount, 2);
  t.program.hintWindow.close.click();
  EXPECT_FALSE(t.program.hintWindow.loaded);
  // Two opening clicks and the closing one: clickDone ran once for each.
  EXPECT_EQ(changes, 3);
}

TEST(Windows, QuitButtonEndsTheProgram) {
  TestProgram t;
  t.mainWindow().quitButton.click();
  // The test's shell counts the request, so the test process itself goes on.
  EXPECT_EQ(t.shell.endProgramCalls, 1);
}

}  // namespace
}  // namespace tabulark
