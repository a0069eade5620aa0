// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ShellServices.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace tabulark {

class AudioOutput;
class ImageSurface;

// The shell services on this desktop: Qt dialogs, the file system, the desktop's
// associated applications and the printer.
class QtShellServices : public ShellServices {
 public:
  QtShellServices(const ImageSurface& sheetTablePicture, const ImageSurface& sheetGraphPicture);
  ~QtShellServices() override;

  // The window that message and input boxes belong to.
  void setDialogParent(QWidget* parent) { parent_ = parent; }
  // The data folder chosen at start-up; until set, the folder of the program itself.
  void setProgramFolder(const QString& folder) { folder_ = folder; }

  void showMessage(const QString& prompt, const QString& title) override;
  QString askText(const QString& prompt, const QString& title) override;
  int askChoice(const QString& prompt, const QString& title, const QStringList& answers, int defaultAnswer) override;
  QString programFolder() const override;
  bool fileExists(const QString& path) const override;
  bool isRegularFile(const QString& path) const override;
  bool createEmptyFile(const QString& path) override;
  bool hasApplicationForTextFiles() override;
  bool openWithAssociatedApplication(const QString& path) override;
  void printSheet(const PrintSheetModel& sheet) override;
  void endProgram() override;
  void playSound(const Sound& sound) override;
  void copyPicture(const Surface& picture) override;
  void savePicture(const Surface& picture, const QString& proposedName) override;
  void copyTable(const QString& tabText, const QString& html) override;
  QString setting(const QString& key) const override;
  void keepSetting(const QString& key, const QString& value) override;

 private:
  // The window a message or question belongs to: the program's window in front (an editor
  // asks over itself), else the main window.
  QWidget* messageOwner() const;

  const ImageSurface& sheetTablePicture_;
  const ImageSurface& sheetGraphPicture_;
  QPointer<QWidget> parent_;
  QString folder_;
  std::unique_ptr<AudioOutput> audio_;  // made at the first sound, so that a silent program never opens a device
};

// Hides every window without running a close handler and ends the event loop.
void closeAllWindowsAndQuit();

// Message and input boxes break lines at a lone carriage return.
QString withLineBreaks(QString prompt);

// A chosen file name that does not end in "." + `suffix` gets it, so that a slip in a save
// dialog can never write over a data file.
QString withSuffix(const QString& path, const QString& suffix);

// The file to write, chosen in a save dialog over `owner` that proposes `proposedPath` and
// shows the files that `nameFilter` names. The name gets its suffix (withSuffix) and, when a
// file of that name is there, the user is asked in plain text whether to replace it; a name
// that is there but no regular file (a folder, a named pipe, a device) is refused with a
// message. Empty when the user cancels, keeps the file or the name is refused.
QString chooseSavePath(QWidget* owner, const QString& title, const QString& nameFilter, const QString& suffix,
                       const QString& proposedPath);

}  // namespace tabulark
