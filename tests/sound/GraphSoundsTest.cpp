// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"
#include "graph/GraphDrawing.h"
#include "sound/GraphSounds.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

using testing::TestProgram;

// 220 Hz × 4^(place), the place a value's share of the largest value shown, worked out by
// hand: these fall on the notes of the equal-tempered scale.
constexpr double kA3 = 220;         // 0 of the way up
constexpr double kC4 = 261.62557;   // 1/8
constexpr double kD4 = 285.30472;   // 3/16
constexpr double kCs4 = 277.18263;  // 1/6
constexpr double kEb4 = 311.12698;  // 1/4
constexpr double kF4 = 349.22823;   // 1/3
constexpr double kFs4 = 369.99442;  // 3/8
constexpr double kA4 = 440;         // 1/2
constexpr double kCs5 = 554.36526;  // 2/3
constexpr double kEb5 = 622.25397;  // 3/4
constexpr double kA5 = 880;         // the top

// Six classes of a drawn graph, counted by hand: data set 1 tops out at 8, data set 2 at 6.
struct SoundFixture : TestProgram {
  static constexpr std::array<int, 6> kCounts1{2, 4, 0, 4, 8, 6};
  static constexpr std::array<int, 6> kCounts2{6, 0, 2, 1, 4, 6};
  // Here data set 2 holds the largest value, 0.8.
  static constexpr std::array<double, 6> kShares1{0.1, 0.2, 0, 0.15, 0.4, 0.15};
  static constexpr std::array<double, 6> kShares2{0.8, 0, 0.1, 0.3, 0.4, 0.6};

  SoundFixture() {
    state().classCount = 6;
    state().xStep = 54;
    for (int k = 1; k <= 2; ++k) {
      DataSet& d = dataSet(k);
      d.lineCount = 21;
      d.classStart = 0;
      d.classWidth = 10;
      for (std::size_t c = 0; c < 6; ++c) {
        d.frequency[c] = (k == 1 ? kCounts1 : kCounts2)[c];
        d.relFrequency[c] = (k == 1 ? kShares1 : kShares2)[c];
      }
    }
  }

  // Ticks the controls as earlier clicks left them and draws the graph.
  void drawn(bool histogram, bool first, bool second, bool relative) {
    MainWindowControls& f = mainWindow();
    f.graphKind.selected = histogram ? kHistogramOption : kPolygonOption;
    f.dataSetChecks[0].value = first ? 1 : 0;
    f.dataSetChecks[1].value = second ? 1 : 0;
    f.relativeCheck.value = relative ? 1 : 0;
    drawGraph(program);
  }
};

constexpr std::array<double, 6> kPans{-1, -0.6, -0.2, 0.2, 0.6, 1};

struct Expected {
  double frequency;  // 0 for a click or a rest
  double pan;
  int durationMs;
  Timbre timbre;
};

void expectNotes(const std::vector<Note>& notes, const std::vector<Expected>& expected) {
  ASSERT_EQ(notes.size(), expected.size());
  for (std::size_t i = 0; i < notes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(notes[i].timbre, expected[i].timbre);
    EXPECT_EQ(notes[i].durationMs, expected[i].durationMs);
    EXPECT_NEAR(notes[i].pan, expected[i].pan, 1e-9);
    if (expected[i].frequency > 0) {
      EXPECT_NEAR(notes[i].frequency, expected[i].frequency, 1e-4);
    }
  }
}

Expected soft(double hz, std::size_t c) { return {hz, kPans[c], 180, Timbre::Soft}; }
Expected bright(double hz, std::size_t c) { return {hz, kPans[c], 180, Timbre::Bright}; }
Expected click(std::size_t c) { return {0, kPans[c], 180, Timbre::Click}; }
constexpr Expected kPause{0, 0, 400, Timbre::Rest};

// Both data sets on one scale up to the 8 of data set 1: data set 1 first in the soft tone,
// a pause, data set 2 in the bright one; equal counts sound alike, more sounds higher, an
// empty class clicks in its place, and each set goes from left to right.
TEST(GraphTrace, BothDataSetsOneAfterTheOtherOnOneScale) {
  SoundFixture t;
  t.drawn(true, true, true, false);
  expectNotes(graphTrace(t.program),
              {soft(kEb4, 0), soft(kA4, 1), click(2), soft(kA4, 3), soft(kA5, 4), soft(kEb5, 5), kPause,
               bright(kEb5, 0), click(1), bright(kEb4, 2), bright(kC4, 3), bright(kA4, 4), bright(kEb5, 5)});
}

// One data set alone: its own largest count is the top, whatever the other holds.
TEST(GraphTrace, OneDataSetTopsOutAtItsOwnLargestCount) {
  SoundFixture t;
  t.drawn(false, false, true, false);
  expectNotes(graphTrace(t.program),
              {bright(kA5, 0), click(1), bright(kF4, 2), bright(kCs4, 3), bright(kCs5, 4), bright(kA5, 5)});
}

// The relative polygon sounds the relative frequencies, up to the largest shown, data set 2's 0.8.
TEST(GraphTrace, RelativeFrequenciesAsThePolygonShowsThem) {
  SoundFixture t;
  t.drawn(false, true, true, true);
  expectNotes(graphTrace(t.program),
              {soft(kC4, 0), soft(kEb4, 1), click(2), soft(kD4, 3), soft(kA4, 4), soft(kD4, 5), kPause, bright(kA5, 0),
               click(1), bright(kC4, 2), bright(kFs4, 3), bright(kA4, 4), bright(kEb5, 5)});
  // The relative check on a histogram is no relative graph: the counts are heard.
  t.drawn(true, true, false, true);
  EXPECT_NEAR(graphTrace(t.program)[0].frequency, kEb4, 1e-4);
  EXPECT_NEAR(graphTrace(t.program)[5].frequency, kEb5, 1e-4);
}

TEST(GraphTrace, AllEmptyClassesOnlyClick) {
  SoundFixture t;
  for (int k = 1; k <= 2; ++k) t.dataSet(k).frequency = {};
  t.drawn(true, true, false, false);
  expectNotes(graphTrace(t.program), {click(0), click(1), click(2), click(3), click(4), click(5)});
}

// Nothing to hear, told apart by the empty list and a handler that plays nothing: no graph
// drawn yet, no data set ticked (the empty frame), no classes.
TEST(GraphTrace, NothingWithoutAGraph) {
  const struct {
    const char* name;
    bool draw, first;
    double classCount;
  } cases[] = {{"never drawn", false, true, 6}, {"no data set ticked", true, false, 6}, {"no classes", true, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SoundFixture t;
    t.state().classCount = c.classCount;
    if (c.draw) t.drawn(true, c.first, false, false);
    EXPECT_TRUE(graphTrace(t.program).empty());
    EXPECT_TRUE(classNotes(t.program, 0).empty());
    EXPECT_FALSE(playGraphTrace(t.program));
    EXPECT_FALSE(playClassNotes(t.program, 0));
    EXPECT_TRUE(t.shell.played.empty());
  }
}

// The tone at the cursor is the class's note of the trace; both data sets shown: one each,
// data set 1 first. No such class or data set: nothing.
TEST(ClassNote, TheTraceNoteOfThatClass) {
  SoundFixture t;
  t.drawn(true, true, true, false);
  expectNotes(classNote(t.program, 1, 4), {soft(kA5, 4)});
  expectNotes(classNote(t.program, 2, 2), {bright(kEb4, 2)});
  expectNotes(classNote(t.program, 1, 2), {click(2)});
  expectNotes(classNotes(t.program, 0), {soft(kEb4, 0), bright(kEb5, 0)});
  for (int c : {-1, 6}) EXPECT_TRUE(classNote(t.program, 1, c).empty()) << c;

  t.drawn(true, false, true, false);
  EXPECT_TRUE(classNote(t.program, 1, 0).empty());
  expectNotes(classNotes(t.program, 0), {bright(kA5, 0)});
}

// A handler hands the rendered notes to the shell: 44,100 stereo frames a second of notes.
TEST(GraphTrace, HandlersPlayTheRenderedNotes) {
  SoundFixture t;
  t.drawn(true, true, true, false);
  ASSERT_TRUE(playGraphTrace(t.program));
  ASSERT_TRUE(playClassNotes(t.program, 1));
  ASSERT_EQ(t.shell.played.size(), 2U);
  // 12 classes of 180 ms and a pause of 400 ms: 2.56 s; two notes of 180 ms: 0.36 s.
  EXPECT_EQ(t.shell.played[0].sampleRate, 44100);
  EXPECT_EQ(t.shell.played[0].samples.size(), 2U * 112896);
  EXPECT_EQ(t.shell.played[1].samples.size(), 2U * 15876);
}

// Box plots of 0, 2, 4, 6, 8, 10 (five numbers 0, 2, 5, 8, 10) and of 5, 5, 5 share the scale
// from 0 to 10: pitch and pan by place on it, in value order, data set 1 first.
TEST(BoxPlotNotes, FiveNotesPerPlotByPlaceOnTheScale) {
  TestProgram t;
  t.writeDataLines(1, {u"得点(点) 1組(人)"_s, u"6"_s, u"0"_s, u"10"_s, u"4"_s, u"8"_s, u"2"_s});
  t.writeDataLines(2, {u"得点(点) 2組(人)"_s, u"5"_s, u"5"_s, u"5"_s});
  t.mainWindow().loadButton1.click();
  t.mainWindow().loadButton2.click();
  const auto box = [](double hz, double pan, Timbre timbre) { return Expected{hz, pan, 250, timbre}; };
  expectNotes(boxPlotNotes(t.program),
              {box(kA3, -1, Timbre::Soft), box(290.29174, -0.6, Timbre::Soft), box(kA4, 0, Timbre::Soft),
               box(666.91529, 0.6, Timbre::Soft), box(kA5, 1, Timbre::Soft), kPause, box(kA4, 0, Timbre::Bright),
               box(kA4, 0, Timbre::Bright), box(kA4, 0, Timbre::Bright), box(kA4, 0, Timbre::Bright),
               box(kA4, 0, Timbre::Bright)});
  ASSERT_TRUE(playBoxPlot(t.program));
  EXPECT_EQ(t.shell.played.size(), 1U);

  // Data set 2 alone: its scale has a step either side of 5, from 4 to 6, so 5 is in the middle.
  t.mainWindow().dataSetChecks[0].setValue(0);
  expectNotes(boxPlotNotes(t.program), std::vector<Expected>(5, box(kA4, 0, Timbre::Bright)));
}

TEST(BoxPlotNotes, NothingWithoutABoxPlot) {
  TestProgram t;
  EXPECT_TRUE(boxPlotNotes(t.program).empty());
  EXPECT_FALSE(playBoxPlot(t.program));
  t.writeDataLines(1, {u"得点(点) 1組(人)"_s, u"3"_s, u"4"_s});
  t.mainWindow().loadButton1.click();
  t.mainWindow().dataSetChecks[0].setValue(0);
  EXPECT_TRUE(boxPlotNotes(t.program).empty());
  EXPECT_FALSE(playBoxPlot(t.program));
  EXPECT_TRUE(t.shell.played.empty());
}

}  // namespace
}  // namespace tabulark
