// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownText.h"
#include "WidgetProgram.h"
#include "ui/parts/ProgramTable.h"

#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

QString describedAs(ProgramTable& table, int row, int column) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&table);
  if (iface == nullptr || iface->tableInterface() == nullptr) return QStringLiteral("<no table>");
  QAccessibleInterface* cell = iface->tableInterface()->cellAt(row, column);
  return cell != nullptr ? cell->text(QAccessible::Description) : QStringLiteral("<no cell>");
}

// Each cell of a table window tells how it came about on hover and to a screen reader; a
// cell without an explanation has neither, and a text from a file shows as it stands.
TEST(ProgramTableExplanations, EachCellCarriesItsOwn) {
  testing::WidgetProgram w;
  ProgramTable table(w.program.cumulativeTable.copyKey, QStringLiteral("累積度数分布表"));
  const std::vector<TableColumn> columns = {
      {QStringLiteral("階級"), {QStringLiteral("150～160"), QStringLiteral("合計")}},
      {QStringLiteral("度数"), {QStringLiteral("3"), QStringLiteral("5")}, 1}};
  const std::vector<QStringList> explanations = {
      {QStringLiteral("150 以上 160 未満"), QString()},
      {QStringLiteral("<b>152</b>, 155, 158 の 3 個")},  // the total row has none
  };
  ASSERT_TRUE(table.showColumns(columns, explanations));
  table.show();

  struct Case {
    int row, column;
    const char* explanation;
  };
  const Case cases[] = {{0, 0, "150 以上 160 未満"}, {1, 0, ""}, {0, 1, "<b>152</b>, 155, 158 の 3 個"}, {1, 1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.row << "," << c.column);
    const QString expected = QString::fromUtf8(c.explanation);
    EXPECT_EQ(testing::shownAsGuessed(table.item(c.row, c.column)->toolTip()).toStdString(), expected.toStdString());
    EXPECT_EQ(describedAs(table, c.row, c.column).toStdString(), expected.toStdString());
  }
  EXPECT_TRUE(table.item(1, 1)->toolTip().isEmpty());

  // New explanations for the same cells change the table. (Without a screen reader Qt does
  // not tell the accessible table of the new cells, so the items are read here.)
  // The cells stay, with the cursor where it was: a table whose rows choose a class by the
  // cursor is told nothing moved when a choice has its words changed.
  const std::vector<QStringList> changed = {{QStringLiteral("160 以上 170 未満"), QString()}, {}};
  table.setCurrentCell(1, 1);
  const QTableWidgetItem* cell = table.item(1, 1);
  int moves = 0;
  QObject::connect(&table, &QTableWidget::currentCellChanged, [&moves] { ++moves; });
  EXPECT_TRUE(table.showColumns(columns, changed));
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(table.item(1, 1), cell);
  EXPECT_EQ(table.currentRow(), 1);
  EXPECT_EQ(table.currentColumn(), 1);
  EXPECT_EQ(table.item(0, 0)->data(Qt::AccessibleDescriptionRole).toString().toStdString(), "160 以上 170 未満");
  EXPECT_TRUE(table.item(0, 1)->data(Qt::AccessibleDescriptionRole).toString().isEmpty());
  EXPECT_FALSE(table.showColumns(columns, changed));
}

// A screen reader names a cell by its row's own name (the first column's text, not the row's
// number) and its column's heading; the names column without a heading on screen has one.
TEST(ProgramTableExplanations, RowsAreHeadedByTheirNames) {
  testing::WidgetProgram w;
  ProgramTable table(w.program.boxPlot.copyKey, QStringLiteral("箱ひげ図の値"));
  const std::vector<TableColumn> columns = {
      {QString(), {QStringLiteral("最小値"), QStringLiteral("第1四分位数")}},
      {QStringLiteral("1組\n(人)"), {QStringLiteral("141.7"), QStringLiteral("148.9")}, 1}};
  ASSERT_TRUE(table.showColumns(columns));
  table.show();
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&table);
  ASSERT_NE(iface, nullptr);
  ASSERT_NE(iface->tableInterface(), nullptr);
  const struct {
    int row, column;
    const char *rowHeading, *columnHeading;
  } cases[] = {{0, 1, "最小値", "1組 (人)"}, {1, 1, "第1四分位数", "1組 (人)"}, {1, 0, "第1四分位数", "項目"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.row << "," << c.column);
    QAccessibleTableCellInterface* cell = iface->tableInterface()->cellAt(c.row, c.column)->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    const QList<QAccessibleInterface*> rowHeaders = cell->rowHeaderCells();
    const QList<QAccessibleInterface*> columnHeaders = cell->columnHeaderCells();
    // Qt makes these header cells for the caller and registers them nowhere: a screen
    // reader's bridge registers them, so that they are deleted; a test does the same.
    const auto release = qScopeGuard([&] {
      for (QAccessibleInterface* header : rowHeaders + columnHeaders)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    });
    ASSERT_EQ(rowHeaders.size(), 1);
    ASSERT_EQ(columnHeaders.size(), 1);
    EXPECT_EQ(rowHeaders.front()->text(QAccessible::Name).toStdString(), c.rowHeading);
    EXPECT_EQ(columnHeaders.front()->text(QAccessible::Name).toStdString(), c.columnHeading);
  }
}

}  // namespace
}  // namespace tabulark
