// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AppState.h"

namespace tabulark {

DataSet::DataSet(int k) : index(k) {
  if (k == 2) {
    // Data set 2 starts at 0 where data set 1 starts without a value.
    valueSum = 0.0;
    relSum = 0.0;
    mode = Number::singlePrecision(0.0);
  }
}

}  // namespace tabulark
