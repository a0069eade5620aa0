// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Controls.h"

#include <QString>

#include <vector>

namespace tabulark {

struct Program;

// The whole table: headings then cells. A heading's lines are joined by a space.
CellRange wholeTable(const std::vector<TableColumn>& columns);

// The cells of the range as tab-separated lines (CR LF between rows), one value a cell, so
// that a spreadsheet pastes them cell by cell; with `headings` the headings come first. A tab
// or line break inside a text becomes a space.
QString tabText(const std::vector<TableColumn>& columns, const CellRange& range, bool headings);
// The same cells as an HTML table, every text escaped.
QString htmlTable(const std::vector<TableColumn>& columns, const CellRange& range, bool headings);

// Puts the cells on the clipboard as both.
void copyCells(Program& program, const std::vector<TableColumn>& columns, const CellRange& range, bool headings);

}  // namespace tabulark
