// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/HeaderParsing.h"

#include "core/Program.h"

namespace tabulark {

namespace {

const QChar kFullWidthSpace(0x3000);
const QChar kFullWidthOpen(0xFF08);
const QString kMissingSeries = QStringLiteral("度数（　）");
const QString kMissingUnit = QStringLiteral("（　）");

}  // namespace

HeaderSplit splitHeaderLine(const QString& line) {
  // A full-width space decides the split wherever it stands; a half-width one only
  // when there is no full-width space.
  qsizetype at = line.indexOf(kFullWidthSpace);
  if (at < 0) at = line.indexOf(QLatin1Char(' '));
  if (at < 0) return {line, kMissingSeries};
  return {line.left(at), line.mid(at + 1)};
}

QString missingUnit() { return kMissingUnit; }

HeaderSplit splitUnit(const QString& part) {
  const qsizetype half = part.indexOf(QLatin1Char('('));
  const qsizetype full = part.indexOf(kFullWidthOpen);
  if (half < 0 && full < 0) return {part, kMissingUnit};
  // With both kinds of bracket, the first one opens the unit.
  const qsizetype at = half < 0 ? full : full < 0 ? half : std::min(half, full);
  return {part.left(at), part.mid(at)};
}

void parseHeaders(Program& program) {
  AppState& s = program.state;
  const bool first = program.mainWindow.dataSetChecks[0].ticked();
  const bool second = program.mainWindow.dataSetChecks[1].ticked();
  if (!first && !second) return;

  const int nameFrom = first ? 1 : 2;
  const HeaderSplit line = splitHeaderLine(s.dataSet(nameFrom).dataLines[0]);
  const HeaderSplit variable = splitUnit(line.first);
  s.variableName = variable.first;
  s.variableUnit = variable.second;
  const HeaderSplit series = splitUnit(line.second);
  s.dataSet(nameFrom).seriesLabel = series.first;
  s.dataSet(nameFrom).seriesUnit = series.second;

  if (first && second) {
    // The name part of data set 2's header is dropped.
    const HeaderSplit series2 = splitUnit(splitHeaderLine(s.dataSet(2).dataLines[0]).second);
    s.dataSet(2).seriesLabel = series2.first;
    s.dataSet(2).seriesUnit = series2.second;
  }
}

}  // namespace tabulark
