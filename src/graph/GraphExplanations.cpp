// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Program.h"
#include "graph/GraphDrawing.h"
#include "graph/GraphOverview.h"
#include "graph/GraphScales.h"
#include "numbers/TableFormats.h"
#include "numbers/WorkingPhrases.h"

#include <QRect>

#include <vector>

namespace tabulark {

using namespace graph;

namespace {

// A cell reaches from the top of the picture (marks above the frame are cut off there) down to
// the axis's second pixel row.
constexpr int kCellTop = 0;
constexpr int kCellBottom = 582;

}  // namespace

// Uses the slot width in the state, so the cells fit the picture only while xStep is the one the
// graph was drawn with.
ExplainedPicture graphClassCells(const Program& p, GraphSets sets, bool relative) {
  const AppState& st = p.state;
  // Ranges and unit come from this one set. With both shown, data set 2's values are also worded
  // with data set 1's unit.
  const DataSet& axis = st.dataSet(sets == GraphSets::Second ? 2 : 1);
  std::vector<const DataSet*> shown;
  if (sets != GraphSets::Second) shown.push_back(&st.dataSet(1));
  if (sets != GraphSets::First) shown.push_back(&st.dataSet(2));
  const QString unit = relative ? QString() : seriesUnitWords(axis.seriesUnit);

  const int lit = st.litClass(axis);
  ExplainedPicture picture;
  const int classes = static_cast<int>(st.classCount);
  // The same two bounds as the loops that draw the marks, so there is a cell for each class drawn
  // and no others.
  for (int k = 0; k < classes && k < kSlotCount; ++k) {
    const QString range = classRangeText(axis.classStart, axis.classWidth, k);
    QStringList values;
    QStringList words;
    for (const DataSet* d : shown) {
      const auto slot = static_cast<std::size_t>(k);
      const QString v =
          relative ? formatFixed(d->relFrequency[slot], kRelativeDecimals) : QString::number(d->frequency[slot]);
      // A lone data set needs no name before its value; with two, each value carries its series
      // label. The unit is added to the spoken words only, not to the cell's short value.
      const QString named = shown.size() == 1 ? v : d->seriesLabel + QLatin1Char(' ') + v;
      values << named;
      words << (unit.isEmpty() ? named : named + QLatin1Char(' ') + unit);
    }
    QString explanation = range + QStringLiteral("：") + (relative ? QStringLiteral("相対度数 ") : QString()) +
                          words.join(QStringLiteral("、"));
    // The modal note needs a single mode: a tie or an empty data set gets none. With two sets each
    // note names its own, and a class that is the mode of both gets two notes.
    for (const DataSet* d : shown)
      if (d->total > 0 && d->modeTies == 1 && d->modeClass == k)
        explanation += shown.size() == 1 ? QStringLiteral("（最頻値の階級）")
                                         : QStringLiteral("（") + d->seriesLabel + QStringLiteral("の最頻値の階級）");
    explanation += chosenClassNote(k == lit);
    // Slot 0 is empty, so class k lies in slot k + 1. At a slot width of 43, class 0 starts at x =
    // 50 + 43 = 93 and covers the pixels up to 135.
    const QRect area(static_cast<int>(slotLeft(k + 1, st.xStep)), kCellTop, static_cast<int>(st.xStep),
                     kCellBottom - kCellTop);
    picture.cells.push_back({0, k, area, range, values.join(QStringLiteral("、")), explanation});
  }
  // All cells stand in a single row, one column per class; without classes both counts are 0.
  picture.rowCount = picture.cells.empty() ? 0 : 1;
  picture.columnCount = static_cast<int>(picture.cells.size());
  return picture;
}

}  // namespace tabulark
