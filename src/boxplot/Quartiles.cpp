#include "boxplot/Quartiles.h"

#include "core/AppState.h"
#include "data/NumberRules.h"

#include <algorithm>

namespace tabulark {

namespace {

// The median of the sorted values [from, to), at least one.
double medianOf(const std::vector<double>& sorted, std::size_t from, std::size_t to) {
  const std::size_t count = to - from;
  const std::size_t middle = from + count / 2;
  if (count % 2 == 1) return sorted[middle];
  // Halved first: the same number as (a + b) / 2, without overflow near the double range.
  return sorted[middle - 1] / 2 + sorted[middle] / 2;
}

}  // namespace

FiveNumbers fiveNumbers(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  FiveNumbers f;
  f.minimum = values.front();
  f.maximum = values.back();
  f.median = medianOf(values, 0, n);
  if (n == 1) {
    f.firstQuartile = f.thirdQuartile = f.median;
    return f;
  }
  const std::size_t half = n / 2;
  f.firstQuartile = medianOf(values, 0, half);
  f.thirdQuartile = medianOf(values, n - half, n);
  return f;
}

std::vector<double> loadedValues(const DataSet& d) {
  std::vector<double> values;
  const int n = std::min(d.lineCount, kMaxLines) - 1;
  for (int i = 1; i <= n; ++i) values.push_back(leadingNumber(d.dataLines[static_cast<std::size_t>(i)]));
  return values;
}

}  // namespace tabulark
