// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/GraphDrawing.h"

#include "core/Program.h"
#include "graph/GraphOverview.h"
#include "graph/GraphScales.h"
#include "numbers/TableFormats.h"
#include "surface/Surface.h"

#include <cmath>
#include <utility>

namespace tabulark {

using namespace graph;

namespace {

void placeText(Surface& s, double x, double y, const QString& text) { s.printAt(px(x), px(y), text); }

// A label of the frequency or relative scale, which ends left of the vertical axis.
void placeScaleLabel(Surface& s, double x, double y, const QString& text) {
  // The last argument is the room from x to the axis's left pixel column: 29 pixels for a
  // frequency label at x = 20, 39 for a relative one at x = 10.
  s.printAt(px(x), px(y), text, px(kAxisLeftColumn - x));
}

// A class-boundary label, which ends within the picture's right edge.
void placeClassLabel(Surface& s, double x, double y, const QString& text) {
  s.printAt(px(x), px(y), text, px(s.width() - x));
}

// A horizontal grid line across the whole axis, at `y`.
void gridRow(Surface& s, double y) { s.line(px(kOriginX), px(y), px(kAxisLength), 0, colors::gridLine); }

// Both gives 1, so data set 1's classes and units label the axes whenever two sets are drawn.
int shownDataSet(GraphSets sets) { return sets == GraphSets::Second ? 2 : 1; }

}  // namespace

void drawGraphFrame(Program& p) {
  Surface& s = p.graphPicture;
  s.cls();
  // The cells go with the picture. drawGraph can return right after the frame, and the earlier
  // graph's cells would then describe marks that are no longer there.
  p.mainWindow.graphClasses = {};
  s.line(50, 580, 435, 0, colors::gridLine);
  s.line(50, 581, 435, 0, colors::gridLine);
  s.line(50, 580, 0, -570, colors::gridLine);
  s.line(49, 580, 0, -570, colors::gridLine);
}

// Stores the step in the state, where the marks and the frequency scale read it, so this has to
// run before either is drawn.
void chooseFrequencyStep(Program& p, GraphSets sets, bool relative) {
  AppState& st = p.state;
  if (relative) {
    st.yStep = relativeStep();
    return;
  }
  switch (sets) {
    case GraphSets::First:
    case GraphSets::Second: st.yStep = frequencyStep(st.dataSet(shownDataSet(sets)).lineCount); break;
    case GraphSets::Both: {
      // The smaller step wins, so that the longer data set still fits the axis. With 41 and 31
      // lines the steps are floor(570 / 20.5) = 27 and floor(570 / 15.5) = 36, and 27 is kept for
      // both.
      st.yStep = frequencyStep(st.dataSet(1).lineCount);
      const double second = frequencyStep(st.dataSet(2).lineCount);
      if (second < st.yStep) st.yStep = second;
      break;
    }
  }
}

// Black is set here because the marks leave the data set's colour behind. drawClassAxis sets no
// text colour of its own and relies on running after this.
void drawAxisTitles(Program& p, int shown, bool relative) {
  Surface& s = p.graphPicture;
  s.setForeColor(colors::black);
  s.setFontSize(12);
  placeText(s, 430, 605, p.state.variableUnit);
  if (!relative) placeText(s, 0, 0, p.state.dataSet(shown).seriesUnit);
}

void drawClassAxis(Program& p, int shown) {
  Surface& s = p.graphPicture;
  const AppState& st = p.state;
  const DataSet& d = st.dataSet(shown);
  const double start = d.classStart;
  const double width = d.classWidth;
  // One line for the left edge of each class, one for the upper bound of the last class and one
  // closing the empty slot after it.
  const int lines = static_cast<int>(st.classCount) + 2;
  s.setFontSize(16);
  for (int i = 1; i <= lines; ++i) {
    const double x = kOriginX + i * st.xStep;
    s.line(px(x), px(kAxisY), 0, px(-kAxisHeight), colors::gridLine);
    if (classLineLabelled(i, st.xStep))
      placeClassLabel(s, 38 + i * st.xStep, 585, formatPadded(start + (i - 1) * width, 3));
  }
}

void drawFrequencyScale(Program& p, int lineTotal) {
  Surface& s = p.graphPicture;
  const double yStep = p.state.yStep;
  s.setFontSize(16);
  s.setForeColor(colors::black);
  const int lines = static_cast<int>(std::floor(lineTotal / 2.0));
  for (int i = 1; i <= lines; ++i) {
    gridRow(s, kAxisY - i * yStep);
    if (frequencyLineLabelled(i, yStep)) placeScaleLabel(s, 20, 568 - i * yStep, formatPadded(i, 2));
  }
  gridRow(s, kAxisY);  // over whatever the marks left on the axis
}

void drawRelativeScale(Program& p) {
  Surface& s = p.graphPicture;
  const double yStep = relativeStep();
  s.setFontSize(16);
  s.setForeColor(colors::black);
  // Each line is 0.01, so every fifth is thick and labelled 0.05, 0.10 and so on. The last line,
  // 58, is no multiple of 5, which leaves the draw width at 1 for the axis below.
  for (int i = 1; i <= kRelativeLines; ++i) {
    if (i % 5 == 0) {
      placeScaleLabel(s, 10, 568 - i * yStep, formatPadded(i / 100.0, 2));
      s.setDrawWidth(2);
    } else {
      s.setDrawWidth(1);
    }
    gridRow(s, kAxisY - i * yStep);
  }
  gridRow(s, kAxisY);
}

void drawGraph(Program& p) {
  drawGraphFrame(p);
  const AppState& st = p.state;
  // Below 0 the classes have no slots (and classCount -2 would divide by zero): the frame only.
  if (st.classCount <= 0) return;

  const MainWindowControls& f = p.mainWindow;
  const GraphKind kind = f.graphKind.isSelected(kHistogramOption) ? GraphKind::Histogram : GraphKind::Polygon;
  const bool first = f.dataSetChecks[0].ticked();
  const bool second = f.dataSetChecks[1].ticked();
  if (!first && !second) return;
  const GraphSets sets = first && second ? GraphSets::Both : first ? GraphSets::First : GraphSets::Second;
  // A ticked relative check counts for a polygon only; a histogram is drawn with plain frequencies
  // whatever the check says.
  const bool relative = kind == GraphKind::Polygon && f.relativeCheck.ticked();
  const int shown = shownDataSet(sets);

  // The order matters: the step first, as the marks use it, then the band so that the marks cover
  // it, and the grid and labels last, over the marks.
  chooseFrequencyStep(p, sets, relative);
  drawChosenClassBand(p, shown);
  drawDataMarks(p, kind, sets, relative);
  drawAxisTitles(p, shown, relative);
  drawClassAxis(p, shown);
  if (relative) {
    drawRelativeScale(p);
  } else {
    // The larger line count goes with the smaller step chosen for two sets, so the scale spans the
    // longer one.
    int lineTotal = st.dataSet(shown).lineCount;
    if (sets == GraphSets::Both && st.dataSet(2).lineCount > lineTotal) lineTotal = st.dataSet(2).lineCount;
    drawFrequencyScale(p, lineTotal);
  }
  ExplainedPicture classes = graphClassCells(p, sets, relative);
  GraphOverview overview = graphOverview(st, sets, kind, relative);
  classes.overview = overview.words;
  classes.modalColumns = std::move(overview.modalColumns);
  classes.largestColumns = std::move(overview.largestColumns);
  p.mainWindow.graphClasses = std::move(classes);
}

}  // namespace tabulark
