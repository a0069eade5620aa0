// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/GraphOverview.h"

#include "core/AppState.h"
#include "data/DataLoading.h"
#include "numbers/WorkingPhrases.h"

#include <QStringList>

#include <algorithm>

namespace tabulark {

namespace {

// A count with its unit: "7 人", or "7" for a series without a unit.
QString countWords(int count, const QString& unit) {
  return unit.isEmpty() ? QString::number(count) : QString::number(count) + QLatin1Char(' ') + unit;
}

// Keeps the order of first entry, and lists a class once even when both data sets have their peak
// there.
void addOnce(std::vector<int>& columns, int column) {
  if (std::find(columns.begin(), columns.end(), column) == columns.end()) columns.push_back(column);
}

// What one data set's classes say: its mode and where half or more of its values lie.
QString dataSetWords(const DataSet& d, const DataSet& axis, int classes, GraphOverview& overview) {
  const QString unit = seriesUnitWords(d.seriesUnit);
  auto f = [&d](int k) { return d.frequency[static_cast<std::size_t>(k)]; };
  int most = 0;
  int total = 0;
  for (int k = 0; k < classes; ++k) {
    most = std::max(most, f(k));
    total += f(k);
  }
  // Has to come before the search below: with all frequencies 0, every class would tie for the
  // largest. The overview's columns stay untouched for this set.
  if (total == 0) return d.seriesLabel + QStringLiteral("は、グラフの階級に入る値がない。");

  QStringList largest;
  int first = -1;
  // Collects each class that reaches the largest frequency; `first` stays at the lowest of them
  // and is where the span below starts growing.
  for (int k = 0; k < classes; ++k) {
    if (f(k) != most) continue;
    if (first < 0) first = k;
    largest << classRangeText(axis.classStart, axis.classWidth, k);
    addOnce(overview.largestColumns, k);
  }
  QString words;
  // The stored mode is named only if it is untied, is not -9999 and lies in the first of the
  // largest classes found here. Otherwise the largest classes are listed without naming a mode.
  const bool oneMode = d.modeTies == 1 && d.mode.value != -9999 && d.modeClass == first;
  if (oneMode) {
    words = d.seriesLabel + QStringLiteral("の最頻値は ") + heldText(d, d.mode) + QStringLiteral("（") + largest[0] +
            QStringLiteral("の階級、") + countWords(most, unit) + QStringLiteral("）。");
    addOnce(overview.modalColumns, first);
  } else {
    words = d.seriesLabel + QStringLiteral("は ") + largest.join(QStringLiteral("、")) +
            QStringLiteral("の階級がどれも ") + countWords(most, unit) +
            QStringLiteral("でいちばん多く、最頻値は 1 つに決まらない。");
  }

  // From the first of the largest classes, take in the larger neighbour (the lower one of two
  // alike) until the classes hold half the values or more.
  int lo = first;
  int hi = first;
  // With frequencies 1, 4, 6, 5, 2 the total is 18. It starts from 6; 12 is below 18, so the
  // larger neighbour 5 is taken in, and 22 ends the loop with 11 values in classes 2 and 3.
  int held = most;
  while (2 * held < total) {
    // A neighbour beyond either end counts as -1, less than any frequency, so it is not chosen
    // while the other side has a class left. Once both ends are reached, `held` equals the total
    // and the loop has stopped.
    const int below = lo > 0 ? f(lo - 1) : -1;
    const int above = hi < classes - 1 ? f(hi + 1) : -1;
    if (above > below) {
      held += f(++hi);
    } else {
      held += f(--lo);
    }
  }
  // The upper bound is the start of the class after `hi`. Classes 2 to 3 of a table from 10 in
  // steps of 5 give 20 to below 30.
  const QString span =
      classBoundWords(axis.classStart + lo * axis.classWidth, axis.classWidth) + QStringLiteral(" 以上 ") +
      classBoundWords(axis.classStart + (hi + 1) * axis.classWidth, axis.classWidth) + QStringLiteral(" 未満");
  words += QStringLiteral("値の半分以上（") + countWords(held, unit) + QStringLiteral("）は ") + span +
           QStringLiteral("にある。");
  return words;
}

// Which data set's values lie higher, by the quotients of sum and count: the means shown are
// rounded, and two means alike to the shown digits may still differ.
QString comparisonWords(const DataSet& a, const DataSet& b) {
  // Without a mean on both sides there is nothing to compare, and the overview simply ends without
  // this sentence.
  if (!a.mean.hasValue || !b.mean.hasValue) return {};
  const QString shownA = heldText(a, a.mean);
  const QString shownB = heldText(b, b.mean);
  const QString means = QStringLiteral("平均値は ") + a.seriesLabel + QLatin1Char(' ') + shownA + QStringLiteral("、") +
                        b.seriesLabel + QLatin1Char(' ') + shownB;
  // The line count includes the header line, so the number of values is one less.
  const double exactA = meanOf(a.valueSum, a.lineCount - 1, a.isSingle());
  const double exactB = meanOf(b.valueSum, b.lineCount - 1, b.isSingle());
  // Equality is tested on the quotients before anything else, so `higher` below is never picked
  // from a tie. What remains is whether the shown means already tell the two apart; if not, the
  // quotients are quoted as well.
  if (exactA == exactB) return means + QStringLiteral(" で、同じ。");
  const DataSet& higher = exactA > exactB ? a : b;
  if (shownA != shownB)
    return means + QStringLiteral(" で、") + higher.seriesLabel + QStringLiteral("のほうが大きい。");
  return means + QStringLiteral(" で、表示したけたまでは同じだが、割り算の結果（") + heldText(a, exactA) +
         QStringLiteral(" と ") + heldText(b, exactB) + QStringLiteral("）では ") + higher.seriesLabel +
         QStringLiteral("のほうが大きい。");
}

}  // namespace

QString seriesUnitWords(const QString& unit) {
  // Trimmed before the brackets are looked for, so that outer spaces do not hide them, and again
  // at the end, so that a blank between brackets becomes empty.
  QString words = unit.trimmed();
  // Half-width and full-width brackets are both accepted, and each side is checked by itself, so a
  // unit with only one bracket loses that one.
  if (words.startsWith(QLatin1Char('(')) || words.startsWith(QChar(0xFF08))) words.remove(0, 1);
  if (words.endsWith(QLatin1Char(')')) || words.endsWith(QChar(0xFF09))) words.chop(1);
  return words.trimmed();
}

GraphOverview graphOverview(const AppState& st, GraphSets sets, GraphKind kind, bool relative) {
  GraphOverview overview;
  // Capped like the loops that draw the marks, so the words cover the same classes as the picture.
  const int classes = std::min(static_cast<int>(st.classCount), kSlotCount);
  if (classes <= 0) return overview;
  const DataSet& axis = st.dataSet(sets == GraphSets::Second ? 2 : 1);
  std::vector<const DataSet*> shown;
  if (sets != GraphSets::Second) shown.push_back(&st.dataSet(1));
  if (sets != GraphSets::First) shown.push_back(&st.dataSet(2));

  QStringList counts;
  // The counts are summed over the classes shown, so a value outside them is not included.
  for (const DataSet* d : shown) {
    int total = 0;
    for (int k = 0; k < classes; ++k) total += d->frequency[static_cast<std::size_t>(k)];
    counts << d->seriesLabel + QLatin1Char(' ') + countWords(total, seriesUnitWords(d->seriesUnit));
  }
  const QString name = kind == GraphKind::Histogram ? QStringLiteral("ヒストグラム")
                       : relative                   ? QStringLiteral("相対度数の折れ線")
                                                    : QStringLiteral("度数分布多角形");
  QString words = name + QStringLiteral("（") + counts.join(QStringLiteral("、")) + QStringLiteral("）。");
  // Each call also appends to the overview's column lists, so going through data set 1 before data
  // set 2 is what puts its columns first.
  for (const DataSet* d : shown) words += dataSetWords(*d, axis, classes, overview);
  if (shown.size() == 2) words += comparisonWords(*shown[0], *shown[1]);
  overview.words = words;
  return overview;
}

}  // namespace tabulark
