// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AppState.h"

#include <cmath>

namespace tabulark {

DataSet::DataSet(int k) : index(k) {
  if (k == 2) {
    // Data set 2 starts at 0 where data set 1 starts without a value.
    valueSum = 0.0;
    relSum = 0.0;
    mode = Number::singlePrecision(0.0);
  }
}

int AppState::litClass(const DataSet& classes) const {
  const double width = classes.classWidth;
  if (!classChosen || classCount <= 0 || width <= 0 || width != chosenClassWidth) return -1;
  // The same width: the class lies a whole number of classes from the first one.
  const double steps = (chosenClassStart - static_cast<double>(classes.classStart)) / width;
  const double index = std::round(steps);
  if (std::abs(steps - index) > 1e-9 || index < 0 || index >= classCount) return -1;
  return static_cast<int>(index);
}

void AppState::chooseClass(int index, const DataSet& classes) {
  classChosen = index >= 0 && index < classCount && classes.classWidth > 0;
  if (!classChosen) return;
  chosenClassStart = classes.classStart + index * static_cast<double>(classes.classWidth);
  chosenClassWidth = classes.classWidth;
}

}  // namespace tabulark
