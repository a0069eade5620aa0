#include "ui/shell/AudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <cstring>

namespace tabulark {

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput() { stop(); }

void AudioOutput::stop() {
  if (sink_) {
    sink_->disconnect(this);
    sink_->stop();
    sink_.reset();
  }
  buffer_.close();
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

  const std::size_t size = sound.samples.size() * sizeof(std::int16_t);
  bytes_.resize(static_cast<qsizetype>(size));
  std::memcpy(bytes_.data(), sound.samples.data(), size);
  buffer_.setBuffer(&bytes_);
  if (!buffer_.open(QIODevice::ReadOnly)) return;
  sink_ = std::make_unique<QAudioSink>(device, format);
  // Played to the end, or failed: the device is let go. Never deleted inside its own signal.
  connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
    if (state == QAudio::IdleState && sink_) sink_->stop();
  });
  sink_->start(&buffer_);
}

bool AudioOutput::isPlaying() const { return sink_ && sink_->state() == QAudio::ActiveState; }

}  // namespace tabulark
