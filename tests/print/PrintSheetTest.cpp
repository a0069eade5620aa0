// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"
#include "print/PrintSheet.h"

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using testing::TestProgram;

// Checks what the print button does to the sheet's model and its two picture copies, with no
// window involved. Each test queues an answer to the name question, clicks the button and then
// reads the program's live sheet, the shell's list of printed sheets and the drawing calls
// recorded for the copies. The fixture makes a new program for each test, so the sheet starts
// unloaded, while several prints within one test build on each other.
const QString kPrompt = QStringLiteral("名前を入力してください。\r\r名前を入力しないと印刷できません。");

class PrintSheetTest : public ::testing::Test {
 protected:
  // Writes the state directly, so no data file has to be loaded and no table made before printing.
  void fillState() {
    t.state().variableName = QStringLiteral("身長");
    t.state().variableUnit = QStringLiteral("(cm)");
    DataSet& d1 = t.dataSet(1);
    d1.seriesLabel = QStringLiteral("1組");
    d1.range = 27.0;
    d1.mean = 153.0;
    d1.decimals = 1;  // the sheet still shows 153, not 153.0
    d1.median = 152.5;
    d1.mode = 154.0;
    DataSet& d2 = t.dataSet(2);
    d2.seriesLabel = QStringLiteral("2組");
    d2.range = 30.5;
    // Single precision holds 150.2 as about 150.199997, so the expected text "150.2" also checks
    // that the sheet does not show the digits of the wider conversion.
    d2.mean = Number::singlePrecision(150.2);
    d2.median = 150.0;
    d2.mode = Number::singlePrecision(-9999.0);
  }
  // The answer has to be queued before the click, because the name is asked for while the button's
  // handler runs.
  void print(const QString& answer) {
    t.shell.answers.push_back(answer);
    t.mainWindow().printButton.click();
  }

  TestProgram t;
};

TEST_F(PrintSheetTest, EmptyNameOrCancelEndsSilently) {
  // The scripted shell answers a cancel with the empty text, as the input box does.
  print(QString());
  // Proves that the button did ask, so the empty results below come from the empty answer and not
  // from a click that did nothing.
  ASSERT_EQ(t.shell.questions.size(), 1U);
  EXPECT_EQ(t.shell.questions[0].prompt, kPrompt);
  EXPECT_EQ(t.shell.questions[0].title, QStringLiteral("印刷"));
  EXPECT_FALSE(t.program.printSheet.loaded);
  EXPECT_EQ(t.program.printSheet.raiseCount, 0);
  EXPECT_TRUE(t.shell.printed.empty());
  EXPECT_TRUE(t.shell.messages.empty());
  EXPECT_TRUE(t.sheetTablePicture.calls().empty());
  EXPECT_TRUE(t.sheetGraphPicture.calls().empty());
}

TEST_F(PrintSheetTest, SheetIsFilledShownAndPrintedOnce) {
  fillState();
  print(QStringLiteral("山田 花子"));
  const PrintSheetModel& sheet = t.program.printSheet;
  EXPECT_TRUE(sheet.loaded);
  EXPECT_EQ(sheet.name, QStringLiteral("名前：山田 花子"));
  // Name and unit are joined with nothing between them; the brackets belong to the unit's own
  // text.
  EXPECT_EQ(sheet.variable, QStringLiteral("身長(cm)"));
  EXPECT_EQ(sheet.seriesLabels, (std::array<QString, 2>{QStringLiteral("1組"), QStringLiteral("2組")}));
  // Each data set's range, mean, median and mode.
  EXPECT_EQ(sheet.dataSet(1).values, (std::array<QString, 4>{QStringLiteral("27"), QStringLiteral("153"),
                                                             QStringLiteral("152.5"), QStringLiteral("154")}));
  // A mode of -9999 is printed as an ordinary number, without any replacement text.
  EXPECT_EQ(sheet.dataSet(2).values, (std::array<QString, 4>{QStringLiteral("30.5"), QStringLiteral("150.2"),
                                                             QStringLiteral("150"), QStringLiteral("-9999")}));
  // Printed once, after the name went in and the sheet was shown.
  ASSERT_EQ(t.shell.printed.size(), 1U);
  EXPECT_EQ(t.shell.printed[0].name, QStringLiteral("名前：山田 花子"));
  EXPECT_TRUE(t.shell.printed[0].loaded);
  EXPECT_GE(t.shell.printed[0].raiseCount, 1);
}

TEST_F(PrintSheetTest, BlankNameIsANameAndFollowsTheColonDirectly) {
  // Two spaces are not the empty text, so this counts as a name: it is neither trimmed nor taken
  // for a cancel.
  print(QStringLiteral("  "));
  ASSERT_EQ(t.shell.printed.size(), 1U);
  EXPECT_EQ(t.program.printSheet.name, QStringLiteral("名前：  "));
}

TEST_F(PrintSheetTest, NeverLoadedDataSetsPrintBlankExceptDataSet2Mode) {
  print(QStringLiteral("A"));
  const PrintSheetModel& sheet = t.program.printSheet;
  // QString() compares equal to any empty text, so these checks do not tell a null text from an
  // empty one.
  EXPECT_EQ(sheet.variable, QString());
  EXPECT_EQ(sheet.seriesLabels, (std::array<QString, 2>{}));
  // Data set 2's single-precision mode starts at 0; every other field starts without a value.
  EXPECT_EQ(sheet.dataSet(1).values, (std::array<QString, 4>{}));
  EXPECT_EQ(sheet.dataSet(2).values, (std::array<QString, 4>{QString(), QString(), QString(), QStringLiteral("0")}));
}

TEST_F(PrintSheetTest, BothPicturesAreCopiedUnscaledAndKeptAsPictures) {
  print(QStringLiteral("A"));
  const struct {
    const char* name;
    const RecordingSurface& copy;
    const Surface& source;
  } cases[] = {{"Table", t.sheetTablePicture, t.tablePicture}, {"Graph", t.sheetGraphPicture, t.graphPicture}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<DrawCall>& calls = c.copy.calls();
    ASSERT_EQ(calls.size(), 2U);
    const DrawCall& paint = calls[0];
    ASSERT_EQ(paint.kind, DrawCall::Kind::PaintPicture);
    // Compared by address: a copy taken from the other picture would fail even if both looked
    // alike.
    EXPECT_EQ(paint.source, &c.source);
    // The main window's inner area, 1000 × 700, on both sides: corner on corner, one to one.
    EXPECT_EQ(paint.x1, 0.F);
    EXPECT_EQ(paint.y1, 0.F);
    EXPECT_EQ(paint.x2, 1000.F);
    EXPECT_EQ(paint.y2, 700.F);
    EXPECT_EQ(paint.sx, 0.F);
    EXPECT_EQ(paint.sy, 0.F);
    EXPECT_EQ(paint.sw, 1000.F);
    EXPECT_EQ(paint.sh, 700.F);
    // Keeping follows painting, so that the copied pixels belong to the kept picture, which a
    // later clear leaves standing.
    EXPECT_EQ(calls[1].kind, DrawCall::Kind::KeepPicture);
  }
}

// The labels are filled when the sheet is loaded, not at each print. Here the mean goes from 153
// to 160 while the sheet is open: the second print still says 153, and 160 appears once the sheet
// has been closed and loaded again. The name is the exception and changes with each print.
TEST_F(PrintSheetTest, SecondPrintKeepsTheFirstLabelsUntilTheSheetIsClosed) {
  fillState();
  print(QStringLiteral("A"));
  t.dataSet(1).mean = 160.0;
  t.dataSet(2).seriesLabel = QStringLiteral("3組");
  t.state().variableName = QStringLiteral("体重");

  print(QStringLiteral("B"));
  ASSERT_EQ(t.shell.printed.size(), 2U);
  const PrintSheetModel& second = t.shell.printed[1];
  EXPECT_EQ(second.name, QStringLiteral("名前：B"));
  EXPECT_EQ(second.dataSet(1).values[1], QStringLiteral("153"));
  EXPECT_EQ(second.seriesLabels[1], QStringLiteral("2組"));
  EXPECT_EQ(second.variable, QStringLiteral("身長(cm)"));
  // The pictures are copied afresh.
  EXPECT_EQ(t.sheetTablePicture.callsOfKind(DrawCall::Kind::PaintPicture).size(), 2U);
  // The recorded calls add up over both prints, so 2 means one paint for each.
  EXPECT_EQ(t.sheetGraphPicture.callsOfKind(DrawCall::Kind::PaintPicture).size(), 2U);

  closePrintSheet(t.program);
  EXPECT_FALSE(t.program.printSheet.loaded);
  print(QStringLiteral("C"));
  ASSERT_EQ(t.shell.printed.size(), 3U);
  EXPECT_EQ(t.shell.printed[2].dataSet(1).values[1], QStringLiteral("160"));
  EXPECT_EQ(t.shell.printed[2].seriesLabels[1], QStringLiteral("3組"));
  // The unit was never changed, so the new variable name appears with the old "(cm)".
  EXPECT_EQ(t.shell.printed[2].variable, QStringLiteral("体重(cm)"));
}

TEST_F(PrintSheetTest, CancelWhileTheSheetIsOpenLeavesItAsItWas) {
  print(QStringLiteral("A"));
  // Read after the first print, so that a raise caused by the cancelled second one would show as a
  // higher count.
  const int raised = t.program.printSheet.raiseCount;
  print(QString());
  EXPECT_TRUE(t.program.printSheet.loaded);
  EXPECT_EQ(t.program.printSheet.name, QStringLiteral("名前：A"));
  EXPECT_EQ(t.program.printSheet.raiseCount, raised);
  EXPECT_EQ(t.shell.printed.size(), 1U);
}

}  // namespace
}  // namespace tabulark
