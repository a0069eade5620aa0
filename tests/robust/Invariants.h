// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Program.h"
#include "cumulative/TableCopy.h"
#include "surface/RecordingSurface.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace tabulark::robust {

// What must hold after any click, whatever was loaded or typed. Each check gives the
// broken rules as readable lines, empty when everything holds. They include no test
// framework, so the fuzz targets use them as well as the tests.

// True when a text that shows a number spells an infinity or a NaN.
bool spellsNonFinite(const QString& text);

struct StateCheck {
  // The start and width boxes hold what the user typed, which may spell anything; they are checked
  // only when the program wrote them last.
  bool textsTyped = false;
};

// The program state and every shown number: openStatsWindows, classCount, the counters, the
// loaded values and their statistics, the representative values, the start and width boxes and the
// windows' labels.
QStringList stateViolations(const Program& program, StateCheck check = {});

// Right after a table click (the table or graph button): `refused` is whether that click
// showed a refusal. classCount is 0 after a refusal and at most 40 otherwise, and the
// ticked data sets were counted within their values.
QStringList tableViolations(const Program& program, bool refused);

// Every recorded call on a picture: finite coordinates and sizes, and number texts that
// spell no infinity or NaN. `name` prefixes each line.
QStringList drawingViolations(const Program& program, const RecordingSurface& surface, const QString& name);

// The table picture since its last clearing: every text drawn stands in one of the table's
// explained cells that holds it (its left end and the middle of its line inside the cell's
// area), but for the bare frame's texts, which have no cells.
QStringList tableCellViolations(const Program& program, const RecordingSurface& tablePicture);

// Every window of the program, listed here one by one: the main window until closed by its
// title-bar box; the stats windows, the print sheet, the hint window, the cumulative table and
// the box plots while loaded.
bool anyWindowLeft(const Program& program);

// The program has ended (`endProgramCalls` times, as the shell saw it) exactly when no
// window is left, and at most once.
QStringList endViolations(const Program& program, int endProgramCalls);

// Minimum, Q1, median, Q3 and maximum as lower-secondary textbooks take them: the median
// of the sorted values, Q1 the median of the lower half and Q3 that of the upper half (an
// odd count leaves the middle value out of both). At least one value.
std::array<double, 5> textbookFiveNumbers(std::vector<double> values);

// The box-plot window's table: a column for each data set loaded and ticked, and none
// other; its first five rows in order and equal to the textbook numbers of the loaded
// values, within the rounding of a shown result (one decimal more than the values have).
QStringList boxPlotViolations(const Program& program);

// Every recorded call on the box-plot drawing: finite coordinates inside its 600 × 250.
QStringList boxPlotDrawingViolations(const RecordingSurface& surface);

// The figure of the quartiles as last drawn: finite coordinates inside its width and the
// height the window is told it takes, texts and all; every text clear of the left and right
// margins.
QStringList quartileFigureViolations(const Program& program, const RecordingSurface& surface);

// The cumulative table window, while it shows a table: for each data set, 累積度数 never
// goes down and ends at the count of its 合計 row; 累積相対度数 never goes down, is at most 1
// and ends at 1 when there is a count.
QStringList cumulativeTableViolations(const Program& program);

// Every cell of a table window: each row that any column has, each column.
CellRange everyCell(const std::vector<TableColumn>& columns);

// A copy of the cells `range` of `columns` (headings first when `headings`): the HTML holds
// the table's own tags only and its cells read back, unescaped, as the texts shown; the
// tab-separated text has one line per row and one cell per column on each.
QStringList copiedTableViolations(const std::vector<TableColumn>& columns, const CellRange& range, bool headings,
                                  const QString& tabText, const QString& html);

}  // namespace tabulark::robust
