// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzProgram.h"
#include "app/Application.h"

#include "Invariants.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tabulark::fuzz {

namespace {

// Both statics are built on the first call and shared by each FuzzProgram of the process, so files
// written for one input are still there for the next. path is computed from dir, which therefore
// has to come first.
const QString& folder() {
  static QTemporaryDir dir;
  static const QString path = QDir(dir.path()).absolutePath();
  return path;
}

}  // namespace

// shell is declared before program in the class, so it exists when program is built on it;
// swapping the two members would hand over an unconstructed shell.
FuzzProgram::FuzzProgram() : shell(folder()), program(shell, surfaces()) { startUp(program); }

QString FuzzProgram::path(const QString& name) const { return QDir(folder()).filePath(name); }

// Truncate drops the longer contents an earlier input may have left under the same name.
void FuzzProgram::writeFile(const QString& name, const QByteArray& bytes) const {
  QFile file(path(name));
  require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the fuzz folder is writable");
  file.write(bytes);
}

// A missing file and an empty one both give an empty array.
QByteArray FuzzProgram::readFile(const QString& name) const {
  QFile file(path(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void FuzzProgram::removeFile(const QString& name) const { QFile::remove(path(name)); }

// Gathers the findings of all the checks before returning, so one report shows everything an
// action broke. The recorders are judged on what they hold since their last clearing.
QStringList FuzzProgram::violations(bool textsTyped) const {
  QStringList broken = robust::stateViolations(program, {textsTyped});
  broken += robust::drawingViolations(program, tablePicture, QStringLiteral("TablePicture"));
  broken += robust::drawingViolations(program, graphPicture, QStringLiteral("GraphPicture"));
  broken += robust::drawingViolations(program, sheetTablePicture, QStringLiteral("PrintSheet.TablePicture"));
  broken += robust::drawingViolations(program, sheetGraphPicture, QStringLiteral("PrintSheet.GraphPicture"));
  broken += robust::boxPlotViolations(program);
  broken += robust::boxPlotDrawingViolations(boxPlotPicture);
  broken += robust::quartileFigureViolations(program, quartileFigure);
  broken += robust::cumulativeTableViolations(program);
  return broken;
}

void FuzzProgram::clearCalls() {
  for (RecordingSurface* s :
       {&tablePicture, &graphPicture, &sheetTablePicture, &sheetGraphPicture, &boxPlotPicture, &quartileFigure})
    s->clearCalls();
}

void check(const QStringList& broken, const char* after) {
  if (broken.isEmpty()) return;
  std::fprintf(stderr, "broken after %s:\n", after);
  for (const QString& line : broken) std::fprintf(stderr, "  %s\n", line.toUtf8().constData());
  std::abort();
}

void require(bool condition, const char* what, const QString& detail) {
  if (condition) return;
  std::fprintf(stderr, "broken: %s %s\n", what, detail.toUtf8().constData());
  std::abort();
}

QString textFrom(const std::uint8_t* data, std::size_t size, bool utf16) {
  if (utf16) {
    // An odd last byte is dropped: 5 bytes make 2 code units, and 4 bytes are copied. memcpy works
    // whatever the alignment of data, and unpaired surrogates pass through unchanged.
    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    return text;
  }
  return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

}  // namespace tabulark::fuzz
