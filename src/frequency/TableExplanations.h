// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frequency/ClassCounting.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tabulark {

struct DataSet;

// The working of the numbers of the frequency table, from the functions that make them.

// "150 以上 160 未満（150 ≦ x ＜ 160）　階級値 155".
QString classExplanation(double classStart, double classWidth, int i);
// "(150 + 160) ÷ 2 = 155": how class i's class mark comes about.
QString classMarkExplanation(double classStart, double classWidth, int i);

// The values of a data set as the table counted them: those of each class and those of none,
// each as shown ("152"), in ascending order; and those that lie on a class bound the computer
// holds a little off, counted beside the class they belong to on paper.
struct MisplacedValue {
  QString value;  // as shown
  int counted;    // the class the program counted it in, -1 for none
  int onPaper;    // the class it belongs to on paper, -1 for none
};
struct CountedValues {
  std::vector<QStringList> inClass;
  QStringList outside;
  std::vector<MisplacedValue> misplaced;
};
CountedValues countedValues(const DataSet& d, double classCount);

// The frequency of class i: which values it holds.
QString countExplanation(const DataSet& d, const CountedValues& values, int i);
// The relative frequency of class i: the quotient, its rounding and, on the modal class, the
// correction that makes the column add up to 1.
QString relativeExplanation(const DataSet& d, const RelativeFrequencyWorking& working, int i);
// The total row: how many values were counted, and those that were not.
QString totalExplanation(const DataSet& d, const CountedValues& values);
// The total row of relative frequencies, "1".
QString relativeTotalExplanation(const DataSet& d, const RelativeFrequencyWorking& working);

// How findMode found the data set's mode (or none), to be kept with it.
QString modeWorkingText(const DataSet& d, double classCount);

}  // namespace tabulark
