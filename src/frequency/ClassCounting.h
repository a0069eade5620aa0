#pragma once

#include <optional>

namespace tabulark {

struct DataSet;

// The most classes a table may have; one more is refused.
constexpr double kMaxClassCount = 40;

// 1 + Int((maxValue - classStart) / classWidth), raised where rounding would leave the
// maximum on or past the upper bound of the last class; or nothing when the classes cannot be
// made: a width of 0, or a first value, width, quotient or last class bound that is not a
// finite number (an infinity must never become a class count).
std::optional<double> classCountFor(double classStart, double classWidth, double maxValue);

// Whether the first value and the last class bound, and so every class mark between them,
// lie within the single-precision range in which data set 2 keeps its mode.
bool classBoundsFitSingle(double classStart, double classWidth, double classCount);

// Counts every value of the data set into the half-open classes
// [j × width + start, (j + 1) × width + start), j = 0 to classCount - 1, adding to
// `frequency` and `total` (cleared by the caller).
void countClasses(DataSet& d, double classCount);

// The modal class, the number of ties and `mode` (-9999 without a single mode).
void findMode(DataSet& d, double classCount);

// The relative frequencies rounded to two decimals, corrected on the modal class so that
// they add up to 1. Runs after findMode.
void findRelativeFrequencies(DataSet& d, double classCount);

}  // namespace tabulark
