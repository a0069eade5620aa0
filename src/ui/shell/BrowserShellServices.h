// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/shell/BrowserFiles.h"
#include "ui/shell/QtShellServices.h"

namespace tabulark {

// The shell services in a web browser: the dialogs and the files of the desktop's (the data
// folder lies in the browser's own storage, see BrowserFiles.h), and in place of the desktop's
// file dialogs, printer and clipboard: downloads and the browser's clipboard. The browser
// has no application for text files, so the program's own editor opens them.
class BrowserShellServices : public QtShellServices {
 public:
  BrowserShellServices(const ImageSurface& sheetTablePicture, const ImageSurface& sheetGraphPicture)
      : QtShellServices(sheetTablePicture, sheetGraphPicture),
        sheetTablePicture_(sheetTablePicture),
        sheetGraphPicture_(sheetGraphPicture) {}

  void printSheet(const PrintSheetModel& sheet) override;
  void endProgram() override;
  void copyPicture(const Surface& picture) override;
  void savePicture(const Surface& picture, const QString& proposedName) override;
  void copyTable(const QString& tabText, const QString& html) override;
  bool exchangesFilesWithDevice() const override { return true; }
  void pickFileOnDevice(const std::function<void(const QString& name, const QByteArray& bytes)>& chosen) override;
  void giveFileToDevice(const QByteArray& bytes, const QString& name) override { download(bytes, name); }

 private:
  const ImageSurface& sheetTablePicture_;
  const ImageSurface& sheetGraphPicture_;
};

}  // namespace tabulark
