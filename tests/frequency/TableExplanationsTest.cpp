// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrequencyFixture.h"

#include <QPointF>

#include <gtest/gtest.h>

#include <numeric>

namespace tabulark {
namespace {

using testing::fillDataSet;
using testing::makeTable;
using testing::TestProgram;
using testing::valuesForCounts;

// Checks the explanations attached to the table's cells and the working shown for the mode. Tests
// fill data sets, click the table button and look up cells by row and column, comparing both the
// shown text and its Japanese explanation word for word. Row 0 is the heading, class rows follow
// from 1, and the row after the last class holds the totals. The cases cover plain counts, rounded
// and corrected relative frequencies, values on class bounds and tables that count nothing. Two
// further tests compare cell areas with the recorded drawing and check that a refused table leaves
// no cells.
const QString kHeader = QStringLiteral("身長(cm) 1組(人)");

// Thirty-two heights in classes of 10 from 140: 10, 3, 15 and 4 values.
std::vector<double> heights() {
  // Already in ascending order, as the explanations list them. The counts add up to 32, which
  // makes quotients such as 10 ÷ 32 = 0.3125 end after a few decimals.
  return {140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 152, 155, 158, 160, 160, 161,
          161, 162, 162, 163, 163, 164, 164, 165, 165, 166, 166, 167, 170, 172, 175, 178};
}

const ExplainedCell& cellAt(const TestProgram& t, int row, int column) {
  // A static fallback keeps the returned reference valid after the function returns. Its odd text
  // turns a missing cell into a readable mismatch, not a null dereference.
  static const ExplainedCell none{-1, -1, {}, QStringLiteral("<no cell>"), {}, QStringLiteral("<no cell>")};
  const ExplainedCell* c = t.program.mainWindow.tableCells.cellAt(row, column);
  return c != nullptr ? *c : none;
}

// Only sets the check box, so the tests call it before makeTable and the click then draws with it.
void relative(TestProgram& t) { t.mainWindow().relativeCheck.value = 1; }

// Column 0 holds the classes and data columns start at 1. Data set 2 stands in column 2 beside
// data set 1, but in column 1 when it is shown alone.
struct TextCase {
  int row, column;
  const char* text;
  const char* explanation;
};

void expectCells(const TestProgram& t, const std::vector<TextCase>& cases) {
  // Only the listed cells are checked, and a mismatch does not stop the others from being
  // compared.
  for (const TextCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << c.row << ", column " << c.column);
    const ExplainedCell& cell = cellAt(t, c.row, c.column);
    EXPECT_EQ(cell.text.toStdString(), c.text);
    EXPECT_EQ(cell.explanation.toStdString(), c.explanation);
  }
}

TEST(TableExplanations, ClassesCountsAndTotalsOfFrequencies) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, heights());
  makeTable(t, QStringLiteral("140"), QStringLiteral("10"));
  ASSERT_EQ(t.state().classCount, 4);
  // Heading, four classes and totals make six rows.
  EXPECT_EQ(t.mainWindow().tableCells.rowCount, 6);
  EXPECT_EQ(t.mainWindow().tableCells.columnCount, 2);
  // A heading cell joins several drawn texts with line breaks. The class value is the midpoint,
  // (140 + 150) / 2 = 145, and the third class shows that repeated values are listed as often as
  // they occur.
  expectCells(t,
              {
                  {0, 0, "身長\n(cm)\n以上\n未満",
                   "変量は「身長」、単位は「(cm)」（資料〔 1.txt 〕の見出しから）。各階級には、「以上」の数と等し"
                   "いかそれより大きく、「未満」の数より小さい値が入る（「未満」の数は次の階級に入る）"},
                  {0, 1, "1組\n(人)", "資料〔 1.txt 〕の「1組」の度数、単位は「(人)」"},
                  {1, 0, "140 ～ 150", "140 以上 150 未満（140 ≦ x ＜ 150）　階級値 145"},
                  {2, 0, "150 ～ 160", "150 以上 160 未満（150 ≦ x ＜ 160）　階級値 155"},
                  {2, 1, "  3", "150 以上 160 未満の値：152, 155, 158 の 3 個"},
                  {3, 1, " 15",
                   "160 以上 170 未満の値：160, 160, 161, 161, 162, 162, 163, 163, 164, 164, 165, 165, 166, 166, 167 "
                   "の 15 個"},
                  {5, 0, "合 計", "いちばん下の行は各列の合計"},
                  {5, 1, " 32", "32 個の値を数えた（資料の値すべて）"},
              });
  EXPECT_EQ(t.dataSet(1).modeWorking.toStdString(),
            "度数がいちばん多い階級は 160 以上 170 未満（15 個）で、その階級値 165 が最頻値");
}

TEST(TableExplanations, RelativeFrequenciesAreTheQuotientAndItsRounding) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, heights());
  relative(t);
  makeTable(t, QStringLiteral("140"), QStringLiteral("10"));
  // The four shares round to 0.31, 0.09, 0.47 and 0.13, which add up to exactly 1.00, so no class
  // needs a correction. 4 ÷ 32 = 0.125 shows that a half is rounded up.
  expectCells(t, {
                     {0, 1, "1組", "資料〔 1.txt 〕の「1組」の相対度数（各階級の度数 ÷ 度数の合計）"},
                     {1, 1, "0.31", "10 ÷ 32 = 0.3125 → 0.31（小数第 3 位を四捨五入）"},
                     {2, 1, "0.09", "3 ÷ 32 = 0.09375 → 0.09（小数第 3 位を四捨五入）"},
                     {4, 1, "0.13", "4 ÷ 32 = 0.125 → 0.13（小数第 3 位を四捨五入）"},
                     {5, 1, "1", "相対度数の合計は 1（度数の合計 32 個を 1 とする）"},
                 });
}

// The class that takes up the rounding difference says so with the sums the program holds:
// data set 2 adds its relative frequencies in single precision.
TEST(TableExplanations, TheCorrectedClassShowsTheCorrection) {
  struct Case {
    int k;
    std::vector<int> counts;
    std::vector<TextCase> cells;
  };
  // Three shares of 0.33 add up to 0.99, and as all classes tie, the one with the smallest values
  // gains 0.01. With counts 2 and six times 1, 0.25 + 6 × 0.13 = 1.03, so the largest class gives
  // up 0.03 and shows 0.22. Both data sets must give the same wording although they add
  // differently.
  const Case cases[] = {
      {1,
       {1, 1, 1},
       {{1, 1, "0.34",
         "1 ÷ 3 = 0.333333333333333 → 0.33（小数第 3 位を四捨五入）。四捨五入した相対度数の合計が 0.99 で 1 "
         "より小さいので、度数がいちばん多い階級のうち、値がいちばん小さいこの階級に 1 − 0.99 = 0.01 を足して 0.33 + "
         "0.01 "
         "= 0.34 にした（合計を 1 にそろえるため）"},
        {2, 1, "0.33", "1 ÷ 3 = 0.333333333333333 → 0.33（小数第 3 位を四捨五入）"}}},
      {1,
       {2, 1, 1, 1, 1, 1, 1},
       {{1, 1, "0.22",
         "2 ÷ 8 = 0.25。四捨五入した相対度数の合計が 1.03 で 1 より大きいので、度数がいちばん多いこの階級から "
         "1.03 − 1 = 0.03 を引いて 0.25 − 0.03 = 0.22 にした（合計を 1 にそろえるため）"},
        {2, 1, "0.13", "1 ÷ 8 = 0.125 → 0.13（小数第 3 位を四捨五入）"}}},
      {2,
       {2, 1, 1, 1, 1, 1, 1},
       {{1, 1, "0.22",
         "2 ÷ 8 = 0.25。四捨五入した相対度数の合計が 1.03 で 1 より大きいので、度数がいちばん多いこの階級から "
         "1.03 − 1 = 0.03 を引いて 0.25 − 0.03 = 0.22 にした（合計を 1 にそろえるため）"}}},
      {2,
       {1, 1, 1},
       {{1, 1, "0.34",
         "1 ÷ 3 = 0.333333333333333 → 0.33（小数第 3 位を四捨五入）。四捨五入した相対度数の合計が 0.99 で 1 "
         "より小さいので、度数がいちばん多い階級のうち、値がいちばん小さいこの階級に 1 − 0.99 = 0.01 を足して 0.33 + "
         "0.01 = 0.34 にした（合計を 1 にそろえるため）"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "data set " << c.k << ", " << c.counts.size() << " classes");
    TestProgram t;
    fillDataSet(t, c.k, kHeader, valuesForCounts(140, 10, c.counts));
    relative(t);
    makeTable(t, QStringLiteral("140"), QStringLiteral("10"));
    ASSERT_EQ(t.state().classCount, static_cast<double>(c.counts.size()));
    expectCells(t, c.cells);
  }
}

// 100 × 23 / 40 lies just below 57.5 in binary, so the program gives 0.57 where paper gives 0.58.
TEST(TableExplanations, AShareJustBelowTheHalfSaysWhy) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, valuesForCounts(140, 10, {23, 17}));
  relative(t);
  makeTable(t, QStringLiteral("140"), QStringLiteral("10"));
  // 0.57 and 0.43 add up to 1, so no correction hides the effect. The second class has an ordinary
  // half, 0.425, and gets no extra remark.
  expectCells(t, {{1, 1, "0.57",
                   "23 ÷ 40 = 0.575 → 0.57（小数第 3 位を四捨五入。ただしコンピュータの中では 0.575 × 100 が "
                   "57.499999999999993 と、57.5 よりわずかに小さくなるので 0.57）"},
                  {2, 1, "0.43", "17 ÷ 40 = 0.425 → 0.43（小数第 3 位を四捨五入）"}});
}

TEST(TableExplanations, ModeWorking) {
  struct Case {
    const char* name;
    std::vector<double> values;
    const char* start;
    const char* width;
    const char* working;
  };
  // In "no value counted" the width is negative, so a class would have to hold values of at least
  // 160 and below 155. The last two cases differ in how far the start lies above 152: 155 is
  // within one width and still yields the midpoint 157.5, while 170 is further away and yields no
  // mode.
  const Case cases[] = {
      {"tie",
       {141, 142, 151, 152, 165},
       "140",
       "10",
       "度数がいちばん多い（2 個）階級が 2 つ（140 以上 150 未満、150 以上 160 未満）あるので、最頻値は 1 つに決まら"
       "ない（-9999 と表示）"},
      {"one value",
       {152},
       "150",
       "5",
       "度数がいちばん多い階級は 150 以上 155 未満（1 個）で、その階級値 152.5 が最頻値"},
      {"no value counted", {152}, "160", "-5", "どの階級にも値がないので、最頻値は 1 つに決まらない（-9999 と表示）"},
      {"no class row",
       {152},
       "155",
       "5",
       "表に階級の行がない（最初の値が最大値より大きい）ので、最初の値からの階級 155 以上 160 未満の階級値 157.5 "
       "を最頻値"
       "とした"},
      {"no class", {152}, "170", "5", "表に階級がないので、最頻値は 1 つに決まらない（-9999 と表示）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram t;
    fillDataSet(t, 1, kHeader, c.values);
    makeTable(t, QString::fromLatin1(c.start), QString::fromLatin1(c.width));
    EXPECT_EQ(t.dataSet(1).modeWorking.toStdString(), c.working);
  }
}

TEST(TableExplanations, DataSetTwoShowsItsModeInSevenDigits) {
  TestProgram t;
  fillDataSet(t, 2, kHeader, {1234567.3});
  // 1234567.3 falls in the second class, from 1234567.25 to 1234567.50. The midpoint 1234567.375
  // has ten digits, so cutting it to seven changes the number shown, and the working has to say
  // so.
  makeTable(t, QStringLiteral("1234567"), QStringLiteral("0.25"));
  EXPECT_EQ(t.dataSet(2).modeWorking.toStdString(),
            "度数がいちばん多い階級は 1234567.25 以上 1234567.50 未満（1 個）で、その階級値 1234567.375 を有効数字 "
            "7 けたで表した 1234567 が最頻値");
}

TEST(TableExplanations, ManyValuesAreListedUpToTwenty) {
  TestProgram t;
  std::vector<double> values(32);
  // Gives 100 to 131, all inside the single class from 100 to 140. Twenty are listed and the other
  // 12 are only counted.
  std::iota(values.begin(), values.end(), 100.0);
  fillDataSet(t, 1, kHeader, values);
  makeTable(t, QStringLiteral("100"), QStringLiteral("40"));
  ASSERT_EQ(t.state().classCount, 1);
  expectCells(t, {{1, 1, " 32",
                   "100 以上 140 未満の値：100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, "
                   "115, 116, 117, 118, 119 ほか 12 個（合わせて 32 個）"}});
}

TEST(TableExplanations, EmptyClassesAndUncountedValues) {
  TestProgram t;
  // 138 and 139 lie below the first bound and no value lies between 160 and 170. The classes hold
  // 2, 0 and 1, so the total is 3 of 5.
  fillDataSet(t, 1, kHeader, {138, 139, 152, 155, 171});
  makeTable(t, QStringLiteral("150"), QStringLiteral("10"));
  ASSERT_EQ(t.state().classCount, 3);
  expectCells(
      t, {{2, 1, "  0", "160 以上 170 未満の値はありません（0 個）"},
          {4, 1, "  3", "3 個の値を数えた（資料の 5 個のうち、どの階級にも入らない 138, 139 の 2 個は数えていない）"}});
}

// Inside the computer 6 × 0.2 and 12 × 0.2 lie a little above 1.2 and 2.4, so those values
// count in the class below the bound (2.4, past the last class on paper, is counted at all):
// the counts stand, and the explanation says why, in both classes.
TEST(TableExplanations, AValueOnABoundHeldHighSaysWhereItWasCounted) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, {0.0, 0.5, 1.2, 2.4});
  makeTable(t, QStringLiteral("0"), QStringLiteral("0.2"));
  ASSERT_EQ(t.state().classCount, 12);
  // Row 6 gained 1.2 and row 7 lost it, so both carry the remark, each from its own side. 2.4 has
  // no class after it to name, so row 12 words it differently. Row 3 holds 0.5, away from any
  // bound, and must stay without a remark.
  expectCells(t, {{6, 1, "  1",
                   "1.0 以上 1.2 未満の値：1.2 の 1 個（1.2 は階級の境目 1.2 と等しく、1.2 以上 1.4 未満に入る値だが、"
                   "コンピュータの中では 6 × 0.2 が 1.2000000000000002 と少し大きくなるので、この階級に数えた）"},
                  {7, 1, "  0",
                   "1.2 以上 1.4 未満の値はありません（0 個）（1.2 は階級の境目 1.2 と等しく、1.2 以上 1.4 未満に入る値"
                   "だが、コンピュータの中では 6 × 0.2 が 1.2000000000000002 と少し大きくなるので、1.0 以上 1.2 未満に"
                   "数えた）"},
                  {12, 1, "  1",
                   "2.2 以上 2.4 未満の値：2.4 の 1 個（2.4 は階級の境目 2.4 と等しく、どの階級にも入らない値だが、"
                   "コンピュータの中では 12 × 0.2 が 2.4000000000000004 と少し大きくなるので、この階級に数えた）"},
                  {3, 1, "  1", "0.4 以上 0.6 未満の値：0.5 の 1 個"}});
}

// A first value more than a width above the largest value leaves the heading and total rows
// only; a negative width gives classes that hold nothing.
TEST(TableExplanations, TablesThatCountNothing) {
  struct Case {
    const char* name;
    const char* start;
    const char* width;
    bool relative;
    std::vector<TextCase> cells;
  };
  // In the first two cases there are no class rows, so row 1 is already the total. The negative
  // width gives two classes, 160 to 155 and 155 to 150, which hold nothing, and the total moves to
  // row 3. The relative total reads 1 even when nothing was counted.
  const Case cases[] = {
      {"no class row",
       "170",
       "5",
       false,
       {{1, 1, "  0", "0 個の値を数えた（資料の 2 個のうち、どの階級にも入らない 152, 155 の 2 個は数えていない）"}}},
      {"no class row, relative",
       "170",
       "5",
       true,
       {{1, 1, "1", "表に階級がないので相対度数はない（合計の欄にはいつも 1 と書く）"}}},
      {"negative width",
       "160",
       "-5",
       true,
       {{1, 1, "0.00", "数えた値がないので 0.00（0 で割ることはしない）"},
        {3, 1, "1", "数えた値がないので、どの階級も 0.00（合計の欄にはいつも 1 と書く）"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram t;
    fillDataSet(t, 1, kHeader, {152, 155});
    if (c.relative) relative(t);
    makeTable(t, QString::fromLatin1(c.start), QString::fromLatin1(c.width));
    // None of these inputs is refused: the table is made without a message, so the explanations
    // have to cover them.
    EXPECT_TRUE(t.shell.messages.empty());
    expectCells(t, c.cells);
  }
}

TEST(TableExplanations, FortyClasses) {
  TestProgram t;
  std::vector<double> values(40);
  std::iota(values.begin(), values.end(), 0.0);
  fillDataSet(t, 1, kHeader, values);
  relative(t);
  makeTable(t, QStringLiteral("0"), QStringLiteral("1"));
  ASSERT_EQ(t.state().classCount, 40);
  EXPECT_EQ(t.mainWindow().tableCells.rowCount, 42);
  // Each share 0.025 rounds up to 0.03, and 40 × 0.03 = 1.2. Taking the surplus 0.2 from a class
  // of 0.03 would give −0.17, so the shares stay as rounded and the total explains the difference.
  expectCells(
      t, {{40, 0, " 39 ～  40", "39 以上 40 未満（39 ≦ x ＜ 40）　階級値 39.5"},
          {40, 1, "0.03", "1 ÷ 40 = 0.025 → 0.03（小数第 3 位を四捨五入）"},
          {41, 1, "1",
           "相対度数の合計は本来 1（度数の合計 40 個を 1 とする）だが、四捨五入したため表の相対度数をたすと 1.2 "
           "になる（度数がいちばん多い階級で合計を 1 にそろえると 0 より小さくなるので、四捨五入したままにした）"}});
}

// The values as the file wrote them are kept in their stored form: the working shows them
// as the program shows numbers.
TEST(TableExplanations, ValuesWrittenWithOtherDecimalsShowAsNumbers) {
  TestProgram t;
  // Goes through the data file and the load button because fillDataSet stores values in canonical
  // form already and would skip the conversion tested here.
  t.writeDataLines(
      1, {kHeader, QStringLiteral("152.0"), QStringLiteral("155.50"), QStringLiteral("0158"), QStringLiteral(".5")});
  t.mainWindow().loadButton1.click();
  makeTable(t, QStringLiteral("0"), QStringLiteral("80"));
  ASSERT_EQ(t.state().classCount, 2);
  // ".5" comes last in the file yet is listed in the first class, and "0158" loses its leading
  // zero.
  expectCells(t, {{1, 1, "  1", "0 以上 80 未満の値：0.5 の 1 個"},
                  {2, 1, "  3", "80 以上 160 未満の値：152, 155.5, 158 の 3 個"}});
}

TEST(TableExplanations, BothDataSetsAndALongLabel) {
  TestProgram t;
  fillDataSet(t, 1, QStringLiteral("身長(cm) 2006年12月(人)"), {141, 152});
  fillDataSet(t, 2, QStringLiteral("身長(cm) 2組(名)"), {143, 144, 155});
  makeTable(t, QStringLiteral("140"), QStringLiteral("10"));
  // The label is cut to seven characters in the cell, as on the drawn table, but the explanation
  // quotes it in full and mentions the cut. The shorter label gets no such remark.
  expectCells(t,
              {{0, 1, "2006年12\n(人)", "資料〔 1.txt 〕の「2006年12月」（表には初めの 7 文字）の度数、単位は「(人)」"},
               {0, 2, "2組\n(名)", "資料〔 2.txt 〕の「2組」の度数、単位は「(名)」"},
               {1, 1, "  1", "140 以上 150 未満の値：141 の 1 個"},
               {1, 2, "  2", "140 以上 150 未満の値：143, 144 の 2 個"},
               {3, 2, "  3", "3 個の値を数えた（資料の値すべて）"}});
}

// Every text of the table stands in a cell that holds it: its left end and the middle of its
// line lie in the cell's area. Compared with the recorded calls of each layout.
TEST(TableExplanations, CellsStandWhereTheTextsWereDrawn) {
  struct Case {
    const char* name;
    int classes;
    bool both;
    bool relative;
  };
  // The layouts vary in row height, number of columns and heading texts. 26 and 27 classes are
  // neighbours where the row height passes from 19 to 18.
  const Case cases[] = {{"one class", 1, false, false},
                        {"ten classes", 10, false, true},
                        {"26 classes", 26, true, false},
                        {"27 classes", 27, false, false},
                        {"forty classes", 40, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram t;
    std::vector<double> values(static_cast<std::size_t>(c.classes));
    // Whole numbers from 0 with classes of width 1 put one value in each class, so the number of
    // values equals the number of classes.
    std::iota(values.begin(), values.end(), 0.0);
    fillDataSet(t, 1, kHeader, values);
    if (c.both) fillDataSet(t, 2, QStringLiteral("身長(cm) 2組(人)"), values);
    if (c.relative) relative(t);
    makeTable(t, QStringLiteral("0"), QStringLiteral("1"));
    ASSERT_EQ(t.state().classCount, c.classes);

    const std::vector<ExplainedCell>& cells = t.mainWindow().tableCells.cells;
    // Counts the lines of all cell texts. As many texts must have been drawn, so neither a cell
    // line nor a drawn text can lack its counterpart. The frame's own texts belong to cells too,
    // so the whole recording is used.
    std::size_t texts = 0;
    for (const ExplainedCell& cell : cells)
      texts += static_cast<std::size_t>(cell.text.split(QLatin1Char('\n')).size());
    std::vector<DrawCall> prints;
    for (const DrawCall& call : t.tablePicture.callsSinceCls())
      if (call.kind == DrawCall::Kind::Print) prints.push_back(call);
    EXPECT_EQ(prints.size(), texts);
    for (const DrawCall& p : prints) {
      // One pixel in from the left keeps the point off a cell's edge. At 18 points an em is 24
      // pixels, so the middle of the line lies 12 below its top, which is 18 × 2 / 3.
      const QPointF left(p.x1 + 1, p.y1 + p.fontSize * 2 / 3);  // half of an em, FontSize × 4 / 3 pixels
      // The text has to match as well as the place, and exactly one cell may qualify: 0 means a
      // misplaced cell, 2 a duplicate.
      int holding = 0;
      for (const ExplainedCell& cell : cells)
        if (QRectF(cell.area).contains(left) && cell.text.split(QLatin1Char('\n')).contains(p.text)) ++holding;
      EXPECT_EQ(holding, 1) << p.text.toStdString() << " at " << p.x1 << ", " << p.y1;
    }
    // No two cells overlap.
    for (const ExplainedCell& a : cells) {
      for (const ExplainedCell& b : cells) {
        // Compares addresses, so a cell is skipped only against itself; two separate cells with
        // equal contents would still be reported.
        if (&a == &b) continue;
        EXPECT_FALSE(a.area.intersects(b.area)) << a.row << "," << a.column << " " << b.row << "," << b.column;
      }
    }
  }
}

TEST(TableExplanations, ARefusedTableLeavesNoCells) {
  TestProgram t;
  fillDataSet(t, 1, kHeader, heights());
  makeTable(t, QStringLiteral("140"), QStringLiteral("10"));
  // Makes sure there was something to clear, otherwise the checks after the refusal would prove
  // nothing.
  ASSERT_FALSE(t.mainWindow().tableCells.cells.empty());
  // A width of 0 is refused with one message. The cells of the earlier table have to go along with
  // the row and column counts, or the old explanations would remain.
  makeTable(t, QStringLiteral("140"), QStringLiteral("0"));
  EXPECT_EQ(t.shell.messages.size(), 1U);
  EXPECT_TRUE(t.mainWindow().tableCells.cells.empty());
  EXPECT_EQ(t.mainWindow().tableCells.rowCount, 0);
  EXPECT_EQ(t.mainWindow().tableCells.columnCount, 0);
}

}  // namespace
}  // namespace tabulark
