// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiApplication.h"
#include "render/ImageSurface.h"
#include "ui/shell/AudioModule.h"
#include "ui/shell/AudioOutput.h"
#include "ui/shell/QtShellServices.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QLibrary>
#include <QMediaDevices>
#include <QTimer>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

// A machine without sound: the sound server named here is not there, so the program sees no
// output device (as in a classroom computer without speakers, or CI).
void withoutSoundDevice() {
  qputenv("PULSE_SERVER", "unix:/nonexistent/tabulark-no-sound");
  testing::guiApplication();
  setSoundModuleFile(QStringLiteral(TABULARK_SOUND_MODULE));
}

// Ten seconds of a quiet 441 Hz square wave, more than any test waits for.
Sound longSound() {
  Sound sound;
  sound.sampleRate = 44100;
  for (int i = 0; i < 441000; ++i) {
    const auto v = static_cast<std::int16_t>((i / 50) % 2 == 0 ? 3000 : -3000);
    sound.samples.insert(sound.samples.end(), {v, v});
  }
  return sound;
}

// The player is loaded at the first sound, not before: a program that stays silent never
// loads Qt Multimedia. First in the file, so that it holds when the tests share a process.
TEST(AudioOutput, LoadsTheModuleAtTheFirstSound) {
  withoutSoundDevice();
  AudioOutput output;
  EXPECT_FALSE(QLibrary(soundModuleFile()).isLoaded());
  output.play(longSound());
  EXPECT_TRUE(QLibrary(soundModuleFile()).isLoaded());
  EXPECT_FALSE(output.isPlaying());
}

// Every call returns at once and the event loop goes on; nothing plays, nothing complains.
TEST(AudioOutput, SilenceWithoutADevice) {
  withoutSoundDevice();
  ASSERT_TRUE(QMediaDevices::defaultAudioOutput().isNull());
  AudioOutput output;
  output.play(longSound());
  EXPECT_FALSE(output.isPlaying());
  output.play(longSound());  // a newer sound in place of the first
  output.play(Sound{});
  QCoreApplication::processEvents();
  EXPECT_FALSE(output.isPlaying());
}

// A module that is not there, a file that is no library, a library that is no sound module:
// silence, and the program goes on.
TEST(AudioOutput, SilenceWithoutTheModule) {
  withoutSoundDevice();
  for (const QString& file : {QStringLiteral("/nonexistent/tabulark-sound.so"), QStringLiteral(NOT_A_LIBRARY),
                              QStringLiteral(NOT_A_SOUND_MODULE)}) {
    SCOPED_TRACE(file.toStdString());
    setSoundModuleFile(file);
    AudioOutput output;
    output.play(longSound());
    EXPECT_FALSE(output.isPlaying());
    output.play(Sound{});
    QCoreApplication::processEvents();
    EXPECT_FALSE(output.isPlaying());
  }
  setSoundModuleFile(QStringLiteral(TABULARK_SOUND_MODULE));
}

// The program's shell makes its player at the first sound and lets the device go as it ends;
// what the event loop had to do meanwhile still runs.
TEST(AudioOutput, TheShellPlaysWithoutHoldingUpTheEventLoop) {
  withoutSoundDevice();
  const ImageSurface table(337, 625);
  const ImageSurface graph(505, 625);
  bool ran = false;
  {
    QtShellServices shell(table, graph);
    QTimer::singleShot(0, [&ran] { ran = true; });
    shell.playSound(longSound());
    shell.playSound(longSound());
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace tabulark
