// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

namespace tabulark {

struct DataSet;

// The five numbers of a box plot.
struct FiveNumbers {
  double minimum = 0;
  double firstQuartile = 0;
  double median = 0;
  double thirdQuartile = 0;
  double maximum = 0;
  bool operator==(const FiveNumbers&) const = default;
};

// The middle of a run of sorted values, by index: one value (`lower` == `upper`, an odd
// count) or the two values whose mean it is (`upper` == `lower` + 1, an even count).
struct Middle {
  std::size_t lower = 0;
  std::size_t upper = 0;
  bool isOneValue() const { return lower == upper; }
  bool operator==(const Middle&) const = default;
};

// Where the median and the quartiles of `count` sorted values come from. The lower half is
// the first `half` values, the upper half the last `half`; with an odd count the middle
// value belongs to neither. A single value has no halves: all three are that value.
struct QuartilePlaces {
  std::size_t count = 0;
  std::size_t half = 0;
  Middle median;
  Middle firstQuartile;  // the middle of the lower half
  Middle thirdQuartile;  // the middle of the upper half
  std::size_t upperStart() const { return count - half; }
};

// At least one value.
QuartilePlaces quartilePlaces(std::size_t count);

// The value at a middle of sorted values: the value itself, or the mean of the two.
double valueAt(const std::vector<double>& sorted, Middle middle);

// Quartiles as lower-secondary textbooks take them: the median splits the sorted values
// into a lower and an upper half (with an odd count the middle value belongs to neither),
// the first quartile is the median of the lower half, the third that of the upper half.
// A single value gives five equal numbers. No values give zeros.
FiveNumbers fiveNumbers(std::vector<double> values);

// The values of a loaded data set, in the order they are stored.
std::vector<double> loadedValues(const DataSet& dataSet);

}  // namespace tabulark
