// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frequency/ClassCounting.h"

#include "core/AppState.h"
#include "numbers/DecimalDigits.h"
#include "numbers/NumberRules.h"
#include "numbers/TableFormats.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tabulark {

namespace {

// The number of classes as a loop bound; 0 for a class count of 0 or below.
int classesOf(double classCount) { return classCount >= 1 ? static_cast<int>(classCount) : 0; }

// The bound one width past the last class, on the graph's last vertical line (line
// classCount + 2): the largest bound that the table or the graph shows.
double graphLastBound(double classStart, double classWidth, double classCount) {
  return (classCount + 1) * classWidth + classStart;
}

}  // namespace

std::optional<double> classCountFor(double classStart, double classWidth, double maxValue) {
  if (classWidth == 0) return std::nullopt;
  // The first value and the width are kept in the state, also for a table without classes.
  if (!std::isfinite(classStart) || !std::isfinite(classWidth)) return std::nullopt;
  const double quotient = (maxValue - classStart) / classWidth;
  // A first value so far above the maximum that the quotient overflows (10 and 1e-308 with a
  // maximum of 5): no class, as with any count below 0.
  if (quotient == -std::numeric_limits<double>::infinity()) return std::numeric_limits<double>::lowest();
  if (!std::isfinite(quotient)) return std::nullopt;
  double classCount = 1 + std::floor(quotient);
  // The quotient can come out just below a whole number although the maximum lies on the
  // upper bound of the last class so made ((1.2 - 1) / 0.1 is 1.9999999999999996): the
  // maximum would then fall outside every class and go uncounted. Further classes take it
  // in, up to the first count that is refused anyway.
  while (classWidth > 0 && classCount >= 1 && classCount <= kMaxClassCount &&
         classCount * classWidth + classStart <= maxValue)
    ++classCount;
  // Below 0 no class bound or mark is worked out: the table shows its total row only.
  if (classCount < 0) return classCount;
  // Every bound of the table and the graph and every class mark lies between the first value
  // and the bound one width past the last class, which the graph labels on its last line:
  // they are finite when it is.
  if (!std::isfinite(graphLastBound(classStart, classWidth, classCount))) return std::nullopt;
  return classCount;
}

bool classBoundsFitSingle(double classStart, double classWidth, double classCount) {
  if (classCount < 0) return true;  // no class mark, no mode but -9999
  // The class marks lie between the first value and the upper bound of the last class
  // (of class 0 when there is no class row).
  const double lastBound = std::max(classCount, 1.0) * classWidth + classStart;
  constexpr double kLargestSingle = std::numeric_limits<float>::max();
  return std::fabs(classStart) <= kLargestSingle && std::fabs(lastBound) <= kLargestSingle;
}

std::vector<double> classBounds(const DataSet& d, double classCount) {
  const int classes = classesOf(classCount);
  if (classes == 0) return {};
  std::vector<double> bounds(static_cast<std::size_t>(classes) + 1);
  for (int j = 0; j <= classes; ++j) bounds[static_cast<std::size_t>(j)] = j * d.classWidth + d.classStart;
  return bounds;
}

int classOf(const std::vector<double>& bounds, double value) {
  // At most one class holds a value: the bounds ascend for a positive width (a larger
  // product never rounds below a smaller one), and for any other width no class holds one.
  for (std::size_t j = 0; j + 1 < bounds.size(); ++j)
    if (bounds[j] <= value && value < bounds[j + 1]) return static_cast<int>(j);
  return -1;
}

void countClasses(DataSet& d, double classCount) {
  const std::vector<double> bounds = classBounds(d, classCount);
  if (bounds.empty()) return;
  for (int i = 1; i <= d.lineCount - 1; ++i) {
    const int j = classOf(bounds, leadingNumber(d.dataLines[static_cast<std::size_t>(i)]));
    if (j < 0) continue;
    ++d.frequency[static_cast<std::size_t>(j)];
    ++d.total;
  }
}

void findMode(DataSet& d, double classCount) {
  // The slot just after the last class (always 0) takes part in both loops.
  const int last = classCount >= 0 ? static_cast<int>(classCount) : -1;
  d.modeClass = 0;
  d.maxFrequency = d.frequency[0];
  for (int i = 1; i <= last; ++i) {
    if (d.frequency[static_cast<std::size_t>(i)] > d.maxFrequency) {
      d.modeClass = i;
      d.maxFrequency = d.frequency[static_cast<std::size_t>(i)];
    }
  }
  d.modeTies = 0;
  for (int i = 0; i <= last; ++i)
    if (d.frequency[static_cast<std::size_t>(i)] == d.maxFrequency) ++d.modeTies;

  const double mode = d.modeTies == 1 ? classMark(d.classStart, d.classWidth, d.modeClass) : -9999.0;
  d.mode = d.isSingle() ? Number::singlePrecision(mode) : Number(mode);
}

double classMark(double classStart, double classWidth, int index) {
  const int places = std::max(decimalPlaces(classStart), decimalPlaces(classWidth));
  return workedOutNumber(classStart + index * classWidth + classWidth / 2, places, true);
}

RelativeFrequencyWorking workOutRelativeFrequencies(const DataSet& d, double classCount) {
  const int classes = classesOf(classCount);
  RelativeFrequencyWorking w;
  if (classes >= 1 && d.total == 0) {
    // Nothing was counted (every value below the first value, or a negative width): the
    // classes get 0 rather than a quotient of 0 by 0, and nothing is corrected.
    w.nothingCounted = true;
    w.shares.assign(static_cast<std::size_t>(classes), 0);
    w.rounded.assign(static_cast<std::size_t>(classes), 0);
    return w;
  }
  for (int i = 0; i < classes; ++i) {
    const double r = static_cast<double>(d.frequency[static_cast<std::size_t>(i)]) / d.total;
    const double rel = std::floor(100 * r + 0.5) / 100;
    w.shares.push_back(r);
    w.rounded.push_back(rel);
    w.sum = d.inPrecision(w.sum + rel);
  }
  if (w.sum != 1) {
    // The modal class takes up the whole rounding difference, unless that would leave it
    // below 0 (forty classes of one value each round to 0.03 and add up to 1.2): a negative
    // relative frequency means nothing to a pupil, so the rounded values then stand. The
    // test is made on the value as the table shows it: a correction that lands on 0 leaves
    // a rounding residue (-2.6e-16, or -7.2e-8 in single precision) and shows as 0.00.
    w.difference = d.inPrecision(w.sum - 1);
    const double modal = d.relFrequency[static_cast<std::size_t>(d.modeClass)];
    const double rounded = static_cast<std::size_t>(d.modeClass) < w.rounded.size()
                               ? w.rounded[static_cast<std::size_t>(d.modeClass)]
                               : modal;
    w.corrected = !showsBelowZero(rounded - w.difference, kRelativeDecimals);
  }
  return w;
}

void findRelativeFrequencies(DataSet& d, double classCount) {
  const RelativeFrequencyWorking w = workOutRelativeFrequencies(d, classCount);
  for (std::size_t i = 0; i < w.rounded.size(); ++i) d.relFrequency[i] = w.rounded[i];
  double relSum = w.sum;
  if (w.corrected) {
    d.relFrequency[static_cast<std::size_t>(d.modeClass)] -= w.difference;
    relSum = 1;
  }
  d.relSum = d.isSingle() ? Number::singlePrecision(relSum) : Number(relSum);
}

}  // namespace tabulark
