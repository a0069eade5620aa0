// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxplot/BoxPlot.h"

#include "boxplot/BoxOverHistogram.h"
#include "boxplot/BoxPlotDrawing.h"
#include "boxplot/BoxPlotWorking.h"
#include "boxplot/QuartileFigure.h"
#include "core/Program.h"
#include "core/ShellServices.h"
#include "data/HeaderParsing.h"
#include "frequency/ClassCounting.h"
#include "numbers/NumberRules.h"

#include <cmath>

namespace tabulark {

namespace {

// The series label of a header line, as the table shows it once its header is parsed.
QString seriesLabelOf(const DataSet& d) { return splitUnit(splitHeaderLine(d.dataLines[0]).second).first; }

// What the figure of the quartiles says, in words: for each data set, its median and its
// quartiles as their cells explain them.
QString figureDescription(const std::vector<QString>& labels, const std::vector<QStringList>& explanations) {
  QStringList parts;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const QStringList& e = explanations[i];
    parts << labels[i] + QStringLiteral("：") + e[kMedianRow] + QStringLiteral("。") + e[kFirstQuartileRow] +
                 QStringLiteral("。") + e[kThirdQuartileRow] + QStringLiteral("。");
  }
  return parts.join(QLatin1Char('\n'));
}

// The inside of data set k's box: solid in the usual look; in the high-contrast one, data set
// 1's open and data set 2's hatched, so that the boxes differ by more than their colour and
// the near-black median and mean stay clear on them.
FillStyle boxFill(const Program& p, int k) {
  if (!p.state.highContrast) return FillStyle::Solid;
  return k == 1 ? FillStyle::Transparent : FillStyle::DiagonalCross;
}

Color seriesColor(const Program& p, int k) { return colors::ofDataSet(k, p.state.highContrast); }

// The scale is titled like the graph's: the observed variable of the first data set drawn.
QString scaleTitle(const Program& p) {
  for (int k = 1; k <= 2; ++k) {
    if (!boxPlotShows(p, k)) continue;
    const HeaderSplit variable = splitUnit(splitHeaderLine(p.state.dataSet(k).dataLines[0]).first);
    return variable.first + variable.second;
  }
  return {};
}

// The graph's classes, as its axis shows them: those of the only data set ticked, or of data
// set 1; none without a table of at most kMaxClassCount classes on finite bounds.
HistogramClasses graphClasses(const Program& p) {
  const double count = p.state.classCount;
  const DataSet& axis = p.state.dataSet(boxPlotShows(p, 1) || !boxPlotShows(p, 2) ? 1 : 2);
  if (!(count >= 1 && count <= kMaxClassCount && axis.classWidth > 0 && std::isfinite(axis.classStart.value) &&
        std::isfinite(axis.classWidth.value)))
    return {};
  return {axis.classStart, axis.classWidth, static_cast<int>(count), classBounds(axis, count), p.state.litClass(axis)};
}

// Each data set's box plot with its values counted into the graph's classes, as the table
// counts them.
std::vector<HistogramSeries> histogramSeries(const Program& p, const HistogramClasses& classes) {
  std::vector<HistogramSeries> histograms;
  const std::vector<BoxPlotSeries> plots = boxPlotSeries(p);
  std::size_t plot = 0;
  for (int k = 1; k <= 2; ++k) {
    if (!boxPlotShows(p, k)) continue;
    const DataSet& d = p.state.dataSet(k);
    HistogramSeries h{plots[plot++], std::vector<int>(static_cast<std::size_t>(classes.count), 0), {}, {}};
    for (double v : loadedValues(d)) {
      const int c = classOf(classes.bounds, v);
      if (c >= 0) ++h.counts[static_cast<std::size_t>(c)];
    }
    const BoxPlotWorking w = workOutBoxPlot(d);
    const QStringList explanations = boxPlotExplanations(d, w);
    const int rows[] = {kMinimumRow, kFirstQuartileRow, kMedianRow, kThirdQuartileRow, kMaximumRow};
    for (std::size_t i = 0; i < 5; ++i) {
      h.numberTexts[i] = w.cells[rows[i]];
      h.numberExplanations[i] = explanations[rows[i]];
    }
    histograms.push_back(std::move(h));
  }
  return histograms;
}

}  // namespace

bool boxPlotShows(const Program& p, int k) {
  const CheckBoxModel& box = p.mainWindow.dataSetChecks[static_cast<std::size_t>(k - 1)];
  // At least two lines, the header and one more, so `dataLines[0]` exists for the functions that
  // read it.
  return box.enabled && box.ticked() && p.state.dataSet(k).lineCount >= 2;
}

bool anyBoxPlot(const Program& p) { return boxPlotShows(p, 1) || boxPlotShows(p, 2); }

std::vector<BoxPlotSeries> boxPlotSeries(const Program& p) {
  std::vector<BoxPlotSeries> series;
  for (int k = 1; k <= 2; ++k) {
    if (!boxPlotShows(p, k)) continue;
    const DataSet& d = p.state.dataSet(k);
    const BoxPlotWorking w = workOutBoxPlot(d);
    series.push_back({seriesLabelOf(d), w.numbers, leadingNumber(w.cells[kMeanRow]), seriesColor(p, k), boxFill(p, k)});
  }
  return series;
}

std::vector<TableColumn> boxPlotColumns(const Program& p) {
  std::vector<TableColumn> columns;
  if (!anyBoxPlot(p)) return columns;
  // The row names go first, under number 0, and are left out when no data set shows.
  columns.push_back({QString(), boxPlotRowNames(), 0});
  for (int k = 1; k <= 2; ++k) {
    if (!boxPlotShows(p, k)) continue;
    const DataSet& d = p.state.dataSet(k);
    columns.push_back({seriesLabelOf(d), workOutBoxPlot(d).cells, k});
  }
  return columns;
}

void drawBoxPlots(Program& p) {
  BoxPlotModel& m = p.boxPlot;
  // The drawings cost the most of a load: made only for an open window, and when it opens.
  if (!m.loaded) return;
  m.columns = boxPlotColumns(p);
  m.explanations.clear();
  std::vector<QuartileFigureSeries> figure;
  std::vector<QString> labels;
  std::vector<QStringList> explained;
  const ClassStretch chosen = chosenClassStretch(p);
  if (!m.columns.empty()) m.explanations.push_back(boxPlotRowNameExplanations());
  for (int k = 1; k <= 2; ++k) {
    if (!boxPlotShows(p, k)) continue;
    const DataSet& d = p.state.dataSet(k);
    const BoxPlotWorking w = workOutBoxPlot(d);
    m.explanations.push_back(boxPlotExplanations(d, w));
    labels.push_back(seriesLabelOf(d));
    explained.push_back(m.explanations.back());
    figure.push_back({labels.back(), w.sortedTexts, w.places, w.cells[kFirstQuartileRow], w.cells[kMedianRow],
                      w.cells[kThirdQuartileRow], seriesColor(p, k), boxFill(p, k), valuesInStretch(chosen, w.sorted)});
  }
  drawBoxPlotDrawing(p);
  m.figureHeight = static_cast<int>(std::ceil(drawQuartileFigure(p.quartileFigure, figure)));
  m.figureDescription = figureDescription(labels, explained);
}

void drawBoxPlotDrawing(Program& p) {
  BoxPlotModel& m = p.boxPlot;
  if (!m.loaded) return;
  const HistogramClasses classes = graphClasses(p);
  if (m.histogram.ticked() && classes.count >= 1) {
    m.pictureCells = drawBoxOverHistogram(p.boxPlotPicture, classes, histogramSeries(p, classes), scaleTitle(p));
    return;
  }
  m.pictureCells = {};
  drawBoxPlotPicture(p.boxPlotPicture, boxPlotSeries(p), scaleTitle(p), chosenClassStretch(p));
}

void redrawBoxOverHistogram(Program& p) {
  if (p.boxPlot.histogram.ticked()) drawBoxPlotDrawing(p);
}

void showBoxPlotWindow(Program& p) {
  if (!anyBoxPlot(p)) return;
  showWindow(p, p.boxPlot, [&p] { drawBoxPlots(p); });
}

void closeBoxPlotWindow(Program& p) {
  // Unloaded first, so that this window no longer counts when the program looks for one left open.
  unloadWindow(p, p.boxPlot);
  endIfNoWindowLeft(p);
}

void copyBoxPlot(Program& p) { p.shell.copyPicture(p.boxPlotPicture); }

void saveBoxPlot(Program& p) { p.shell.savePicture(p.boxPlotPicture, QStringLiteral("箱ひげ図.png")); }

}  // namespace tabulark
