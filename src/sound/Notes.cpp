// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Notes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tabulark {

namespace sound {

double pitchAt(double place) {
  return kLowestPitch * std::pow(kHighestPitch / kLowestPitch, std::clamp(place, 0.0, 1.0));
}

double panOf(int index, int count) { return count <= 1 ? 0 : -1 + 2.0 * index / (count - 1); }

Timbre timbreOf(int k) { return k == 2 ? Timbre::Bright : Timbre::Soft; }

}  // namespace sound

namespace {

using namespace sound;

constexpr double kLoudness = 0.3;        // of full scale, at the middle
constexpr double kClickLoudness = 0.12;  // soft: it says "nothing here", not a count
constexpr double kClickPitch = 1500;     // Hz
constexpr double kClickMs = 12;
constexpr double kFadeInMs = 5;
constexpr double kFadeOutMs = 25;

// One period of each tone, peak 1, read by a running phase: far cheaper than a sine a sample.
constexpr int kTableSize = 4096;
using WaveTable = std::array<float, kTableSize>;

WaveTable makeTable(Timbre timbre) {
  // The bright tone: the first five harmonics falling off as 1/n, a rounded sawtooth.
  const int harmonics = timbre == Timbre::Bright ? 5 : 1;
  std::array<double, kTableSize> wave{};
  double peak = 0;
  for (int i = 0; i < kTableSize; ++i) {
    const double t = 2 * std::numbers::pi * i / kTableSize;
    double v = 0;
    for (int n = 1; n <= harmonics; ++n) v += std::sin(n * t) / n;
    wave[static_cast<std::size_t>(i)] = v;
    peak = std::max(peak, std::abs(v));
  }
  WaveTable table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<float>(wave[i] / peak);
  return table;
}

const WaveTable& tableOf(Timbre timbre) {
  static const WaveTable soft = makeTable(Timbre::Soft);
  static const WaveTable bright = makeTable(Timbre::Bright);
  return timbre == Timbre::Bright ? bright : soft;
}

int framesOf(double ms) { return static_cast<int>(std::lround(ms * kSampleRate / 1000)); }

std::int16_t sample(double v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767)); }

// Adds the note at frame `start` of the stereo samples.
void renderNote(const Note& note, std::vector<std::int16_t>& out, std::size_t start) {
  if (note.timbre == Timbre::Rest) return;
  const bool click = note.timbre == Timbre::Click;
  const int frames = click ? std::min(framesOf(note.durationMs), framesOf(kClickMs)) : framesOf(note.durationMs);
  const WaveTable& table = tableOf(click ? Timbre::Soft : note.timbre);
  const double frequency = click ? kClickPitch : note.frequency;
  // Equal loudness across the field: the two sides share the power, not the amplitude.
  const double angle = (std::clamp(note.pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
  const double left = std::cos(angle);
  const double right = std::sin(angle);
  const double fadeIn = click ? 1 : framesOf(kFadeInMs);
  const double fadeOut = click ? frames : framesOf(kFadeOutMs);
  const double step = frequency * kTableSize / kSampleRate;
  double phase = 0;
  for (int i = 0; i < frames; ++i) {
    const double envelope = std::min({1.0, (i + 1) / fadeIn, (frames - i) / fadeOut});
    const double v = table[static_cast<std::size_t>(phase)] * envelope * (click ? kClickLoudness : kLoudness);
    phase += step;
    if (phase >= kTableSize) phase -= kTableSize * std::floor(phase / kTableSize);
    const std::size_t at = 2 * (start + static_cast<std::size_t>(i));
    out[at] = sample(v * left);
    out[at + 1] = sample(v * right);
  }
}

}  // namespace

Sound renderNotes(const std::vector<Note>& notes) {
  Sound sound;
  sound.sampleRate = kSampleRate;
  std::size_t frames = 0;
  for (const Note& n : notes) frames += static_cast<std::size_t>(std::max(0, framesOf(n.durationMs)));
  sound.samples.assign(2 * frames, 0);
  std::size_t start = 0;
  for (const Note& n : notes) {
    renderNote(n, sound.samples, start);
    start += static_cast<std::size_t>(std::max(0, framesOf(n.durationMs)));
  }
  return sound;
}

}  // namespace tabulark
