// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TestProgram.h"
#include "numbers/NumberRules.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace tabulark::testing {

// Fills data set k as a load leaves it (the header, the values in stored form, sorted,
// the maximum) and ticks its check box without running the selection.
inline void fillDataSet(TestProgram& t, int k, const QString& header, std::vector<double> values) {
  DataSet& d = t.dataSet(k);
  std::sort(values.begin(), values.end());
  d.dataLines[0] = header;
  for (std::size_t i = 0; i < values.size(); ++i) d.dataLines[i + 1] = canonicalText(values[i]);
  d.lineCount = static_cast<int>(values.size()) + 1;
  d.maxValue = values.empty() ? 0.0 : values.back();
  CheckBoxModel& box = t.mainWindow().dataSetChecks[static_cast<std::size_t>(k - 1)];
  box.enabled = true;
  box.value = 1;
}

inline void untick(TestProgram& t, int k) { t.mainWindow().dataSetChecks[static_cast<std::size_t>(k - 1)].value = 0; }

// Clicks the table button with the given first value and width typed into the start and width boxes.
inline void makeTable(TestProgram& t, const QString& start, const QString& width) {
  t.mainWindow().startBox.text = start;
  t.mainWindow().widthBox.text = width;
  t.mainWindow().tableButton.click();
}

// `counts[j]` values in class j of the classes start + j × width: each at the class's
// lower bound plus a quarter width.
inline std::vector<double> valuesForCounts(double start, double width, const std::vector<int>& counts) {
  std::vector<double> values;
  for (std::size_t j = 0; j < counts.size(); ++j)
    for (int n = 0; n < counts[j]; ++n) values.push_back(start + static_cast<double>(j) * width + width / 4);
  return values;
}

inline std::vector<int> frequencies(const DataSet& d, int classes) {
  return {d.frequency.begin(), d.frequency.begin() + classes};
}

}  // namespace tabulark::testing
