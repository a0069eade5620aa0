// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/PlatformShell.h"

#include "render/ProgramPictures.h"
#include "ui/shell/QtShellServices.h"

#include <QGuiApplication>
#include <QScreen>

namespace tabulark {

namespace {

class DesktopPlatform : public PlatformShell {
 public:
  explicit DesktopPlatform(const ProgramPictures& pictures)
      : shell_(pictures.sheetTablePicture, pictures.sheetGraphPicture) {}

  ShellServices& services() override { return shell_; }
  void setDataFolder(const QString& folder) override { shell_.setProgramFolder(folder); }

  void showMainWindow(Program& /*program*/, QWidget& window, const QString& problem) override {
    shell_.setDialogParent(&window);
    // At the top left of the screen, so that the representative-value windows, which stand at
    // fixed places on the screen, come over the graph and not over the buttons.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) window.move(screen->availableGeometry().topLeft());
    window.show();
    if (!problem.isEmpty()) shell_.showMessage(problem, QStringLiteral("お知らせ"));
  }

 private:
  QtShellServices shell_;
};

}  // namespace

std::unique_ptr<PlatformShell> makePlatformShell(const ProgramPictures& pictures) {
  return std::make_unique<DesktopPlatform>(pictures);
}

}  // namespace tabulark
