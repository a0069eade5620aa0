// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace tabulark {

class ShellServices;
struct Program;
struct ProgramPictures;

// What differs between the places the program runs (a desktop, a web browser): the shell
// services and what is done around the main window. One file defines makePlatformShell for
// each place (DesktopPlatform.cpp, BrowserPlatform.cpp); the build picks one.
class PlatformShell {
 public:
  virtual ~PlatformShell() = default;

  virtual ShellServices& services() = 0;
  // The data folder chosen at start-up.
  virtual void setDataFolder(const QString& folder) = 0;
  // Shows the main window of the program that has just started; `problem` is a message about
  // the data folder for the user, or empty.
  virtual void showMainWindow(Program& program, QWidget& window, const QString& problem) = 0;
};

// Made once the application object is there and before any window or picture is drawn.
std::unique_ptr<PlatformShell> makePlatformShell(const ProgramPictures& pictures);

// What the fonts need before the first of them, started before the application object is
// made so that the two go on side by side: on the desktop, fontconfig reads its configuration
// and caches on a thread of its own. finish() (or the end of the object) waits for it and must
// come before anything asks for a font. Where no thread can be started, the first font does
// that work itself, as it would without this.
class FontSetup {
 public:
  virtual ~FontSetup() = default;
  virtual void finish() {}
};

std::unique_ptr<FontSetup> startFontSetup();

}  // namespace tabulark
