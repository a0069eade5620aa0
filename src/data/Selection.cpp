// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Selection.h"

#include "core/Program.h"
#include "numbers/NumberRules.h"

namespace tabulark {

// Writes the class start and width of the ticked data sets into the two boxes, reading the ticks
// afresh on each call and leaving both boxes empty when nothing is ticked.
void selectDataSets(Program& program) {
  MainWindowControls& f = program.mainWindow;
  const DataSet& first = program.state.dataSet(1);
  const DataSet& second = program.state.dataSet(2);
  const bool one = f.dataSetChecks[0].ticked();
  const bool two = f.dataSetChecks[1].ticked();
  if (one && two) {
    // With both ticked, the smaller start and the larger width are taken: 140 and 5 beside 150 and
    // 10 give 140 and 10.
    f.startBox.text = numberText(first.classStart < second.classStart ? first.classStart : second.classStart);
    f.widthBox.text = numberText(first.classWidth > second.classWidth ? first.classWidth : second.classWidth);
  } else if (one) {
    f.startBox.text = numberText(first.classStart);
    f.widthBox.text = numberText(first.classWidth);
  } else if (two) {
    f.startBox.text = numberText(second.classStart);
    f.widthBox.text = numberText(second.classWidth);
  } else {
    f.startBox.text.clear();
    f.widthBox.text.clear();
  }
}

}  // namespace tabulark
