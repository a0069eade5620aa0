// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// For tests that drive the real windows offscreen.

#include "TestProgram.h"
#include "app/Application.h"
#include "core/Program.h"
#include "render/Fonts.h"
#include "render/ProgramPictures.h"
#include "ui/hint/HintImage.h"
#include "ui/windows/MainWindow.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <memory>

namespace tabulark::testing {

inline QApplication& widgetApplication() {
  static int argc = 1;
  static char name[] = "tabulark-tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    auto* a = new QApplication(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    registerFontSubstitutes();
    return a;
  }();
  return *app;
}

// The main window on image surfaces with a scripted shell over a temporary program folder.
struct WidgetProgram {
  WidgetProgram()
      : app(widgetApplication()), shell(QDir(folder.path()).absolutePath()), program(shell, pictures.surfaces()) {
    startUp(program);
    window = std::make_unique<MainWindow>(program, pictures, hintImage);
    window->show();
  }
  ~WidgetProgram() {
    window.reset();
    QApplication::processEvents();
  }

  template <class W>
  W* child(const char* name) const {
    return window->findChild<W*>(QString::fromLatin1(name));
  }

  QApplication& app;
  QTemporaryDir folder;
  ScriptedShell shell;
  ProgramPictures pictures;
  ImageSurface& tablePicture = pictures.tablePicture;
  ImageSurface& graphPicture = pictures.graphPicture;
  ImageSurface& sheetTablePicture = pictures.sheetTablePicture;
  ImageSurface& sheetGraphPicture = pictures.sheetGraphPicture;
  ImageSurface& boxPlotPicture = pictures.boxPlotPicture;
  Program program;
  std::unique_ptr<MainWindow> window;
};

}  // namespace tabulark::testing

namespace tabulark::testing {

inline const QColor kMarkupRed(255, 0, 0);

// Saves a picture of a window to $TABULARK_SHOTS/<name>.png when that variable is set, so
// that a developer can look at what a test drove.
inline void saveShot(QWidget* widget, const QString& name) {
  const QString dir = qEnvironmentVariable("TABULARK_SHOTS");
  if (dir.isEmpty() || widget == nullptr) return;
  QDir().mkpath(dir);
  widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// A red picture saved as red.png in `folder`, for texts that name it in an <img> tag: if
// such a text were read as markup, red pixels would show. Empty when it cannot be saved.
inline QString writeRedImage(const QTemporaryDir& folder) {
  const QString path = QDir(folder.path()).filePath(QStringLiteral("red.png"));
  QImage red(40, 20, QImage::Format_RGB32);
  red.fill(kMarkupRed);
  return red.save(path) ? path : QString();
}

// How many pixels of the image have exactly this colour.
inline int pixelsOf(const QImage& image, QColor colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) ++n;
  return n;
}

}  // namespace tabulark::testing
