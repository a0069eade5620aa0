#include "boxplot/BoxPlot.h"

#include "boxplot/BoxPlotDrawing.h"
#include "boxplot/Quartiles.h"
#include "core/Program.h"
#include "core/ShellServices.h"
#include "data/DecimalDigits.h"
#include "data/HeaderParsing.h"
#include "data/NumberRules.h"
#include "data/TableFormats.h"

#include <algorithm>

namespace tabulark {

namespace {

const QStringList kRowNames = {
    QStringLiteral("最小値"), QStringLiteral("第1四分位数"), QStringLiteral("中央値"), QStringLiteral("第3四分位数"),
    QStringLiteral("最大値"), QStringLiteral("四分位範囲"),  QStringLiteral("範囲"),   QStringLiteral("平均値")};

// The series label of a header line, as the table shows it once its header is parsed.
QString seriesLabelOf(const DataSet& d) { return splitUnit(splitHeaderLine(d.dataLines[0]).second).first; }

// The mean as the representative-value windows show it: with the decimals of the data set's
// first value; a mean that is not rounded (3 decimals or more) as the number it is.
QString meanText(const DataSet& d) {
  if (d.decimals >= 0 && d.decimals <= 2) return formatFixed(d.mean, d.decimals);
  return numberText(d.mean);
}

// The most digits after the point among the loaded values, counted on the numbers: a value
// stored as " 1E-05" has five.
int valueDecimals(const DataSet& d) {
  int most = 0;
  for (const double v : loadedValues(d)) most = std::max(most, decimalPlaces(v));
  return most;
}

// The five numbers as the table shows them: the median and the quartiles, each a value or
// the half of two, hold at most one digit more than the values.
FiveNumbers shownNumbers(const DataSet& d, int places) {
  const FiveNumbers f = fiveNumbers(loadedValues(d));
  return {f.minimum, workedOutNumber(f.firstQuartile, places, true), workedOutNumber(f.median, places, true),
          workedOutNumber(f.thirdQuartile, places, true), f.maximum};
}

}  // namespace

bool boxPlotShows(const Program& p, int k) {
  const CheckBoxModel& box = p.mainWindow.dataSetChecks[static_cast<std::size_t>(k - 1)];
  return box.enabled && box.ticked() && p.state.dataSet(k).lineCount >= 2;
}

bool anyBoxPlot(const Program& p) { return boxPlotShows(p, 1) || boxPlotShows(p, 2); }

std::vector<BoxPlotSeries> boxPlotSeries(const Program& p) {
  std::vector<BoxPlotSeries> series;
  for (int k = 1; k <= 2; ++k) {
    if (!boxPlotShows(p, k)) continue;
    const DataSet& d = p.state.dataSet(k);
    series.push_back({seriesLabelOf(d), shownNumbers(d, valueDecimals(d)), leadingNumber(meanText(d)),
                      k == 1 ? colors::dataSet1 : colors::dataSet2});
  }
  return series;
}

std::vector<TableColumn> boxPlotColumns(const Program& p) {
  std::vector<TableColumn> columns;
  if (!anyBoxPlot(p)) return columns;
  columns.push_back({QString(), kRowNames, 0});
  for (int k = 1; k <= 2; ++k) {
    if (!boxPlotShows(p, k)) continue;
    const DataSet& d = p.state.dataSet(k);
    const int places = valueDecimals(d);
    const FiveNumbers f = shownNumbers(d, places);
    columns.push_back(
        {seriesLabelOf(d),
         {numberText(f.minimum), numberText(f.firstQuartile), numberText(f.median), numberText(f.thirdQuartile),
          numberText(f.maximum), numberText(workedOutNumber(f.thirdQuartile - f.firstQuartile, places, true)),
          numberText(workedOutNumber(f.maximum - f.minimum, places, false)), meanText(d)},
         k});
  }
  return columns;
}

void drawBoxPlots(Program& p) {
  p.boxPlot.columns = boxPlotColumns(p);
  // The scale is titled like the graph's: the observed variable of the first data set drawn.
  QString title;
  for (int k = 1; k <= 2 && title.isEmpty(); ++k) {
    if (!boxPlotShows(p, k)) continue;
    const HeaderSplit variable = splitUnit(splitHeaderLine(p.state.dataSet(k).dataLines[0]).first);
    title = variable.first + variable.second;
  }
  drawBoxPlotPicture(p.boxPlotPicture, boxPlotSeries(p), title);
}

void showBoxPlotWindow(Program& p) {
  if (!anyBoxPlot(p)) return;
  showWindow(p, p.boxPlot);
}

void closeBoxPlotWindow(Program& p) {
  unloadWindow(p, p.boxPlot);
  endIfNoWindowLeft(p);
}

void copyBoxPlot(Program& p) { p.shell.copyPicture(p.boxPlotPicture); }

void saveBoxPlot(Program& p) { p.shell.savePicture(p.boxPlotPicture, QStringLiteral("箱ひげ図.png")); }

}  // namespace tabulark
