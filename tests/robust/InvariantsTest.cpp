// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The checks that the random-use test and the fuzz targets share: each holds on what is
// right and reports what is wrong.
#include "../frequency/FrequencyFixture.h"
#include "Invariants.h"
#include "TestProgram.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

struct FiveNumbersCase {
  std::vector<double> values;
  std::array<double, 5> expected;  // minimum, Q1, median, Q3, maximum
};

TEST(Invariants, TextbookFiveNumbers) {
  const FiveNumbersCase cases[] = {
      {{7}, {7, 7, 7, 7, 7}},
      {{3, 1}, {1, 1, 2, 3, 3}},
      {{5, 1, 3}, {1, 1, 3, 5, 5}},  // the middle value in neither half
      {{8, 1, 7, 2, 6, 3, 5, 4}, {1, 2.5, 4.5, 6.5, 8}},
      {{9, 1, 8, 2, 7, 3, 6, 4, 5}, {1, 2.5, 5, 7.5, 9}},
      {{3.5, 0.5, 1.5, 1.5}, {0.5, 1, 1.5, 2.5, 3.5}},
  };
  for (const FiveNumbersCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.values));
    EXPECT_EQ(robust::textbookFiveNumbers(c.values), c.expected);
  }
}

// A table window's columns: the class and one data set's count.
const std::vector<TableColumn> kColumns = {{QStringLiteral("階級"), {u"1 ～ 2"_s, u"合計"_s}, 0},
                                           {QStringLiteral("<b>A</b>\n度数"), {u"3"_s, u"3"_s}, 1}};

TEST(Invariants, ACopyHoldsTheCellsEscapedAndNothingElse) {
  const QString tab = QStringLiteral("階級\t<b>A</b> 度数\r\n1 ～ 2\t3\r\n合計\t3\r\n");
  const QString head = QStringLiteral("<table><tr><th>階級</th><th>");
  const QString tail =
      QStringLiteral("</th></tr><tr><td>1 ～ 2</td><td>3</td></tr><tr><td>合計</td><td>3</td></tr></table>");
  const struct {
    QString heading;  // the second heading as the HTML copy writes it
    bool right;
  } cases[] = {
      {QStringLiteral("&lt;b&gt;A&lt;/b&gt; 度数"), true},
      {QStringLiteral("<b>A</b> 度数"), false},               // the file's markup as markup
      {QStringLiteral("&lt;b&gt;A&lt;/b&gt; 度 数"), false},  // not the text shown
      {QStringLiteral("&lt;b>A&lt;/b> 度数"), false},         // a stray '>'
      {QStringLiteral("&lt;b&gt;A&lt;/b&gt;&nbsp;度数"), false},
  };
  const CellRange all{0, 1, 0, 1};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading.toStdString());
    EXPECT_EQ(robust::copiedTableViolations(kColumns, all, true, tab, head + c.heading + tail).isEmpty(), c.right);
  }
  // The text copy: a cell too many on the heading line, no line break at the end.
  const QString html = head + cases[0].heading + tail;
  for (const QString& wrong :
       {QString(tab).replace(QStringLiteral("A</b> "), QStringLiteral("A</b>\t")), tab.chopped(2)}) {
    SCOPED_TRACE(wrong.toStdString());
    EXPECT_FALSE(robust::copiedTableViolations(kColumns, all, true, wrong, html).isEmpty());
  }
}

TEST(Invariants, CumulativeColumnsRiseToTheCountAndToOne) {
  const struct {
    QStringList cumulative;
    QStringList shares;
    bool right;
  } cases[] = {
      {{u"1"_s, u"1"_s, u"4"_s, u""_s}, {u"0.25"_s, u"0.25"_s, u"1.00"_s, u""_s}, true},
      {{u"2"_s, u"1"_s, u"4"_s, u""_s}, {u"0.50"_s, u"0.25"_s, u"1.00"_s, u""_s}, false},  // going down
      {{u"1"_s, u"2"_s, u"3"_s, u""_s}, {u"0.25"_s, u"0.50"_s, u"0.75"_s, u""_s}, false},  // short of the count
      {{u"1"_s, u"2"_s, u"4"_s, u""_s}, {u"0.25"_s, u"0.50"_s, u"1.25"_s, u""_s}, false},  // above 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cumulative.join(QLatin1Char(' ')).toStdString());
    testing::TestProgram t;
    t.program.cumulativeTable.loaded = true;
    t.program.cumulativeTable.columns = {
        {QStringLiteral("A\n度数"), {u"1"_s, u"0"_s, u"3"_s, u"4"_s}, 1},
        {QStringLiteral("A\n相対度数"), {u"0.25"_s, u"0.00"_s, u"0.75"_s, u"1.00"_s}, 1},
        {QStringLiteral("A\n累積度数"), c.cumulative, 1},
        {QStringLiteral("A\n累積相対度数"), c.shares, 1}};
    EXPECT_EQ(robust::cumulativeTableViolations(t.program).isEmpty(), c.right);
  }
}

TEST(Invariants, BoxPlotMarksStayInsideTheDrawing) {
  const struct {
    float x, y;
    bool right;
  } cases[] = {{0, 0, true}, {600, 250, true}, {-0.5f, 100, false}, {300, 250.5f, false}, {NAN, 100, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    RecordingSurface s(kBoxPlotWidth, kBoxPlotHeight);
    s.line(300, 100, c.x - 300, c.y - 100, 0);
    s.printAt(c.x, c.y, QStringLiteral("1"));
    EXPECT_EQ(robust::boxPlotDrawingViolations(s).size(), c.right ? 0 : 2);
  }
}

// At 10.5 points "12" is 14 pixels wide: it fits from x 8 to x 578.
TEST(Invariants, QuartileFigureStaysWithinItsMarginsAndHeight) {
  const struct {
    float x, y, room;
    bool right;
  } cases[] = {{8, 0, kAnyWidth, true},     {578, 100, kAnyWidth, true}, {7.5f, 50, kAnyWidth, false},
               {579, 50, kAnyWidth, false}, {579, 50, 13, true},         {300, 100.5f, kAnyWidth, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    testing::TestProgram t;
    t.program.boxPlot.figureHeight = 114;
    RecordingSurface s(kQuartileFigureWidth, kQuartileFigureHeight);
    s.cls();
    s.setFontSize(10.5F);
    s.printAt(c.x, c.y, QStringLiteral("12"), c.room);
    EXPECT_EQ(robust::quartileFigureViolations(t.program, s).isEmpty(), c.right);
  }
}

// Every text of the table picture has a cell that holds it where it was drawn.
TEST(Invariants, EveryTextOfTheTableStandsInItsCell) {
  testing::TestProgram t;
  testing::fillDataSet(t, 1, QStringLiteral("身長(cm) 1組(人)"), {141, 152, 153});
  testing::makeTable(t, QStringLiteral("140"), QStringLiteral("10"));
  EXPECT_EQ(robust::tableCellViolations(t.program, t.tablePicture), QStringList());

  std::vector<ExplainedCell>& cells = t.program.mainWindow.tableCells.cells;
  ExplainedCell* count = nullptr;
  for (ExplainedCell& c : cells)
    if (c.row == 2 && c.column == 1) count = &c;
  ASSERT_NE(count, nullptr);
  count->area.translate(0, 300);
  EXPECT_EQ(robust::tableCellViolations(t.program, t.tablePicture),
            QStringList{u"TablePicture: \"  2\" at 205, 441 stands in no cell that holds it"_s});
  cells.clear();
  EXPECT_EQ(robust::tableCellViolations(t.program, t.tablePicture).size(), 9);  // all but the frame's three
}

}  // namespace
}  // namespace tabulark
