// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Two small data sets as a load leaves them, for tests that make a real table.

#include "core/Program.h"
#include "numbers/NumberRules.h"

#include <QString>

#include <vector>

namespace tabulark::testing {

// Data set k as loading leaves it: header, sorted values in stored form, statistics; its
// check box enabled and ticked without running the selection.
inline void fillLoaded(Program& p, int k, const QString& header, const std::vector<double>& sorted, double range,
                       Number mean, int decimals, double median) {
  DataSet& d = p.state.dataSet(k);
  d.dataLines[0] = header;
  d.seriesLabel = header;
  for (std::size_t i = 0; i < sorted.size(); ++i) d.dataLines[i + 1] = canonicalText(sorted[i]);
  d.lineCount = static_cast<int>(sorted.size()) + 1;
  d.maxValue = sorted.back();
  d.range = range;
  d.mean = mean;
  d.decimals = decimals;
  d.median = median;
  CheckBoxModel& box = p.mainWindow.dataSetChecks[static_cast<std::size_t>(k - 1)];
  box.enabled = true;
  box.value = 1;
}

// Classes of width 5 from 140: data set 1's modal class is 150 to 155 (mode 152.5), data
// set 2's is 145 to 150 (mode 147.5).
inline void fillTwoDataSets(Program& p) {
  fillLoaded(p, 1, QStringLiteral("身長(cm) 1組(人)"), {142, 147.5, 151, 152, 153, 158, 171}, 29, 153.5, 1, 152);
  fillLoaded(p, 2, QStringLiteral("身長(cm) 2組(人)"), {140.5, 146, 147, 149, 156, 161}, 20.5,
             Number::singlePrecision(149.9), 1, 148);
  p.mainWindow.startBox.text = QStringLiteral("140");
  p.mainWindow.widthBox.text = QStringLiteral("5");
}

}  // namespace tabulark::testing
