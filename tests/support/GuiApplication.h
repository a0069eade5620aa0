// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Fonts.h"

#include <QGuiApplication>

namespace tabulark::testing {

// The one Gui application of a test program that draws into images without widgets.
inline QGuiApplication& guiApplication() {
  static int argc = 1;
  static char name[] = "tabulark-render-tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    auto* a = new QGuiApplication(argc, argv);
    registerFontSubstitutes();
    return a;
  }();
  return *app;
}

}  // namespace tabulark::testing
