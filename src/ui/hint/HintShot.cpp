// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hint/HintShot.h"

#include "app/Application.h"
#include "core/NullShell.h"
#include "core/Program.h"
#include "render/ProgramPictures.h"
#include "ui/windows/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tabulark {

namespace {

// Two small classes' travel times to school, as a pupil would type them: the header line,
// then one value a line.
QStringList sampleFile(const QString& header, const QString& values) {
  return QStringList{header} + values.split(QLatin1Char(' '));
}

bool writeSampleFile(const QDir& folder, int k) {
  QFile file(folder.filePath(QString::number(k) + QStringLiteral(".txt")));
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  const QByteArray bytes = (hintDataLines(k).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
  return file.write(bytes) == bytes.size();
}

}  // namespace

QStringList hintDataLines(int k) {
  static const QStringList one = sampleFile(
      QStringLiteral("通学時間(分) 1組(人)"),
      QStringLiteral("17 22 8 15 19 12 25 3 18 16 32 14 19 28 10 21 38 16 12 24 57 18 13 27 20 7 17 15 11 23"));
  static const QStringList two = sampleFile(
      QStringLiteral("通学時間(分) 2組(人)"),
      QStringLiteral("28 35 19 42 30 24 1 33 26 47 31 22 38 29 14 36 27 56 31 21 25 27 29 17 28 34 26 23 32 29"));
  return k == 1 ? one : two;
}

void finishHintProgram(Program& program) {
  MainWindowControls& f = program.mainWindow;
  f.loadButton1.click();  // load "1.txt"
  f.loadButton2.click();  // load "2.txt"
  f.graphKind.select(kPolygonOption);
  f.tableButton.click();  // the table
  f.graphButton.click();  // the table afresh and the polygon
}

HintShot hintMainWindowShot(double ratio) {
  // The private program reaches nobody: a step that refuses simply shows nothing.
  QTemporaryDir folder;
  const QDir dir(folder.path());
  NullShell shell(folder.isValid() ? dir.absolutePath() : QString());
  ProgramPictures pictures(ratio);
  Program program(shell, pictures.surfaces());
  startUp(program);
  // Without its files the program shows its empty frames: still the right window.
  if (folder.isValid() && writeSampleFile(dir, 1) && writeSampleFile(dir, 2)) finishHintProgram(program);

  MainWindow window(program, pictures);
  window.setAttribute(Qt::WA_DontShowOnScreen);  // rendered, never shown
  HintShot shot{QImage(window.size() * ratio, QImage::Format_RGB32), window.windowTitle()};
  shot.image.setDevicePixelRatio(ratio);
  shot.image.fill(Qt::white);
  window.render(&shot.image);
  return shot;
}

}  // namespace tabulark
