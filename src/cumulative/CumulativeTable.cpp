// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cumulative/CumulativeTable.h"

#include "core/Program.h"
#include "cumulative/CumulativePolygon.h"
#include "cumulative/TableCopy.h"
#include "frequency/ClassCounting.h"
#include "frequency/TableDrawing.h"
#include "frequency/TableExplanations.h"
#include "numbers/DecimalDigits.h"
#include "numbers/NumberRules.h"
#include "numbers/TableFormats.h"
#include "numbers/WorkingPhrases.h"

#include <algorithm>
#include <numeric>

namespace tabulark {

namespace {

// Builds the cumulative frequency table from a copy of the program state and keeps the window's
// columns, cell explanations and polygons in step with it. takeCumulativeTable stores the copy and
// the ticks it was made with. showCumulativeSets then writes the texts once per copy, if the
// window is loaded, picks the columns still ticked, and goes on to the chosen row and the
// polygons. tableColumns and tableExplanations run in parallel, so one index finds a column in
// both. Table and polygon take their shares from the same whole hundredths.
const QString kTotal = QStringLiteral("合計");

// Whether data set k is ticked.
bool ticked(const Program& p, int k) { return p.mainWindow.dataSetChecks[static_cast<std::size_t>(k - 1)].ticked(); }

// A column of the table and how each of its cells came about.
struct ExplainedColumn {
  TableColumn column;
  QStringList explanations;

  // Cell and explanation are added together, so the same row index is valid in both lists.
  void add(const QString& cell, const QString& explanation) {
    column.cells << cell;
    explanations << explanation;
  }
};

std::vector<ExplainedColumn> classColumns(const AppState& s, const DataSet& classes, int rows) {
  // Data set 0 marks a column that belongs to the classes; shownColumns keeps such columns
  // whatever is ticked.
  ExplainedColumn bounds{{QStringLiteral("階級") + s.variableUnit + QStringLiteral("\n以上 ～ 未満"), {}, 0}, {}};
  ExplainedColumn marks{{QStringLiteral("階級値"), {}, 0}, {}};
  const double start = classes.classStart;
  const double width = classes.classWidth;
  for (int i = 0; i < rows; ++i) {
    // Each bound is worked out from the start, not by adding the width again and again, so
    // rounding errors do not pile up. With start 150 and width 2, row 1 runs from 152 to 154, and
    // its lower bound is the same expression as row 0's upper one.
    const double lower = start + i * width;
    const double upper = start + (i + 1) * width;
    bounds.add(classBoundWords(lower, width) + QStringLiteral(" ～ ") + classBoundWords(upper, width),
               classExplanation(start, width, i));
    marks.add(numberText(classMark(start, width, i)), classMarkExplanation(start, width, i));
  }
  bounds.add(kTotal, QStringLiteral("いちばん下の行は度数と相対度数の合計"));
  // The empty cell keeps this column as long as the others, rows + 1.
  marks.add(QString(), QString());
  return {bounds, marks};
}

std::vector<ExplainedColumn> dataSetColumns(const DataSet& d, double classCount, int rows) {
  const QString label = d.seriesLabel + QLatin1Char('\n');
  ExplainedColumn counts{{label + QStringLiteral("度数") + d.seriesUnit, {}, d.index}, {}};
  ExplainedColumn shares{{label + QStringLiteral("相対度数"), {}, d.index}, {}};
  ExplainedColumn cumulative{{label + QStringLiteral("累積度数") + d.seriesUnit, {}, d.index}, {}};
  ExplainedColumn cumulativeShares{{label + QStringLiteral("累積相対度数"), {}, d.index}, {}};
  const std::vector<int> sums = cumulativeCounts(d, rows);
  // `rows` must not exceed the length of the frequency array; explainedColumns caps it at
  // kSlotCount - 1.
  const std::vector<int> frequencies(d.frequency.begin(), d.frequency.begin() + rows);
  const CountedValues values = countedValues(d, classCount);
  const RelativeFrequencyWorking working = workOutRelativeFrequencies(d, classCount);
  for (int i = 0; i < rows; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    counts.add(QString::number(d.frequency[slot]), countExplanation(d, values, i));
    shares.add(formatFixed(d.relFrequency[slot], 2), relativeExplanation(d, working, i));
    cumulative.add(QString::number(sums[slot]), cumulativeCountExplanation(frequencies, i));
    // The running count is divided by the total; the rounded shares are not added up. Three
    // classes of 1 value each end at 1.00 this way, where adding 0.33 three times would give 0.99.
    cumulativeShares.add(cumulativeShareText(sums[slot], d.total), cumulativeShareExplanation(sums[slot], d.total));
  }
  counts.add(QString::number(d.total), totalExplanation(d, values));
  shares.add(QStringLiteral("1.00"), relativeTotalExplanation(d, working));
  // A running sum has no total of its own, so the last row stays empty here.
  cumulative.add(QString(), QString());
  cumulativeShares.add(QString(), QString());
  return {counts, shares, cumulative, cumulativeShares};
}

// The classes of the window's table: those of the first data set of the last table.
const DataSet& tableClasses(const CumulativeTableModel& m) { return m.madeFrom->dataSet(m.madeTicked[0] ? 1 : 2); }

// The row of the last table that the chosen class lights, -1 for none.
int litTableRow(const Program& p) {
  const CumulativeTableModel& m = p.cumulativeTable;
  // tableClasses dereferences madeFrom, so this test has to come first.
  if (!m.madeFrom) return -1;
  const int lit = p.state.litClass(tableClasses(m));
  // Row classCount is the total row and no class may light it; the second limit is the cap
  // explainedColumns puts on the rows.
  return lit < m.madeFrom->classCount && lit < kSlotCount - 1 ? lit : -1;
}

// Which of the written columns the window shows: the class columns and those of the ticked
// data sets, or none while no data set's column is left.
std::vector<std::size_t> shownColumns(const Program& p) {
  const CumulativeTableModel& m = p.cumulativeTable;
  std::vector<std::size_t> shown;
  bool anyDataSet = false;
  for (std::size_t i = 0; i < m.tableColumns.size(); ++i) {
    const TableColumn& c = m.tableColumns[i];
    // The ticks are read as they are now, not as they were when the table was made. The test for 0
    // must come first, because `ticked` subtracts 1 to get its index.
    if (c.dataSet != 0 && !ticked(p, c.dataSet)) continue;
    anyDataSet = anyDataSet || c.dataSet != 0;
    shown.push_back(i);
  }
  if (!anyDataSet) shown.clear();
  return shown;
}

std::vector<ExplainedColumn> explainedColumns(const AppState& s, bool first, bool second) {
  if (s.classCount < 1) return {};
  if (!first && !second) return {};
  // The comparison is made in double, so a very large class count is cut down before the cast to
  // int.
  const int rows = static_cast<int>(std::min<double>(s.classCount, kSlotCount - 1));
  // The class texts follow the first data set shown, as in the main window's table.
  std::vector<ExplainedColumn> columns = classColumns(s, s.dataSet(first ? 1 : 2), rows);
  for (int k = 1; k <= 2; ++k) {
    if (!(k == 1 ? first : second)) continue;
    for (ExplainedColumn& c : dataSetColumns(s.dataSet(k), s.classCount, rows)) columns.push_back(std::move(c));
  }
  return columns;
}

}  // namespace

std::vector<int> cumulativeCounts(const DataSet& d, int classCount) {
  std::vector<int> sums;
  int sum = 0;
  // Frequencies 3, 2, 4 give 3, 5, 9. The second limit keeps the index inside the slots, so the
  // result can be shorter than classCount.
  for (int i = 0; i < classCount && i < kSlotCount; ++i) {
    sum += d.frequency[static_cast<std::size_t>(i)];
    sums.push_back(sum);
  }
  return sums;
}

int cumulativeShareHundredths(int cumulative, int total) {
  // A total of 0 would divide by zero below.
  if (total <= 0 || cumulative < 0) return 0;
  // Hundredths rounded half up in whole numbers: no binary fraction stands in the way.
  return static_cast<int>((200LL * cumulative + total) / (2LL * total));
}

QString cumulativeShareText(int cumulative, int total) {
  const int hundredths = cumulativeShareHundredths(cumulative, total);
  // The remainder is padded to two digits: 5 hundredths become "0.05", not "0.5", and 100 become
  // "1.00".
  return QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

std::vector<TableColumn> cumulativeTableColumns(const AppState& s, bool first, bool second) {
  std::vector<TableColumn> columns;
  // explainedColumns returns a temporary that lives until the loop ends, so its parts can be moved
  // out.
  for (ExplainedColumn& c : explainedColumns(s, first, second)) columns.push_back(std::move(c.column));
  return columns;
}

std::vector<QStringList> cumulativeTableExplanations(const AppState& s, bool first, bool second) {
  std::vector<QStringList> explanations;
  for (ExplainedColumn& c : explainedColumns(s, first, second)) explanations.push_back(std::move(c.explanations));
  return explanations;
}

QString cumulativeCountExplanation(const std::vector<int>& frequencies, int i) {
  // The end is exclusive, hence i + 1; i must be a valid index into `frequencies`.
  const int sum = std::accumulate(frequencies.begin(), frequencies.begin() + i + 1, 0);
  if (i == 0) return QStringLiteral("%1（最初の階級の度数）").arg(sum);
  const int frequency = frequencies[static_cast<std::size_t>(i)];
  // The sum before this class is found by subtraction: for 3, 2 and i = 1 it is 5 - 2 = 3.
  // QString::arg fills every place with the same number, so each value is passed once although %1
  // and %2 stand twice.
  return QStringLiteral("%1 + %2 = %3（1 つ前の階級までの累積度数 %1 にこの階級の度数 %2 をたす）")
      .arg(sum - frequency)
      .arg(frequency)
      .arg(sum);
}

QString cumulativeShareExplanation(int cumulative, int total) {
  const QString shown = cumulativeShareText(cumulative, total);
  if (total <= 0) return QStringLiteral("数えた値がないので ") + shown;
  const double quotient = static_cast<double>(cumulative) / total;
  QString text = QStringLiteral("累積度数 %1 ÷ 度数の合計 %2 = ").arg(cumulative).arg(total) + numberText(quotient);
  // 5 ÷ 32 = 0.15625 has more than two places, so the rounding is named. A shorter quotient gets
  // the bare arrow, and only where its text differs from the table's.
  if (decimalPlaces(quotient) > 2)
    text += QStringLiteral(" → ") + shown + QStringLiteral("（") + roundingText(2) + QStringLiteral("）");
  else if (numberText(quotient) != shown)
    text += QStringLiteral(" → ") + shown;
  return text;
}

void takeCumulativeTable(Program& p) {
  CumulativeTableModel& m = p.cumulativeTable;
  // A copy, so later changes to the state leave the table of this window as it was made.
  m.madeFrom = std::make_shared<const AppState>(p.state);
  m.madeTicked = {ticked(p, 1), ticked(p, 2)};
  m.tableColumns.clear();
  m.tableExplanations.clear();
  // Must be reset before the call below, which writes the texts only while this is false.
  m.tableColumnsWritten = false;
  showCumulativeSets(p);
}

void showCumulativeSets(Program& p) {
  CumulativeTableModel& m = p.cumulativeTable;
  // Forty rows of texts are as much work as the main window's table: written only for an open window.
  if (!m.loaded) {
    // Only what the window shows is emptied; madeFrom stays, so the texts can be written from it
    // once the window is loaded.
    m.columns.clear();
    m.explanations.clear();
    m.polygonCells = {};
    return;
  }
  // The texts are written once for each table made; a change of ticks only picks among them.
  if (!m.tableColumnsWritten && m.madeFrom) {
    m.tableColumns.clear();
    m.tableExplanations.clear();
    for (ExplainedColumn& c : explainedColumns(*m.madeFrom, m.madeTicked[0], m.madeTicked[1])) {
      m.tableColumns.push_back(std::move(c.column));
      m.tableExplanations.push_back(std::move(c.explanations));
    }
    m.tableColumnsWritten = true;
  }
  m.columns.clear();
  // Copied, not moved: a column hidden now may be wanted again after the next tick.
  for (const std::size_t i : shownColumns(p)) m.columns.push_back(m.tableColumns[i]);
  explainChosenCumulativeRow(p);
  drawCumulativePolygons(p);
}

void explainChosenCumulativeRow(Program& p) {
  CumulativeTableModel& m = p.cumulativeTable;
  if (!m.loaded) return;
  const int lit = litTableRow(p);
  m.explanations.clear();
  for (const std::size_t i : shownColumns(p)) {
    // The note goes on a copy. On the stored text, notes would pile up with each newly chosen
    // class.
    QStringList explained = m.tableExplanations[i];
    if (lit >= 0 && lit < explained.size() && !explained[lit].isEmpty()) explained[lit] += chosenClassNote(true);
    m.explanations.push_back(std::move(explained));
  }
}

void drawCumulativePolygons(Program& p) {
  CumulativeTableModel& m = p.cumulativeTable;
  if (!m.loaded) return;
  std::vector<PolygonSeries> series;
  PolygonClasses classes;
  // Without a table, the empty classes and series still go to the drawing, which then replaces the
  // previous picture and its cells.
  if (m.madeFrom && m.madeFrom->classCount >= 1) {
    const AppState& s = *m.madeFrom;
    classes.count = static_cast<int>(std::min<double>(s.classCount, kSlotCount - 1));
    classes.unit = s.variableUnit;
    for (int k = 1; k <= 2; ++k) {
      // A data set needs both ticks: the one the table was made with, or it has no columns there,
      // and the one set now.
      const bool shown = m.madeTicked[static_cast<std::size_t>(k - 1)] &&
                         p.mainWindow.dataSetChecks[static_cast<std::size_t>(k - 1)].ticked();
      if (!shown) continue;
      const DataSet& d = s.dataSet(k);
      if (series.empty()) {
        // The class bounds follow the first data set shown, as the table's class column does.
        classes.start = d.classStart;
        classes.width = d.classWidth;
      }
      PolygonSeries one{d.seriesLabel, {}, colors::ofDataSet(k)};
      for (int sum : cumulativeCounts(d, classes.count))
        one.hundredths.push_back(cumulativeShareHundredths(sum, d.total));
      series.push_back(std::move(one));
    }
  }
  m.polygonCells = drawCumulativePolygon(p.cumulativePolygon, classes, series);
}

// With no columns shown there is no row to light, even if a class is chosen.
int chosenCumulativeRow(const Program& p) { return p.cumulativeTable.columns.empty() ? -1 : litTableRow(p); }

void chooseCumulativeClass(Program& p) {
  const CumulativeTableModel& m = p.cumulativeTable;
  const int row = m.rowChoice.row;
  // Row classCount is the total row, so it drops the choice just as no row does.
  if (m.columns.empty() || !m.madeFrom || row < 0 || row >= m.madeFrom->classCount) {
    p.state.classChosen = false;
    return;
  }
  // The row is read against the classes of the table made, which may differ from those in the
  // current state.
  p.state.chooseClass(row, tableClasses(m));
}

void showCumulativeTableWindow(Program& p) {
  // showCumulativeSets fills the model only when `loaded` is set, so it is handed over as a
  // callback and not called beforehand.
  showWindow(p, p.cumulativeTable, [&p] { showCumulativeSets(p); });
}

void closeCumulativeTableWindow(Program& p) {
  unloadWindow(p, p.cumulativeTable);
  endIfNoWindowLeft(p);
}

void copyCumulativeTable(Program& p) {
  // The shown columns are copied, not all those written, so an unticked data set is left out.
  const std::vector<TableColumn>& columns = p.cumulativeTable.columns;
  copyCells(p, columns, wholeTable(columns), true);
}

}  // namespace tabulark
