// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frequency/FrequencyTable.h"

#include "core/Program.h"
#include "core/ShellServices.h"
#include "frequency/ClassCounting.h"
#include "frequency/TableDrawing.h"
#include "frequency/TableExplanations.h"
#include "numbers/NumberRules.h"

#include <optional>
#include <vector>

namespace tabulark {

namespace {

// Builds the frequency table for the ticked data sets and draws it. Each run clears both sets'
// counts, reads the inputs, works out one class count for all of them, then counts, finds modes
// and relative frequencies. The checks come before the counting, and a failed one goes through
// refuse, which reports it and leaves an empty table.
const QString kInfoTitle = QStringLiteral("お知らせ");
const QString kRequestTitle = QStringLiteral("お願い");
const QString kNothingChosen =
    QStringLiteral("資料が選ばれていません。") + QChar(0x0D) + QStringLiteral("チェックを入れましょう。");
const QString kWidenClasses = QStringLiteral("階級の幅を大きくしましょう。");

// A refused table: the picture shows its empty frame.
bool refuse(Program& p, const QString& prompt, const QString& title) {
  p.shell.showMessage(prompt, title);
  // drawFrequencyTable stops after the frame when the count is 0, so this must come before the
  // call.
  p.state.classCount = 0;
  drawFrequencyTable(p);
  return false;
}

}  // namespace

bool createFrequencyTable(Program& p) {
  AppState& s = p.state;
  for (DataSet& d : s.dataSets) {
    d.frequency.fill(0);
    d.total = 0;
  }

  const bool first = p.mainWindow.dataSetChecks[0].ticked();
  const bool second = p.mainWindow.dataSetChecks[1].ticked();
  if (!first && !second) return refuse(p, kNothingChosen, kInfoTitle);

  std::vector<DataSet*> counted;
  if (first) counted.push_back(&s.dataSet(1));
  if (second) counted.push_back(&s.dataSet(2));
  // Both data sets share the first value and the width, both read once.
  const double start = leadingNumber(p.mainWindow.startBox.text);
  const double width = leadingNumber(p.mainWindow.widthBox.text);
  for (DataSet* d : counted) {
    d->classStart = start;
    d->classWidth = width;
  }
  DataSet& leading = *counted.front();
  // One class count must cover both sets: maxima of 172 and 181 make it 181 in data set 1, to
  // which `leading` refers here, so classCountFor gets the larger.
  if (first && second && s.dataSet(1).maxValue < s.dataSet(2).maxValue) s.dataSet(1).maxValue = s.dataSet(2).maxValue;

  const std::optional<double> classCount = classCountFor(start, width, leading.maxValue);
  // Stored before the limit check; refuse sets it back to 0.
  if (classCount) s.classCount = *classCount;
  // Data set 2 keeps its mode in single precision: every class mark must fit in it.
  const bool marksFit = !classCount || !second || classBoundsFitSingle(start, width, *classCount);
  if (!classCount || s.classCount > kMaxClassCount || !marksFit) return refuse(p, kWidenClasses, kRequestTitle);

  for (DataSet* d : counted) countClasses(*d, s.classCount);
  // The mode comes before the relative frequencies, whose rounding correction falls on the modal
  // class.
  for (DataSet* d : counted) {
    findMode(*d, s.classCount);
    d->modeWorking = modeWorkingText(*d, s.classCount);
  }
  for (DataSet* d : counted) findRelativeFrequencies(*d, s.classCount);
  drawFrequencyTable(p);
  if (first) p.mainWindow.statsButton1.enabled = true;
  if (second) p.mainWindow.statsButton2.enabled = true;
  return true;
}

}  // namespace tabulark
