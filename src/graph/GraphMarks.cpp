// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Program.h"
#include "graph/GraphDrawing.h"
#include "graph/GraphScales.h"
#include "surface/Surface.h"

namespace tabulark {

using namespace graph;

namespace {

void drawMarks(Program& p, GraphKind kind, int k, bool relative) {
  if (kind == GraphKind::Histogram)
    drawHistogramBars(p, k);
  else
    drawFrequencyPolygon(p, k, relative);
}

// Data set k's colour and the pattern of its bars. The usual look hatches every bar in black;
// the high-contrast one fills data set 1's bars and hatches data set 2's in its own colour,
// so that the bars differ by more than their colour.
void useSeriesLook(Program& p, int k) {
  Surface& s = p.graphPicture;
  const bool contrast = p.state.highContrast;
  s.setForeColor(colors::ofDataSet(k, contrast));
  s.setFillStyle(contrast && k == 1 ? FillStyle::Solid : FillStyle::DiagonalCross);
  s.setFillColor(contrast ? colors::ofDataSet(k, true) : colors::black);
}

// The high-contrast look's marker of data set k at (x, y): a dot for data set 1, a smaller
// square for data set 2, so that a square over a dot leaves the dot's rim showing.
void drawVertexMarker(Surface& s, int k, double x, double y) {
  const int width = s.drawWidth();
  const FillStyle fill = s.fillStyle();
  if (k == 1) {
    s.setDrawWidth(kDotMarker);
    s.pset(px(x), px(y));
  } else {
    s.setDrawWidth(1);
    s.setFillStyle(FillStyle::Solid);
    s.box(px(x - kSquareMarker / 2), px(y - kSquareMarker / 2), px(kSquareMarker), px(kSquareMarker));
  }
  s.setDrawWidth(width);
  s.setFillStyle(fill);
}

}  // namespace

void drawDataMarks(Program& p, GraphKind kind, GraphSets sets, bool relative) {
  Surface& s = p.graphPicture;
  const bool polygon = kind == GraphKind::Polygon;
  if (sets == GraphSets::Both) {
    useSeriesLook(p, 1);
    if (polygon) s.setDrawWidth(3);
    drawMarks(p, kind, 1, relative);
    drawSeriesLegend(p, kind, 1, 0);
    useSeriesLook(p, 2);
    drawMarks(p, kind, 2, relative);
    if (polygon) s.setDrawWidth(1);
    drawSeriesLegend(p, kind, 2, 1);
    return;
  }
  const int k = sets == GraphSets::First ? 1 : 2;
  useSeriesLook(p, k);
  if (polygon) s.setDrawWidth(3);
  drawMarks(p, kind, k, relative);
  if (polygon) s.setDrawWidth(1);
  drawSeriesLegend(p, kind, k, 0);
}

void drawChosenClassBand(Program& p, int shown) {
  const AppState& st = p.state;
  const int lit = st.litClass(st.dataSet(shown));
  if (lit < 0 || lit >= kSlotCount) return;
  Surface& s = p.graphPicture;
  s.filledBox(px(slotLeft(lit + 1, st.xStep)), px(kAxisY - 1), px(st.xStep), px(-(kAxisHeight - 1)),
              kChosenClassBackground);
}

void drawHistogramBars(Program& p, int k) {
  Surface& s = p.graphPicture;
  const AppState& st = p.state;
  const DataSet& d = st.dataSet(k);
  const int classes = static_cast<int>(st.classCount);
  for (int j = 0; j < classes && j < kSlotCount; ++j)
    s.box(px(slotLeft(j + 1, st.xStep)), px(kAxisY), px(st.xStep), px(-st.yStep * d.frequency[j]));
}

void drawFrequencyPolygon(Program& p, int k, bool relative) {
  Surface& s = p.graphPicture;
  const AppState& st = p.state;
  const DataSet& d = st.dataSet(k);
  const int classes = static_cast<int>(st.classCount);
  s.pset(px(slotMiddle(0, st.xStep)), px(kAxisY));
  for (int j = 0; j < classes && j < kSlotCount; ++j) {
    const double v = relative ? 100 * d.relFrequency[j] : d.frequency[j];
    s.lineTo(px(slotMiddle(j + 1, st.xStep)), px(heightY(v, st.yStep)));
  }
  s.lineTo(px(slotMiddle(classes + 1, st.xStep)), px(kAxisY));
  if (!st.highContrast) return;
  for (int j = 0; j < classes && j < kSlotCount; ++j) {
    const double v = relative ? 100 * d.relFrequency[j] : d.frequency[j];
    drawVertexMarker(s, k, slotMiddle(j + 1, st.xStep), heightY(v, st.yStep));
  }
}

void drawSeriesLegend(Program& p, GraphKind kind, int k, int row) {
  Surface& s = p.graphPicture;
  const double top = row == 0 ? 10 : 30;
  if (p.state.highContrast) {
    // The cue of the marks before the label: a bar's pattern, or a stretch of line with its marker.
    if (kind == GraphKind::Histogram) {
      s.box(px(kLegendCueLeft), px(top + 4), px(kLegendCueWidth), 14);
    } else {
      const double y = top + 11;
      const int width = s.drawWidth();
      s.setDrawWidth(3);
      s.line(px(kLegendCueLeft), px(y), px(kLegendCueWidth), 0, s.foreColor());
      drawVertexMarker(s, k, kLegendCueLeft + kLegendCueWidth / 2, y);
      s.setDrawWidth(width);
    }
  }
  s.setFontSize(18);
  s.setCurrentX(180);
  s.setCurrentY(px(top));
  s.print(p.state.dataSet(k).seriesLabel);
}

}  // namespace tabulark
