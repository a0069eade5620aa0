// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/AudioOutput.h"

#include <emscripten.h>

namespace tabulark {

namespace {

// The browser plays through Web Audio: one AudioContext for the page, made at the first sound
// (the key or menu item that plays is the user's gesture that lets it start), and one buffer
// source at a time. Without Web Audio, or where it fails, there is silence. The page keeps
// count of the sounds played and the frames of the last one (Module.tabularkSound).
// clang-format off
EM_JS(void, playInBrowser, (const short* samples, int frames, int sampleRate), {
  try {
    const Context = self.AudioContext || self.webkitAudioContext;
    if (!Context) return;
    const player = Module.tabularkSound || (Module.tabularkSound = {context : null, source : null, played : 0, frames : 0});
    if (player.source) {
      player.source.onended = null;
      player.source.stop();
      player.source = null;
    }
    if (!player.context) player.context = new Context();
    const buffer = player.context.createBuffer(2, frames, sampleRate);
    const left = buffer.getChannelData(0);
    const right = buffer.getChannelData(1);
    const at = samples >> 1;
    for (let i = 0; i < frames; ++i) {
      left[i] = HEAP16[at + 2 * i] / 32768;
      right[i] = HEAP16[at + 2 * i + 1] / 32768;
    }
    const source = player.context.createBufferSource();
    source.buffer = buffer;
    source.connect(player.context.destination);
    source.onended = () => {
      if (player.source === source) player.source = null;
    };
    if (player.context.state === 'suspended') player.context.resume().catch(() => {});
    source.start();
    player.source = source;
    player.played += 1;
    player.frames = frames;
  } catch (error) {
    console.warn('sound:', error);
  }
});

EM_JS(void, stopInBrowser, (), {
  const player = Module.tabularkSound;
  if (!player || !player.source) return;
  try {
    player.source.onended = null;
    player.source.stop();
  } catch (error) {
    console.warn('sound:', error);
  }
  player.source = null;
});

EM_JS(int, playingInBrowser, (), {
  return Module.tabularkSound && Module.tabularkSound.source ? 1 : 0;
});
// clang-format on

}  // namespace

// The sound lives in the page once handed over; nothing of it is kept here.
struct AudioOutput::Playing {};

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput() { stop(); }

void AudioOutput::stop() { stopInBrowser(); }

void AudioOutput::play(const Sound& sound) {
  stop();
  const auto frames = static_cast<int>(sound.samples.size() / 2);
  if (frames <= 0) return;
  playInBrowser(sound.samples.data(), frames, sound.sampleRate);
}

bool AudioOutput::isPlaying() const { return playingInBrowser() != 0; }

}  // namespace tabulark
