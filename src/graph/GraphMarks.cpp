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

}  // namespace

void drawDataMarks(Program& p, GraphKind kind, GraphSets sets, bool relative) {
  Surface& s = p.graphPicture;
  const bool polygon = kind == GraphKind::Polygon;
  if (sets == GraphSets::Both) {
    s.setForeColor(colors::dataSet1);
    if (polygon) s.setDrawWidth(3);
    drawMarks(p, kind, 1, relative);
    drawSeriesLegend(p, 1, 0);
    s.setForeColor(colors::dataSet2);
    drawMarks(p, kind, 2, relative);
    if (polygon) s.setDrawWidth(1);
    drawSeriesLegend(p, 2, 1);
    return;
  }
  const int k = sets == GraphSets::First ? 1 : 2;
  s.setForeColor(colors::ofDataSet(k));
  if (polygon) s.setDrawWidth(3);
  drawMarks(p, kind, k, relative);
  if (polygon) s.setDrawWidth(1);
  drawSeriesLegend(p, k, 0);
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
}

void drawSeriesLegend(Program& p, int k, int row) {
  Surface& s = p.graphPicture;
  s.setFontSize(18);
  s.setCurrentX(180);
  s.setCurrentY(row == 0 ? 10 : 30);
  s.print(p.state.dataSet(k).seriesLabel);
}

}  // namespace tabulark
