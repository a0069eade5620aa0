// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ShellServices.h"

#include <QObject>

#include <memory>

namespace tabulark {

// Plays prepared sounds on the default output device, one at a time: a newer sound stops the
// one still playing. Playing returns at once; the samples flow in the event loop. Without a
// device, with one that cannot take the sound's format or one that fails, there is silence.
// The desktop plays through Qt Multimedia in a module loaded at the first sound
// (AudioOutput.cpp, AudioModule.h); the browser build plays through the page's Web Audio
// (WebAudioOutput.cpp).
class AudioOutput : public QObject {
 public:
  AudioOutput();
  ~AudioOutput() override;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  void play(const Sound& sound);
  // Whether a sound is on its way to a device now.
  bool isPlaying() const;

 private:
  void stop();

  struct Playing;  // the sound on its way to a device
  std::unique_ptr<Playing> playing_;
};

}  // namespace tabulark
