// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tabulark {

struct Program;

// The mean of `count` values that add up to `sum`, in single precision for data set 2.
double meanOf(double sum, int count, bool single);
// What rounding the mean to `decimals` places (0 to 2) rounds to a whole number: the mean
// times 1, 10 or 100, that product in single precision for data set 2.
double meanRoundingProduct(double mean, int decimals, bool single);

// The load buttons: loads "k.txt" from the program folder into
// data set k and works out its statistics and class proposal.
void loadDataSet(Program& program, int k);

// Whether loading takes these lines (the header line, then the value lines): there is a
// value, and no value or result lies beyond the range of the data set's numbers (`single`
// for data set 2).
bool dataLinesCanBeWorkedOut(const QStringList& lines, bool single);

// "programFolder/1.txt" or "programFolder/2.txt".
QString dataFilePath(const Program& program, int k);

// When the name of data file k is taken by something that is not a regular file (a folder,
// a pipe, a device, a link to one of them or to nothing, a loop of links), tells the user
// that something of that name is there and is not a data file, and gives true. Loading and
// the edit buttons ask this first.
bool toldNotADataFile(Program& program, int k);

}  // namespace tabulark
