#include "cumulative/CumulativeTable.h"

#include "core/Program.h"
#include "cumulative/TableCopy.h"
#include "data/NumberRules.h"
#include "data/TableFormats.h"
#include "frequency/ClassCounting.h"
#include "frequency/TableDrawing.h"

#include <algorithm>

namespace tabulark {

namespace {

const QString kTotal = QStringLiteral("合計");

// Whether data set k is ticked.
bool ticked(const Program& p, int k) { return p.mainWindow.dataSetChecks[static_cast<std::size_t>(k - 1)].ticked(); }

// A class bound as the main window's table writes it, without the padding of its columns.
QString boundText(double bound, double classWidth) { return classBoundText(bound, classWidth).trimmed(); }

std::vector<TableColumn> classColumns(const AppState& s, const DataSet& classes, int rows) {
  TableColumn bounds{QStringLiteral("階級") + s.variableUnit + QStringLiteral("\n以上 ～ 未満"), {}, 0};
  TableColumn marks{QStringLiteral("階級値"), {}, 0};
  const double start = classes.classStart;
  const double width = classes.classWidth;
  for (int i = 0; i < rows; ++i) {
    const double lower = start + i * width;
    const double upper = start + (i + 1) * width;
    bounds.cells << boundText(lower, width) + QStringLiteral(" ～ ") + boundText(upper, width);
    marks.cells << numberText(classMark(start, width, i));
  }
  bounds.cells << kTotal;
  marks.cells << QString();
  return {bounds, marks};
}

std::vector<TableColumn> dataSetColumns(const DataSet& d, int rows) {
  const QString label = d.seriesLabel + QLatin1Char('\n');
  TableColumn counts{label + QStringLiteral("度数") + d.seriesUnit, {}, d.index};
  TableColumn shares{label + QStringLiteral("相対度数"), {}, d.index};
  TableColumn cumulative{label + QStringLiteral("累積度数") + d.seriesUnit, {}, d.index};
  TableColumn cumulativeShares{label + QStringLiteral("累積相対度数"), {}, d.index};
  const std::vector<int> sums = cumulativeCounts(d, rows);
  for (int i = 0; i < rows; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    counts.cells << QString::number(d.frequency[slot]);
    shares.cells << formatFixed(d.relFrequency[slot], 2);
    cumulative.cells << QString::number(sums[slot]);
    cumulativeShares.cells << cumulativeShareText(sums[slot], d.total);
  }
  counts.cells << QString::number(d.total);
  shares.cells << QStringLiteral("1.00");
  cumulative.cells << QString();
  cumulativeShares.cells << QString();
  return {counts, shares, cumulative, cumulativeShares};
}

}  // namespace

std::vector<int> cumulativeCounts(const DataSet& d, int classCount) {
  std::vector<int> sums;
  int sum = 0;
  for (int i = 0; i < classCount && i < kSlotCount; ++i) {
    sum += d.frequency[static_cast<std::size_t>(i)];
    sums.push_back(sum);
  }
  return sums;
}

QString cumulativeShareText(int cumulative, int total) {
  if (total <= 0 || cumulative < 0) return QStringLiteral("0.00");
  // Hundredths rounded half up in whole numbers: no binary fraction stands in the way.
  const long long hundredths = (200LL * cumulative + total) / (2LL * total);
  return QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

std::vector<TableColumn> cumulativeTableColumns(const AppState& s, bool first, bool second) {
  if (s.classCount < 1) return {};
  if (!first && !second) return {};
  const int rows = static_cast<int>(std::min<double>(s.classCount, kSlotCount - 1));
  // The class texts follow the first data set shown, as in the main window's table.
  std::vector<TableColumn> columns = classColumns(s, s.dataSet(first ? 1 : 2), rows);
  for (int k = 1; k <= 2; ++k) {
    if (!(k == 1 ? first : second)) continue;
    for (TableColumn& c : dataSetColumns(s.dataSet(k), rows)) columns.push_back(std::move(c));
  }
  return columns;
}

void takeCumulativeTable(Program& p) {
  CumulativeTableModel& m = p.cumulativeTable;
  m.madeFrom = std::make_shared<const AppState>(p.state);
  m.madeTicked = {ticked(p, 1), ticked(p, 2)};
  m.tableColumns.clear();
  m.tableColumnsWritten = false;
  showCumulativeSets(p);
}

void showCumulativeSets(Program& p) {
  CumulativeTableModel& m = p.cumulativeTable;
  // Forty rows of texts are as much work as the main window's table: written only for an open window.
  if (!m.loaded) {
    m.columns.clear();
    return;
  }
  if (!m.tableColumnsWritten && m.madeFrom) {
    m.tableColumns = cumulativeTableColumns(*m.madeFrom, m.madeTicked[0], m.madeTicked[1]);
    m.tableColumnsWritten = true;
  }
  std::vector<TableColumn> shown;
  bool anyDataSet = false;
  for (const TableColumn& c : m.tableColumns) {
    if (c.dataSet != 0 && !ticked(p, c.dataSet)) continue;
    anyDataSet = anyDataSet || c.dataSet != 0;
    shown.push_back(c);
  }
  if (!anyDataSet) shown.clear();
  m.columns = std::move(shown);
}

void showCumulativeTableWindow(Program& p) {
  showWindow(p, p.cumulativeTable, [&p] { showCumulativeSets(p); });
}

void closeCumulativeTableWindow(Program& p) {
  unloadWindow(p, p.cumulativeTable);
  endIfNoWindowLeft(p);
}

void copyCumulativeTable(Program& p) {
  const std::vector<TableColumn>& columns = p.cumulativeTable.columns;
  copyCells(p, columns, wholeTable(columns), true);
}

}  // namespace tabulark
