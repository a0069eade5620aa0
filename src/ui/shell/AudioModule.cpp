// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module (tabulark-sound.so): plays through Qt Multimedia on the default output device.
#include "ui/shell/AudioModule.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>
#include <QObject>

#include <cstring>
#include <memory>

namespace tabulark {
namespace {

// Plays one block of 16-bit stereo samples at a time, with a QAudioSink pulling them from a memory
// buffer. play() first drops the previous sound, then copies the samples, so the caller's array
// need not outlive the call. Without an output device, or with one that does not support the
// format, it returns silently and reports no error.
class QtSoundPlayer final : public SoundPlayer {
 public:
  ~QtSoundPlayer() override { QtSoundPlayer::stop(); }

  void play(const std::int16_t* samples, std::size_t count, int sampleRate) override {
    stop();
    if (count == 0) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return;

    auto playing = std::make_unique<Playing>();
    // count covers both channels: 4 samples are two stereo frames, 8 bytes.
    const std::size_t size = count * sizeof(std::int16_t);
    playing->bytes.resize(static_cast<qsizetype>(size));
    std::memcpy(playing->bytes.data(), samples, size);
    playing->buffer.setBuffer(&playing->bytes);
    if (!playing->buffer.open(QIODevice::ReadOnly)) return;
    playing->sink = std::make_unique<QAudioSink>(device, format);
    QAudioSink* sink = playing->sink.get();
    // Played to the end, or failed: the device is let go. Never deleted inside its own signal.
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
      if (state == QAudio::IdleState) sink->stop();
    });
    // Moving the pointer leaves the Playing object where it is, so the buffer's pointer to bytes
    // and the raw sink stay valid.
    playing_ = std::move(playing);
    sink->start(&playing_->buffer);
  }

  void stop() override {
    if (playing_ && playing_->sink) {
      // Disconnected first, so that stopping does not run the state handler.
      playing_->sink->disconnect();
      playing_->sink->stop();
    }
    playing_.reset();
  }

  bool isPlaying() const override {
    return playing_ && playing_->sink && playing_->sink->state() == QAudio::ActiveState;
  }

 private:
  struct Playing {
    QByteArray bytes;
    QBuffer buffer;
    // Declared last and so destroyed first, while the buffer it reads from still exists.
    std::unique_ptr<QAudioSink> sink;
  };
  std::unique_ptr<Playing> playing_;
};

}  // namespace
}  // namespace tabulark

extern "C" Q_DECL_EXPORT tabulark::SoundPlayer* tabulark_new_sound_player() { return new tabulark::QtSoundPlayer; }
