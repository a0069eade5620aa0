// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dotplot/DotPlot.h"

#include "core/Program.h"
#include "core/ShellServices.h"
#include "dotplot/DotPlotDrawing.h"
#include "frequency/ClassCounting.h"
#include "numbers/NumberRules.h"
#include "surface/Surface.h"

#include <cmath>

namespace tabulark {

namespace {

// Turns the ticked data sets into the dot-plot picture and carries a chosen dot back to the
// program's chosen class. drawDotPlots gathers the classes and series, hands them to
// drawDotPlotPicture and keeps the returned cells in `dots` and their classes in `dotClasses`.
// chooseDotPlotClass matches the menu's choice against these two parallel lists, so it works on
// the result of the last drawing. A data set takes part only when it is ticked and holds at least
// one line.
bool ticked(const Program& p, int k) {
  return p.mainWindow.dataSetChecks[static_cast<std::size_t>(k - 1)].ticked() && p.state.dataSet(k).lineCount >= 1;
}

// The data set whose classes the graph's axis shows: the only one ticked, or data set 1.
const DataSet& axisDataSet(const Program& p) { return p.state.dataSet(ticked(p, 1) || !ticked(p, 2) ? 1 : 2); }

}  // namespace

bool anyDotPlot(const Program& p) {
  const double count = p.state.classCount;
  const DataSet& axis = axisDataSet(p);
  // The range test on the count comes before drawDotPlots casts it to int and builds bounds from
  // it; a NaN count fails it too.
  return count >= 1 && count <= kMaxClassCount && axis.classWidth > 0 && std::isfinite(axis.classStart.value) &&
         std::isfinite(axis.classWidth.value) && (ticked(p, 1) || ticked(p, 2));
}

void drawDotPlots(Program& p) {
  DotPlotModel& m = p.dotPlot;
  // Drawn only for an open window, and when it opens.
  if (!m.loaded) return;
  std::vector<DotPlotSeries> series;
  DotPlotClasses classes;
  if (anyDotPlot(p)) {
    const DataSet& axis = axisDataSet(p);
    classes = {axis.classStart, axis.classWidth, static_cast<int>(p.state.classCount),
               classBounds(axis, p.state.classCount), p.state.litClass(axis)};
    for (int k = 1; k <= 2; ++k) {
      if (!ticked(p, k)) continue;
      const DataSet& d = p.state.dataSet(k);
      DotPlotSeries s{d.seriesLabel, {}, {}, colors::ofDataSet(k)};
      for (int i = 1; i < d.lineCount; ++i) {
        const QString& line = d.dataLines[static_cast<std::size_t>(i)];
        s.lines << line;
        s.values.push_back(leadingNumber(line));
      }
      series.push_back(std::move(s));
    }
  }
  // Also reached with no series, so that the old picture is cleared and the old cells are replaced
  // by none.
  m.dots = drawDotPlotPicture(p.dotPlotPicture, classes, series, m.histogram.ticked(),
                              p.state.variableName + p.state.variableUnit, &m.dotClasses);
}

void chooseDotPlotClass(Program& p) {
  const DotPlotModel& m = p.dotPlot;
  const ClassChoiceModel& c = m.menu.choice;
  int chosen = -1;
  for (std::size_t i = 0; i < m.dots.cells.size() && i < m.dotClasses.size(); ++i)
    if (m.dots.cells[i].row == c.row && m.dots.cells[i].column == c.column) chosen = m.dotClasses[i];
  p.state.chooseClass(chosen, axisDataSet(p));
}

void showDotPlotWindow(Program& p) {
  if (!anyDotPlot(p)) return;
  showWindow(p, p.dotPlot, [&p] { drawDotPlots(p); });
}

void closeDotPlotWindow(Program& p) {
  unloadWindow(p, p.dotPlot);
  endIfNoWindowLeft(p);
}

void copyDotPlot(Program& p) { p.shell.copyPicture(p.dotPlotPicture); }

void saveDotPlot(Program& p) { p.shell.savePicture(p.dotPlotPicture, QStringLiteral("ドットプロット.png")); }

}  // namespace tabulark
