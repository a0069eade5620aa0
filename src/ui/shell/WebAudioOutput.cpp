// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/AudioOutput.h"

namespace tabulark {

// A browser build without a sound device of its own: every sound is silence, as on a
// machine without a sound device.
struct AudioOutput::Playing {};

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput() = default;

void AudioOutput::stop() { playing_.reset(); }

void AudioOutput::play(const Sound& /*sound*/) {}

bool AudioOutput::isPlaying() const { return false; }

}  // namespace tabulark
