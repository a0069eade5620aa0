// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/GraphSounds.h"

#include "boxplot/BoxPlot.h"
#include "boxplot/BoxPlotDrawing.h"
#include "core/Program.h"

#include <algorithm>

namespace tabulark {

using namespace sound;

namespace {

// What the graph shows, read as its drawing reads the controls: the data sets ticked, their
// relative frequencies on a polygon with the relative check ticked; the classes as drawn.
struct ShownGraph {
  std::vector<int> dataSets;  // 1, 2 or both, data set 1 first
  bool relative = false;
  int classes = 0;  // 0: no graph
};

// With no class columns or no data set ticked, the result is a default ShownGraph: no data sets
// and 0 classes, so loops over it do nothing and classNote refuses every index.
ShownGraph shownGraph(const Program& p) {
  ShownGraph g;
  const MainWindowControls& f = p.mainWindow;
  // The cap keeps class indexes below kSlotCount, as valueOf uses them unchecked to index the
  // frequency arrays.
  g.classes = std::min(p.mainWindow.graphClasses.columnCount, kSlotCount);
  if (g.classes <= 0) return {};
  for (int k = 1; k <= 2; ++k)
    if (f.dataSetChecks[static_cast<std::size_t>(k - 1)].ticked()) g.dataSets.push_back(k);
  if (g.dataSets.empty()) return {};
  g.relative = f.graphKind.isSelected(kPolygonOption) && f.relativeCheck.ticked();
  return g;
}

double valueOf(const Program& p, const ShownGraph& g, int k, int c) {
  const DataSet& d = p.state.dataSet(k);
  const auto slot = static_cast<std::size_t>(c);
  return g.relative ? d.relFrequency[slot] : d.frequency[slot];
}

// The largest value the graph shows, of either data set: the top of the scale.
double topOf(const Program& p, const ShownGraph& g) {
  // Starting from 0 leaves the top at 0 when there is no graph or every class is empty;
  // classNoteOf tests for that before it divides.
  double top = 0;
  for (int k : g.dataSets)
    for (int c = 0; c < g.classes; ++c) top = std::max(top, valueOf(p, g, k, c));
  return top;
}

// With a top of 8, a class of 4 lies at place 0.5 and sounds at 220 × 4^0.5 = 440 Hz; as the
// second of five classes it has pan -1 + 2 × 1 / 4 = -0.5.
Note classNoteOf(const Program& p, const ShownGraph& g, double top, int k, int c) {
  const double v = valueOf(p, g, k, c);
  const double pan = panOf(c, g.classes);
  // The click keeps the full class duration although it sounds more briefly, so the next class
  // still starts on the beat.
  if (v <= 0 || top <= 0) return {0, pan, kClassNoteMs, Timbre::Click};
  return {pitchAt(v / top), pan, kClassNoteMs, timbreOf(k)};
}

bool play(Program& p, const std::vector<Note>& notes) {
  if (notes.empty()) return false;
  p.shell.playSound(renderNotes(notes));
  return true;
}

}  // namespace

std::vector<Note> graphTrace(const Program& p) {
  const ShownGraph g = shownGraph(p);
  const double top = topOf(p, g);
  std::vector<Note> notes;
  for (int k : g.dataSets) {
    if (!notes.empty()) notes.push_back({0, 0, kPauseMs, Timbre::Rest});
    for (int c = 0; c < g.classes; ++c) notes.push_back(classNoteOf(p, g, top, k, c));
  }
  return notes;
}

std::vector<Note> classNote(const Program& p, int k, int classIndex) {
  const ShownGraph g = shownGraph(p);
  if (classIndex < 0 || classIndex >= g.classes ||
      std::find(g.dataSets.begin(), g.dataSets.end(), k) == g.dataSets.end())
    return {};
  // The top is taken over both data sets, not just k, so the note has the same pitch here as in
  // the trace.
  return {classNoteOf(p, g, topOf(p, g), k, classIndex)};
}

// The notes follow each other without the pause that graphTrace puts between data sets.
std::vector<Note> classNotes(const Program& p, int classIndex) {
  std::vector<Note> notes;
  for (int k = 1; k <= 2; ++k)
    for (const Note& n : classNote(p, k, classIndex)) notes.push_back(n);
  return notes;
}

std::vector<Note> boxPlotNotes(const Program& p) {
  const std::vector<BoxPlotSeries> series = boxPlotSeries(p);
  if (series.empty()) return {};
  // The scale the drawing puts under the plots: it covers every number and every mean.
  double lowest = series.front().numbers.minimum;
  double highest = series.front().numbers.maximum;
  for (const BoxPlotSeries& s : series) {
    lowest = std::min({lowest, s.numbers.minimum, s.mean});
    highest = std::max({highest, s.numbers.maximum, s.mean});
  }
  const boxplot::Scale scale = boxplot::scaleFor(lowest, highest);
  std::vector<Note> notes;
  // Counts only the plots shown, since series is read as having one entry for each of them in data
  // set order: with data set 2 alone, its numbers are in series[0].
  std::size_t row = 0;
  for (int k = 1; k <= 2; ++k) {
    if (!boxPlotShows(p, k)) continue;
    const FiveNumbers& f = series[row++].numbers;
    if (!notes.empty()) notes.push_back({0, 0, kPauseMs, Timbre::Rest});
    for (double v : {f.minimum, f.firstQuartile, f.median, f.thirdQuartile, f.maximum}) {
      // The drawing's x becomes a fraction of the scale's width: a quarter of the way along gives
      // place 0.25, so pan -0.5 and about 311 Hz.
      const double place = (scale.x(v) - boxplot::kScaleLeft) / (boxplot::kScaleRight - boxplot::kScaleLeft);
      notes.push_back({pitchAt(place), 2 * place - 1, kBoxNoteMs, timbreOf(k)});
    }
  }
  return notes;
}

// A graph whose classes are all empty still plays, as clicks, and gives true.
bool playGraphTrace(Program& p) { return play(p, graphTrace(p)); }
bool playClassNotes(Program& p, int classIndex) { return play(p, classNotes(p, classIndex)); }
bool playBoxPlot(Program& p) { return play(p, boxPlotNotes(p)); }

}  // namespace tabulark
