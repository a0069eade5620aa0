// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ShellServices.h"

#include <vector>

namespace tabulark {

// How a note sounds. Data set 1 plays in a soft sine, data set 2 in a brighter tone with a
// few harmonics, so that the two are told apart; an empty class is a short soft click that
// keeps the beat; a rest is silence.
enum class Timbre { Soft, Bright, Click, Rest };

struct Note {
  double frequency = 0;  // Hz; unused by a click and a rest
  double pan = 0;        // -1 all left, 0 the middle, +1 all right
  int durationMs = 0;
  Timbre timbre = Timbre::Rest;
  bool operator==(const Note&) const = default;
};

namespace sound {

constexpr int kSampleRate = 44100;
constexpr int kClassNoteMs = 180;      // one class of the graph
constexpr int kBoxNoteMs = 250;        // one of the five numbers of a box plot
constexpr int kPauseMs = 400;          // between the data sets
constexpr double kLowestPitch = 220;   // Hz, the bottom of the scale
constexpr double kHighestPitch = 880;  // Hz, its top, two octaves up

// The pitch of a place on the scale, 0 the bottom and 1 the top: equal steps of the place are
// equal musical steps (each sixth of the way is a major third up), so that the ear hears
// twice the count as far above the count as the count above nothing.
double pitchAt(double place);
// The pan of item `index` of `count` spread evenly from the left (-1) to the right (+1);
// a lone item stands in the middle.
double panOf(int index, int count);

// The timbre of data set k.
Timbre timbreOf(int k);

}  // namespace sound

// The notes one after the other as sound, each note's tone faded in and out so that nothing
// crackles between them. No notes: the empty sound.
Sound renderNotes(const std::vector<Note>& notes);

}  // namespace tabulark
