// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Notes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace tabulark {
namespace {

constexpr int kRate = 44100;

std::vector<double> channel(const Sound& s, int side, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  std::vector<double> out;
  const std::size_t frames = s.samples.size() / 2;
  for (std::size_t i = from; i < std::min(to, frames); ++i) out.push_back(s.samples[2 * i + side] / 32768.0);
  return out;
}

double peakOf(const std::vector<double>& v) {
  double peak = 0;
  for (double x : v) peak = std::max(peak, std::abs(x));
  return peak;
}

// The amplitude of the tone at `hz` in the samples (Goertzel's filter), 1 for a full-scale sine.
double amplitudeAt(const std::vector<double>& v, double hz) {
  const double w = 2 * std::numbers::pi * hz / kRate;
  double s1 = 0, s2 = 0;
  for (double x : v) {
    const double s0 = x + 2 * std::cos(w) * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return 2 * std::sqrt(s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2) / static_cast<double>(v.size());
}

int signChanges(const std::vector<double>& v) {
  int n = 0;
  for (std::size_t i = 1; i < v.size(); ++i)
    if ((v[i - 1] < 0) != (v[i] < 0)) ++n;
  return n;
}

// The steady middle of a note of 200 ms, its fades left out: 0.1 s from 50 ms on.
constexpr std::size_t kFrom = 2205, kTo = 6615;

TEST(RenderNotes, ASoftNoteIsASineOfItsPitch) {
  const Sound s = renderNotes({{440, 0, 200, Timbre::Soft}});
  EXPECT_EQ(s.sampleRate, kRate);
  ASSERT_EQ(s.samples.size(), 2U * 8820);
  const std::vector<double> left = channel(s, 0, kFrom, kTo);
  // 44 periods in 0.1 s: 88 changes of sign, give or take one at either end.
  EXPECT_NEAR(signChanges(left), 88, 1);
  EXPECT_GT(amplitudeAt(left, 440), 0.1);
  EXPECT_LT(amplitudeAt(left, 880), 0.002);
  EXPECT_LT(amplitudeAt(left, 1320), 0.002);
}

TEST(RenderNotes, TheBrightNoteCarriesHarmonics) {
  const std::vector<double> soft = channel(renderNotes({{440, 0, 200, Timbre::Soft}}), 0, kFrom, kTo);
  const std::vector<double> bright = channel(renderNotes({{440, 0, 200, Timbre::Bright}}), 0, kFrom, kTo);
  EXPECT_NEAR(signChanges(bright), 88, 4);
  for (double harmonic : {880.0, 1320.0}) {
    SCOPED_TRACE(harmonic);
    EXPECT_GT(amplitudeAt(bright, harmonic), 0.2 * amplitudeAt(bright, 440));
    EXPECT_LT(amplitudeAt(soft, harmonic), 0.01 * amplitudeAt(soft, 440));
  }
}

// Pan -1 is the left speaker alone, +1 the right alone, 0 both alike.
TEST(RenderNotes, PanSharesTheNoteBetweenTheSides) {
  const struct {
    double pan;
    bool left, right;
  } cases[] = {{-1, true, false}, {1, false, true}, {0, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pan);
    const Sound s = renderNotes({{660, c.pan, 100, Timbre::Soft}});
    EXPECT_EQ(peakOf(channel(s, 0)) > 0.05, c.left);
    EXPECT_EQ(peakOf(channel(s, 1)) > 0.05, c.right);
    EXPECT_LT(peakOf(channel(s, 0)) + peakOf(channel(s, 1)), 0.6);
  }
  const Sound middle = renderNotes({{660, 0, 100, Timbre::Soft}});
  EXPECT_EQ(channel(middle, 0), channel(middle, 1));
}

// Notes follow each other in their lengths; a click is short and soft and leaves the rest of
// its time silent, a rest is silence; every note starts and ends near nothing.
TEST(RenderNotes, NotesOneAfterTheOther) {
  const Sound s = renderNotes({{440, 0, 100, Timbre::Soft},
                               {0, 0, 100, Timbre::Rest},
                               {0, 0, 100, Timbre::Click},
                               {880, 0, 100, Timbre::Bright}});
  ASSERT_EQ(s.samples.size(), 2U * 4 * 4410);
  const std::vector<double> left = channel(s, 0);
  const auto part = [&left](std::size_t from, std::size_t to) {
    return std::vector<double>(left.begin() + static_cast<std::ptrdiff_t>(from),
                               left.begin() + static_cast<std::ptrdiff_t>(to));
  };
  const double note = peakOf(part(0, 4410));
  EXPECT_GT(note, 0.1);
  EXPECT_EQ(peakOf(part(4410, 8820)), 0);
  const double click = peakOf(part(8820, 8820 + 882));  // its first 20 ms
  EXPECT_GT(click, 0.01);
  EXPECT_LT(click, note / 2);
  EXPECT_EQ(peakOf(part(8820 + 882, 13230)), 0);
  EXPECT_GT(peakOf(part(13230, 17640)), 0.1);
  for (std::size_t edge : {std::size_t{0}, std::size_t{4409}, std::size_t{13230}, std::size_t{17639}})
    EXPECT_LT(std::abs(left[edge]), 0.02) << edge;
}

TEST(RenderNotes, NoNotesTheEmptySound) { EXPECT_TRUE(renderNotes({}).isEmpty()); }

}  // namespace
}  // namespace tabulark
