// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tabulark {

struct DataSet;

// The words in which range, mean, median and mode explain themselves in the representative
// values window and on the print sheet (the mean also in the box plot's table), as a
// lower-secondary textbook writes the working. Every number in them is the text the program
// shows or holds.

// The representative values of data set d from its load: range, mean and median.
QString rangeExplanation(const DataSet& d);
// `shown` is the mean as the window or sheet shows it; the empty text where the window
// leaves it out (a first value with 3 or more decimals).
QString meanExplanation(const DataSet& d, const QString& shown);
QString medianExplanation(const DataSet& d);
// The mode from the last table that counted the data set (`modeWorking`).
QString modeExplanation(const DataSet& d);

}  // namespace tabulark
