// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/parts/ProgramTable.h"

#include "core/Controls.h"
#include "ui/parts/ExplanationToolTip.h"
#include "ui/parts/WindowLayout.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace tabulark {

namespace {

QString oneLine(const QString& text) { return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')); }

}  // namespace

ProgramTable::ProgramTable(CopyKeyModel& copyKey, const QString& accessibleName, QWidget* parent)
    : QTableWidget(parent), copyKey_(copyKey) {
  setAccessibleName(accessibleName);
  setGothicFont(this, 12);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setTabKeyNavigation(false);
  setWordWrap(false);
  verticalHeader()->hide();
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  horizontalHeader()->setSectionsClickable(false);
}

bool ProgramTable::showColumns(const std::vector<TableColumn>& columns, const std::vector<QStringList>& explanations) {
  if (columns == columns_ && explanations == explanations_) return false;
  // The same cells explained anew (a class chosen or no longer chosen): the cells, the cursor
  // and the selection stay.
  if (columns == columns_) {
    explanations_ = explanations;
    explainCells();
    return true;
  }
  columns_ = columns;
  explanations_ = explanations;
  clear();
  int rows = 0;
  for (const TableColumn& c : columns) rows = std::max(rows, static_cast<int>(c.cells.size()));
  setColumnCount(static_cast<int>(columns.size()));
  setRowCount(rows);
  for (int c = 0; c < columnCount(); ++c) {
    const TableColumn& column = columns[static_cast<std::size_t>(c)];
    auto* heading = new QTableWidgetItem(column.heading);
    // A screen reader reads a heading on one line; the names column without a heading on
    // screen still has one to be read.
    const QString spoken = column.heading.isEmpty() && c == 0 ? QStringLiteral("項目") : oneLine(column.heading);
    heading->setData(Qt::AccessibleTextRole, spoken);
    setHorizontalHeaderItem(c, heading);
    // The first column names the rows; the others hold numbers, right-aligned as on paper.
    const Qt::Alignment align = (c == 0 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
    for (int r = 0; r < column.cells.size(); ++r) {
      auto* item = new QTableWidgetItem(column.cells[r]);
      item->setTextAlignment(align);
      item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
      setItem(r, c, item);
    }
  }
  // The rows' headings, hidden on screen, are what a screen reader says for a row: the
  // row's own name in the first column, not its number.
  if (!columns.empty()) {
    for (int r = 0; r < rows; ++r) {
      const QString name = r < columns.front().cells.size() ? oneLine(columns.front().cells[r]) : QString();
      setVerticalHeaderItem(r, new QTableWidgetItem(name));
    }
  }
  explainCells();
  resizeColumnsToContents();
  for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, columnWidth(c) + 12);
  resizeRowsToContents();
  return true;
}

void ProgramTable::explainCells() {
  const QStringList noExplanations;
  for (int c = 0; c < columnCount(); ++c) {
    const QStringList& explained = static_cast<std::size_t>(c) < explanations_.size()
                                       ? explanations_[static_cast<std::size_t>(c)]
                                       : noExplanations;
    for (int r = 0; r < rowCount(); ++r) {
      QTableWidgetItem* item = this->item(r, c);
      if (item == nullptr) continue;
      const QString text = r < explained.size() ? explained[r] : QString();
      if (text.isEmpty() && !item->data(Qt::AccessibleDescriptionRole).isValid()) continue;
      item->setToolTip(text.isEmpty() ? QString() : explanationToolTip(text, this));
      item->setData(Qt::AccessibleDescriptionRole, text.isEmpty() ? QVariant() : QVariant(text));
    }
  }
}

QSize ProgramTable::fullSize() const {
  int width = 2 * frameWidth();
  for (int c = 0; c < columnCount(); ++c) width += columnWidth(c);
  int height = 2 * frameWidth() + horizontalHeader()->sizeHint().height();
  for (int r = 0; r < rowCount(); ++r) height += rowHeight(r);
  return {width, height};
}

void ProgramTable::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    copySelection();
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

void ProgramTable::copySelection() {
  const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
  if (ranges.isEmpty()) return;
  CellRange range{ranges.first().topRow(), ranges.first().bottomRow(), ranges.first().leftColumn(),
                  ranges.first().rightColumn()};
  for (const QTableWidgetSelectionRange& r : ranges) {
    range.firstRow = std::min(range.firstRow, r.topRow());
    range.lastRow = std::max(range.lastRow, r.bottomRow());
    range.firstColumn = std::min(range.firstColumn, r.leftColumn());
    range.lastColumn = std::max(range.lastColumn, r.rightColumn());
  }
  copyKey_.press(range);
}

}  // namespace tabulark
