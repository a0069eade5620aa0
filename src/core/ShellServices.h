// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace tabulark {

struct PrintSheetModel;
class Surface;

// A sound ready to play: 16-bit signed stereo samples, left then right, `sampleRate` frames a
// second. No samples: nothing to play.
struct Sound {
  int sampleRate = 44100;
  std::vector<std::int16_t> samples;
  bool isEmpty() const { return samples.empty(); }
};

// The small platform operations that the handlers call. Modal where stated; each returns
// on the user-interface thread.
class ShellServices {
 public:
  virtual ~ShellServices() = default;

  // Modal message box: an OK button only, no icon. A lone CR in the prompt breaks the line.
  virtual void showMessage(const QString& prompt, const QString& title) = 0;
  // Modal input box with an empty field; Cancel gives the empty text.
  virtual QString askText(const QString& prompt, const QString& title) = 0;
  // Modal question with a button for each of `answers`, no icon; gives the index of the one
  // chosen. The last answer is the one that leaves things as they are: closing the box or
  // pressing Escape gives it. Return gives `defaultAnswer`, so a question whose first answer
  // loses something makes the safe answer its default. A lone CR in the prompt breaks the line.
  virtual int askChoice(const QString& prompt, const QString& title, const QStringList& answers, int defaultAnswer) = 0;
  // The folder that holds the program, without a closing separator.
  virtual QString programFolder() const = 0;
  // Whether anything stands at the path: a file, a folder, a pipe, a device.
  virtual bool fileExists(const QString& path) const = 0;
  // Whether the path names a regular file (or a link to one), which can be read and handed
  // to an editor; false for a folder, a pipe or a device.
  virtual bool isRegularFile(const QString& path) const = 0;
  // Creates a new empty file. Never opens, changes or truncates an existing one: gives
  // false when the file is there already or cannot be made.
  virtual bool createEmptyFile(const QString& path) = 0;
  // Whether the desktop has an application for text files that the file can be handed to.
  virtual bool hasApplicationForTextFiles() = 0;
  // Hands the file to the application the desktop associates with it; returns at once. False
  // when it could not be handed over.
  virtual bool openWithAssociatedApplication(const QString& path) = 0;
  // Prints the print sheet as one page scaled onto the paper and ends the print job.
  virtual void printSheet(const PrintSheetModel& sheet) = 0;
  // Ends the program at once: every window closes, no close handler runs.
  virtual void endProgram() = 0;
  // Plays the sound on the default output device and returns at once; a newer sound replaces
  // one still playing. Without a device, or when the device fails, there is silence: no
  // message, no error.
  virtual void playSound(const Sound& sound) = 0;

  // One setting kept for this user between runs of the program: the value last kept under
  // `key`, or the empty text when none was.
  virtual QString setting(const QString& key) const = 0;
  virtual void keepSetting(const QString& key, const QString& value) = 0;

  // Puts a picture on the clipboard as an image, exactly as it is drawn.
  virtual void copyPicture(const Surface& /*picture*/) {}
  // Asks for a file name in the program folder, proposing `proposedName`, and saves the
  // picture there as a PNG file whose name ends in ".png". Cancel does nothing; a file that
  // cannot be written gets a message.
  virtual void savePicture(const Surface& /*picture*/, const QString& /*proposedName*/) {}
  // Puts a table on the clipboard as tab-separated text and as an HTML table.
  virtual void copyTable(const QString& /*tabText*/, const QString& /*html*/) {}

  // Whether the data files come and go between the device and the data folder through the
  // program (in the browser, whose data folder no other program reaches): pickFileOnDevice
  // and giveFileToDevice do something only then.
  virtual bool exchangesFilesWithDevice() const { return false; }
  // Lets the user choose a file on the device; later, on the user-interface thread, gives its
  // name and bytes to `chosen`. Cancel gives nothing.
  virtual void pickFileOnDevice(const std::function<void(const QString& name, const QByteArray& bytes)>& /*chosen*/) {}
  // Hands the bytes to the user as a file named `name` on the device (a download).
  virtual void giveFileToDevice(const QByteArray& /*bytes*/, const QString& /*name*/) {}
};

}  // namespace tabulark
