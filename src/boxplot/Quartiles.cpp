// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxplot/Quartiles.h"

#include "core/AppState.h"
#include "numbers/NumberRules.h"

#include <algorithm>

namespace tabulark {

namespace {

// The middle of the sorted values [from, to), at least one.
Middle middleOf(std::size_t from, std::size_t to) {
  const std::size_t count = to - from;
  // For [0, 4) this is 2, giving the pair 1 and 2; for [4, 7) it is 5, a single value.
  const std::size_t middle = from + count / 2;
  if (count % 2 == 1) return {middle, middle};
  return {middle - 1, middle};
}

}  // namespace

QuartilePlaces quartilePlaces(std::size_t count) {
  QuartilePlaces q;
  q.count = count;
  q.median = middleOf(0, count);
  // Halving one value would leave empty halves, and middleOf on an empty run would wrap its lower
  // index below zero.
  if (count == 1) {
    q.firstQuartile = q.thirdQuartile = q.median;
    return q;
  }
  q.half = count / 2;
  q.firstQuartile = middleOf(0, q.half);
  q.thirdQuartile = middleOf(q.upperStart(), count);
  return q;
}

double valueAt(const std::vector<double>& sorted, Middle middle) {
  if (middle.isOneValue()) return sorted[middle.lower];
  // Halved first: the same number as (a + b) / 2, without overflow near the double range.
  return sorted[middle.lower] / 2 + sorted[middle.upper] / 2;
}

FiveNumbers fiveNumbers(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const QuartilePlaces q = quartilePlaces(values.size());
  return {values.front(), valueAt(values, q.firstQuartile), valueAt(values, q.median), valueAt(values, q.thirdQuartile),
          values.back()};
}

std::vector<double> loadedValues(const DataSet& d) {
  std::vector<double> values;
  // Slot 0 is the header, so a lineCount of 0 or 1 yields no values.
  const int n = std::min(d.lineCount, kMaxLines) - 1;
  for (int i = 1; i <= n; ++i) values.push_back(leadingNumber(d.dataLines[static_cast<std::size_t>(i)]));
  return values;
}

}  // namespace tabulark
