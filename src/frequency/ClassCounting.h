// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

namespace tabulark {

struct DataSet;

// The most classes a table may have; one more is refused.
constexpr double kMaxClassCount = 40;

// 1 + Int((maxValue - classStart) / classWidth), raised where rounding would leave the
// maximum on or past the upper bound of the last class; or nothing when the classes cannot be
// made: a width of 0, a first value or width that is not a finite number, or, for a count of
// 0 or more, a quotient or a bound up to the graph's last line (one width past the last
// class) that is not (an infinity must never become a class count or a bound). A quotient
// that overflows below gives the lowest double: no class, like any count below 0.
std::optional<double> classCountFor(double classStart, double classWidth, double maxValue);

// Whether the first value and the last class bound, and so every class mark between them,
// lie within the single-precision range in which data set 2 keeps its mode; true for a count
// below 0, which has no class mark.
bool classBoundsFitSingle(double classStart, double classWidth, double classCount);

// The bounds j × width + start, j = 0 to classCount, of the half-open classes
// [bounds[j], bounds[j + 1]); empty without a class.
std::vector<double> classBounds(const DataSet& d, double classCount);
// The class among those bounds whose lower bound is at most the value and whose upper bound
// lies above it, or -1 when there is none.
int classOf(const std::vector<double>& bounds, double value);

// Counts every value of the data set into its class, adding to `frequency` and `total`
// (cleared by the caller).
void countClasses(DataSet& d, double classCount);

// The modal class, the number of ties and `mode` (-9999 without a single mode).
void findMode(DataSet& d, double classCount);

// The class mark of class `index` (0 the first), classStart + index × classWidth + classWidth / 2,
// rounded to the places of its inputs and one more for the halving, so that the binary noise
// of the sum never shows: -6 and 0.4 give -1 for the thirteenth class, not -0.999999999999999.
double classMark(double classStart, double classWidth, int index);

// How the relative frequencies of the counted classes come about, before any is stored.
struct RelativeFrequencyWorking {
  bool nothingCounted = false;  // classes but no value counted: every class gets 0, nothing is corrected
  std::vector<double> shares;   // frequency / total of each class
  std::vector<double> rounded;  // each share rounded to two decimals, halves upwards
  double sum = 0;               // of the rounded shares, in the data set's precision
  bool corrected = false;       // the modal class took up sum - 1
  double difference = 0;        // sum - 1, in the data set's precision
};
// Works out the relative frequencies of the data set's classes from its frequencies, total
// and modal class. Runs after findMode.
RelativeFrequencyWorking workOutRelativeFrequencies(const DataSet& d, double classCount);

// The relative frequencies rounded to two decimals, corrected on the modal class so that
// they add up to 1. Runs after findMode.
void findRelativeFrequencies(DataSet& d, double classCount);

}  // namespace tabulark
