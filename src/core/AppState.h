// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Number.h"
#include "surface/Color.h"

#include <QString>

#include <array>

namespace tabulark {

constexpr int kSlotCount = 201;  // dataLines, frequency and relFrequency: index 0 to 200
constexpr int kMaxLines = 200;   // the header line and at most 199 values

// The record of one data set: data set 1 from "1.txt", data set 2 from "2.txt".
// Data set 2 keeps its running sum, its unrounded mean, its running sum of relative
// frequencies and its mode in single precision; the operations round those values with
// toSingle() where `index` is 2. Its lineCount, total and decimals are 16-bit integers in
// range: they never leave 0 to 200, 0 to 199 and the few digits of a canonical text.
struct DataSet {
  explicit DataSet(int k);

  int index;  // 1 or 2

  std::array<QString, kSlotCount> dataLines;  // slot 0 the header, 1 to n the values
  int lineCount = 0;                          // the header and the n values
  Number valueSum;
  Number classStart;
  Number classWidth;
  Number maxValue;
  std::array<int, kSlotCount> frequency{};
  int total = 0;
  std::array<double, kSlotCount> relFrequency{};
  int modeClass = 0;
  int maxFrequency = 0;
  int modeTies = 0;
  Number relSum;
  QString seriesUnit;
  Number range;
  Number mean;
  Number median;
  int decimals = 0;
  Number mode;
  QString modeWorking;  // how the last table that counted the data set found `mode`, in words
  QString seriesLabel;

  bool isSingle() const { return index == 2; }
  // Rounds to this data set's precision: single for data set 2, unchanged for data set 1.
  double inPrecision(double x) const { return isSingle() ? toSingle(x) : x; }
};

// The representative-value windows that the program counts as open. Closing one by its
// title-bar box leaves the count as it was; the next table or close button sets it.
enum class OpenStatsWindows { Neither, DataSet1, DataSet2, Both };

// The user setting that keeps the look: "yes" for the high-contrast look.
inline const QString kHighContrastSetting = QStringLiteral("look/highContrast");

// What lights the chosen class in every view: a light grey behind its texts and marks, which
// keeps black text and both looks' series colours readable (a pale cyan would swallow data
// set 2's cyan bars and dots).
inline constexpr Color kChosenClassBackground = colors::lightGrey;

struct AppState {
  std::array<DataSet, 2> dataSets{DataSet(1), DataSet(2)};
  double classCount =
      0;  // 0 = no table; at most 40 after a table, 0 or below when the first value lies above the maximum
  OpenStatsWindows openStatsWindows = OpenStatsWindows::Neither;
  QString variableName;
  QString variableUnit;
  double xStep = 0;
  double yStep = 0;
  // The look the pupil chose: series in colours a low-vision pupil can tell apart, each with a
  // pattern or marker of its own. Kept per user (kHighContrastSetting).
  bool highContrast = false;
  // The class chosen in any view (a table row, a bar or vertex, a row of the cumulative
  // table), lit in every view that shows it, kept by its bounds: a new table lights the class
  // of the same bounds, where it has one.
  bool classChosen = false;
  double chosenClassStart = 0;
  double chosenClassWidth = 0;

  // The index from 0 of the chosen class among the classes of the table on show, whose bounds
  // are those of `classes`; -1 where none is chosen or the table has no such class.
  int litClass(const DataSet& classes) const;
  // Chooses class `index` of the table on show; an index outside the table chooses none.
  void chooseClass(int index, const DataSet& classes);
  // After a new table: a chosen class that the table does not have is chosen no longer.
  void dropChosenClassIfGone(const DataSet& classes) {
    if (litClass(classes) < 0) classChosen = false;
  }

  DataSet& dataSet(int k) { return dataSets[static_cast<std::size_t>(k - 1)]; }
  const DataSet& dataSet(int k) const { return dataSets[static_cast<std::size_t>(k - 1)]; }
};

}  // namespace tabulark
