// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "boxplot/Quartiles.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tabulark {

struct DataSet;

// The rows of the box-plot table, top down.
enum BoxPlotRow {
  kMinimumRow,
  kFirstQuartileRow,
  kMedianRow,
  kThirdQuartileRow,
  kMaximumRow,
  kInterquartileRangeRow,
  kRangeRow,
  kMeanRow,
  kBoxPlotRowCount
};

// A data set's numbers as the box-plot window shows them, and the sorted values they are
// worked out from.
struct BoxPlotWorking {
  std::vector<double> sorted;  // the loaded values, ascending
  QStringList sortedTexts;     // each as the window writes a number
  QuartilePlaces places;
  // The five numbers as the table shows them: the median and the quartiles, each a value or
  // the half of two, hold at most one digit more than the values.
  FiveNumbers numbers;
  QStringList cells;  // the table's column, one text per BoxPlotRow
};

// A data set with at least one value.
BoxPlotWorking workOutBoxPlot(const DataSet& dataSet);

// The names of the rows (最小値 … 平均値), and what each name means.
const QStringList& boxPlotRowNames();
QStringList boxPlotRowNameExplanations();

// How each cell of the data set's column came about, row by row, from the numbers the
// column shows.
QStringList boxPlotExplanations(const DataSet& dataSet, const BoxPlotWorking& working);

}  // namespace tabulark
