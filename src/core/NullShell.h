// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ShellServices.h"

#include <QFileInfo>
#include <QString>

#include <utility>

namespace tabulark {

// A shell that reaches nobody: no message is shown, every question is answered with the
// empty text or the answer that leaves things as they are, no file is made, a file to open
// counts as handed to a desktop application (nothing opens), nothing is printed, copied,
// saved, played or kept (every setting is the empty text), and the program is never ended. It only says where the
// program folder is and what stands there, so that a program of its own (the hint picture's, a benchmark's) can load
// data files.
class NullShell : public ShellServices {
 public:
  explicit NullShell(QString programFolder = {}) : folder_(std::move(programFolder)) {}

  void setProgramFolder(const QString& folder) { folder_ = folder; }

  void showMessage(const QString&, const QString&) override {}
  QString askText(const QString&, const QString&) override { return {}; }
  int askChoice(const QString&, const QString&, const QStringList& answers, int) override {
    return static_cast<int>(answers.size()) - 1;
  }
  QString programFolder() const override { return folder_; }
  bool fileExists(const QString& path) const override { return QFileInfo::exists(path); }
  bool isRegularFile(const QString& path) const override { return QFileInfo(path).isFile(); }
  bool createEmptyFile(const QString&) override { return false; }
  bool hasApplicationForTextFiles() override { return true; }
  bool openWithAssociatedApplication(const QString&) override { return true; }
  void printSheet(const PrintSheetModel&) override {}
  void endProgram() override {}
  void playSound(const Sound&) override {}
  QString setting(const QString&) const override { return {}; }
  void keepSetting(const QString&, const QString&) override {}

 private:
  QString folder_;
};

}  // namespace tabulark
