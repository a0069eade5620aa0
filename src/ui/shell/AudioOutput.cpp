// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/AudioOutput.h"

#include "ui/shell/AudioModule.h"
#include "ui/shell/ProgramModules.h"

#include <QLibrary>

namespace tabulark {

namespace {

QString& chosenModuleFile() {
  static QString file;
  return file;
}

// The module's player, or none: a module that is missing, is no module of ours or makes no
// player leaves the program silent. Once loaded, the module stays until the program ends.
std::unique_ptr<SoundPlayer> newSoundPlayer() {
  QLibrary module(soundModuleFile());
  const auto make = reinterpret_cast<NewSoundPlayer>(module.resolve(kNewSoundPlayerSymbol));
  if (!make) return nullptr;
  return std::unique_ptr<SoundPlayer>(make());
}

}  // namespace

QString soundModuleFile() {
  if (!chosenModuleFile().isEmpty()) return chosenModuleFile();
  return programModuleFile(QStringLiteral("tabulark-sound.so"));
}

void setSoundModuleFile(const QString& file) { chosenModuleFile() = file; }

struct AudioOutput::Playing {
  std::unique_ptr<SoundPlayer> player;  // none: silence
};

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput() { stop(); }

void AudioOutput::stop() {
  if (playing_ && playing_->player) playing_->player->stop();
}

void AudioOutput::play(const Sound& sound) {
  if (!playing_) playing_ = std::make_unique<Playing>(Playing{newSoundPlayer()});
  stop();
  if (sound.isEmpty() || !playing_->player) return;
  playing_->player->play(sound.samples.data(), sound.samples.size(), sound.sampleRate);
}

bool AudioOutput::isPlaying() const { return playing_ && playing_->player && playing_->player->isPlaying(); }

}  // namespace tabulark
