// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/PlatformShell.h"

#include "render/ProgramPictures.h"
#include "ui/shell/QtShellServices.h"

#include <QGuiApplication>
#include <QScreen>

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>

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

// Qt's font database starts with FcInit, which reads fontconfig's configuration and caches;
// run here first, it finds them read. FcInit must not run on two threads at once (each would
// read its own configuration and one would be thrown away), hence finish() before Qt's first.
class FontconfigSetup : public FontSetup {
 public:
  FontconfigSetup() {
    try {
      thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {  // no thread: Qt's font database does it as it comes
    }
  }
  ~FontconfigSetup() override { finish(); }
  FontconfigSetup(const FontconfigSetup&) = delete;
  FontconfigSetup& operator=(const FontconfigSetup&) = delete;

  void finish() override {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

}  // namespace

std::unique_ptr<PlatformShell> makePlatformShell(const ProgramPictures& pictures) {
  return std::make_unique<DesktopPlatform>(pictures);
}

std::unique_ptr<FontSetup> startFontSetup() { return std::make_unique<FontconfigSetup>(); }

}  // namespace tabulark
