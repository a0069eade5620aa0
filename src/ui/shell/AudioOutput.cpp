// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/AudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>

#include <cstring>

namespace tabulark {

struct AudioOutput::Playing {
  QByteArray bytes;
  QBuffer buffer;
  std::unique_ptr<QAudioSink> sink;
};

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput() { stop(); }

void AudioOutput::stop() {
  if (playing_ && playing_->sink) {
    playing_->sink->disconnect(this);
    playing_->sink->stop();
  }
  playing_.reset();
}

void AudioOutput::play(const Sound& sound) {
  stop();
  if (sound.isEmpty()) return;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  QAudioFormat format;
  format.setSampleRate(sound.sampleRate);
  format.setChannelCount(2);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) return;

  auto playing = std::make_unique<Playing>();
  const std::size_t size = sound.samples.size() * sizeof(std::int16_t);
  playing->bytes.resize(static_cast<qsizetype>(size));
  std::memcpy(playing->bytes.data(), sound.samples.data(), size);
  playing->buffer.setBuffer(&playing->bytes);
  if (!playing->buffer.open(QIODevice::ReadOnly)) return;
  playing->sink = std::make_unique<QAudioSink>(device, format);
  QAudioSink* sink = playing->sink.get();
  // Played to the end, or failed: the device is let go. Never deleted inside its own signal.
  connect(sink, &QAudioSink::stateChanged, this, [sink](QAudio::State state) {
    if (state == QAudio::IdleState) sink->stop();
  });
  playing_ = std::move(playing);
  sink->start(&playing_->buffer);
}

bool AudioOutput::isPlaying() const {
  return playing_ && playing_->sink && playing_->sink->state() == QAudio::ActiveState;
}

}  // namespace tabulark
