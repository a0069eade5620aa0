#pragma once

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

// Quartiles as lower-secondary textbooks take them: the median splits the sorted values
// into a lower and an upper half (with an odd count the middle value belongs to neither),
// the first quartile is the median of the lower half, the third that of the upper half.
// A single value gives five equal numbers. No values give zeros.
FiveNumbers fiveNumbers(std::vector<double> values);

// The values of a loaded data set, in the order they are stored.
std::vector<double> loadedValues(const DataSet& dataSet);

}  // namespace tabulark
