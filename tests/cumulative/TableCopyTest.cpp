// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"
#include "cumulative/TableCopy.h"

#include <gtest/gtest.h>

namespace tabulark {
namespace {

// Chosen for the awkward cases: headings of two lines, a heading and a cell with HTML special
// characters, and an empty cell in the last column of the total row.
const std::vector<TableColumn> kColumns = {
    {QStringLiteral("階級(cm)\n以上 ～ 未満"), {QStringLiteral("80 ～ 93"), QStringLiteral("合計")}, 0},
    {QStringLiteral("1組\n度数"), {QStringLiteral("3"), QStringLiteral("20")}, 1},
    {QStringLiteral("<b>&"), {QStringLiteral("a<b"), QString()}, 2}};

TEST(TableCopy, WholeTableAsTabSeparatedLines) {
  // The empty cell still gets its tab, so the last row ends in "20", a tab and CR LF, and every
  // line has the same number of fields.
  EXPECT_EQ(tabText(kColumns, wholeTable(kColumns), true),
            QStringLiteral("階級(cm) 以上 ～ 未満\t1組 度数\t<b>&\r\n80 ～ 93\t3\ta<b\r\n合計\t20\t\r\n"));
}

TEST(TableCopy, ASelectionWithoutHeadings) {
  // The four numbers are first row, last row, first column and last column, counted from 0 with
  // both ends included. Row 1 and columns 0 to 1 give "合計" and "20".
  EXPECT_EQ(tabText(kColumns, {1, 1, 0, 1}, false), QStringLiteral("合計\t20\r\n"));
  // Beyond the table: only what exists.
  EXPECT_EQ(tabText(kColumns, {0, 0, 2, 5}, false), QStringLiteral("a<b\r\n"));
}

TEST(TableCopy, TabsAndLineBreaksInsideACellBecomeSpaces) {
  // A header "身長(cm) 1<TAB>組(人)" puts a tab into the series label of every heading.
  const std::vector<TableColumn> columns = {{QStringLiteral("階級(cm)\n以上 ～ 未満"), {QStringLiteral("80 ～ 93")}, 0},
                                            {QStringLiteral("1\t組\n度数(人)"), {QStringLiteral("3")}, 1},
                                            {QStringLiteral("a\r\nb\rc"), {QStringLiteral("x\ty\nz")}, 1}};
  // CR LF counts as one break: "a\r\nb\rc" turns into "a b c", with no double space.
  EXPECT_EQ(tabText(columns, wholeTable(columns), true),
            QStringLiteral("階級(cm) 以上 ～ 未満\t1 組 度数(人)\ta b c\r\n80 ～ 93\t3\tx y z\r\n"));
  // The HTML table keeps its cells apart by markup: its texts stay as they are.
  EXPECT_EQ(htmlTable(columns, {0, 0, 1, 1}, true),
            QStringLiteral("<table><tr><th>1\t組 度数(人)</th></tr><tr><td>3</td></tr></table>"));
}

TEST(TableCopy, HtmlTableEscapesEveryText) {
  // Row 0 with columns 1 to 2, under headings: the angle brackets and the ampersand of the texts
  // come out as entities, and the table's own tags stay markup.
  EXPECT_EQ(htmlTable(kColumns, {0, 0, 1, 2}, true),
            QStringLiteral("<table><tr><th>1組 度数</th><th>&lt;b&gt;&amp;</th></tr>"
                           "<tr><td>3</td><td>a&lt;b</td></tr></table>"));
}

TEST(TableCopy, GoesToTheClipboardAsBoth) {
  testing::TestProgram t;
  copyCells(t.program, kColumns, {0, 0, 1, 1}, false);
  ASSERT_EQ(t.shell.copiedTables.size(), 1U);
  EXPECT_EQ(t.shell.copiedTables[0].tabText, QStringLiteral("3\r\n"));
  EXPECT_EQ(t.shell.copiedTables[0].html, QStringLiteral("<table><tr><td>3</td></tr></table>"));
  // Without columns there is nothing to copy, and the shell is not called: the count stays at 1,
  // so an empty table does not wipe out what was copied before.
  copyCells(t.program, {}, {}, true);
  EXPECT_EQ(t.shell.copiedTables.size(), 1U);
}

}  // namespace
}  // namespace tabulark
