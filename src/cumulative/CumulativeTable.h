// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Controls.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tabulark {

struct AppState;
struct DataSet;
struct Program;

// The running sums of the first `classCount` class frequencies.
std::vector<int> cumulativeCounts(const DataSet& dataSet, int classCount);
// A cumulative frequency over the total, rounded half away from zero to two decimals
// ("0.58" for 23 of 40); "0.00" when the total is 0.
QString cumulativeShareText(int cumulative, int total);
// The same share in whole hundredths (58 for 23 of 40), as the table shows it and the polygon draws it.
int cumulativeShareHundredths(int cumulative, int total);

// The columns of a table the main window has drawn from `state` with the data sets ticked as given:
// 階級, 階級値, then for each data set shown 度数, 相対度数, 累積度数 and 累積相対度数; one row
// per class and the total row "合計". Empty when the table has no classes or no data set is shown.
std::vector<TableColumn> cumulativeTableColumns(const AppState& state, bool first, bool second);
// How each cell of those columns came about, column by column.
std::vector<QStringList> cumulativeTableExplanations(const AppState& state, bool first, bool second);

// "3 + 2 = 5": the cumulative frequency of class i, the one before it plus the class's own.
QString cumulativeCountExplanation(const std::vector<int>& frequencies, int i);
// "累積度数 5 ÷ 度数の合計 32 = 0.15625 → 0.16（小数第 3 位を四捨五入）".
QString cumulativeShareExplanation(int cumulative, int total);

// After every table (the table and graph buttons): the window takes the new table, or is emptied by
// a refusal or a table without classes. The table is kept as made; its texts are written
// when the window is open.
void takeCumulativeTable(Program& program);
// After every change of the data-set ticks: the window shows the data sets of the last table that are
// still ticked.
void showCumulativeSets(Program& program);

// With the table's columns, while the window is open: the cumulative relative frequency polygons
// of the data sets the window shows.
void drawCumulativePolygons(Program& program);

// The explanations of the shown columns (`explanations`), those of the chosen class's row
// saying that it is chosen; only while the window is open.
void explainChosenCumulativeRow(Program& program);
// The row of the window's table that the chosen class lights, -1 where the table shows none.
int chosenCumulativeRow(const Program& program);
// A row of the window's table chosen (`rowChoice`): its class becomes the chosen class; the total
// row, or no row, chooses none.
void chooseCumulativeClass(Program& program);

// "累積度数分布表を表示" in the table's context menu, and the window's own buttons.
void showCumulativeTableWindow(Program& program);
void closeCumulativeTableWindow(Program& program);
void copyCumulativeTable(Program& program);

}  // namespace tabulark
