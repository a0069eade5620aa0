// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Controls.h"

#include <QTableWidget>

#include <vector>

namespace tabulark {

// A table window's table: read-only, selectable, plain-text cells in the Gothic face.
// Ctrl+C hands the selected cells on to `copyKey`, whose click puts them on the clipboard.
class ProgramTable : public QTableWidget {
  Q_OBJECT
 public:
  ProgramTable(CopyKeyModel& copyKey, const QString& accessibleName, QWidget* parent = nullptr);

  // Shows the columns; unchanged columns are left as they are, with their selection (and
  // only their explanations given anew where those changed).
  // `explanations` holds, column by column, how each cell came about: its tooltip and its
  // accessible description (a missing one gives the cell neither). True when the table changed.
  bool showColumns(const std::vector<TableColumn>& columns, const std::vector<QStringList>& explanations = {});
  // The width and height that show every cell without scrolling.
  QSize fullSize() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void copySelection();
  // Each cell's tooltip and accessible description from `explanations_`.
  void explainCells();

  CopyKeyModel& copyKey_;
  std::vector<TableColumn> columns_;
  std::vector<QStringList> explanations_;
};

}  // namespace tabulark
