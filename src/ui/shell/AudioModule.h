// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace tabulark {

// The sound player proper lives in a module of its own (AudioModule.cpp, built as
// tabulark-sound.so), loaded at the first sound: Qt Multimedia and the sound server's libraries
// it brings are then never loaded at a start, nor ever in a program that stays silent.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Plays interleaved 16-bit stereo samples, in place of what is still playing.
  virtual void play(const std::int16_t* samples, std::size_t count, int sampleRate) = 0;
  virtual void stop() = 0;
  virtual bool isPlaying() const = 0;
};

// What the module exports (tabulark_new_sound_player below): a new player, owned by the caller.
using NewSoundPlayer = SoundPlayer* (*)();
inline constexpr char kNewSoundPlayerSymbol[] = "tabulark_new_sound_player";

// The module's file: beside the program (the build tree) or in the installed program's own
// library folder. A file that is not there or not the module means silence.
QString soundModuleFile();
// Points the players made from now on to another file (tests).
void setSoundModuleFile(const QString& file);

}  // namespace tabulark

extern "C" tabulark::SoundPlayer* tabulark_new_sound_player();
