// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Header lines of any characters: the two splits lose and invent nothing, and parsing
// the stored headers again gives the same texts.
#include "FuzzProgram.h"

#include "data/HeaderParsing.h"

namespace tabulark::fuzz {
namespace {

const QChar kFullWidthSpace(0x3000);
const QString kMissingSeries = QStringLiteral("度数（　）");
const QString kMissingUnit = QStringLiteral("（　）");

void checkSplitLine(const QString& line) {
  const HeaderSplit s = splitHeaderLine(line);
  const bool full = line.contains(kFullWidthSpace);
  const QChar separator = full ? kFullWidthSpace : QLatin1Char(' ');
  if (!full && !line.contains(QLatin1Char(' '))) {
    require(s.first == line && s.second == kMissingSeries, "a line without a space is all name", line);
    return;
  }
  require(s.first + separator + s.second == line, "the split keeps every character", line);
  require(!s.first.contains(separator), "the name part ends at the first separating space", line);
}

void checkSplitUnit(const QString& part) {
  const HeaderSplit s = splitUnit(part);
  const bool half = part.contains(QLatin1Char('(')), full = part.contains(QChar(0xFF08));
  if (!half && !full) {
    require(s.first == part && s.second == kMissingUnit, "a part without a bracket has no unit", part);
    return;
  }
  require(s.first + s.second == part, "the unit split keeps every character", part);
  require(s.second.startsWith(QLatin1Char('(')) || s.second.startsWith(QChar(0xFF08)), "the unit opens with a bracket",
          part);
  // With one kind of bracket, "a(b(c" must give "a" and "(b(c". With both kinds present, the name
  // part may still hold a bracket, so nothing is required of it.
  if (half != full) require(!s.first.contains(s.second[0]), "the unit starts at the first bracket", part);
}

}  // namespace
}  // namespace tabulark::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tabulark;
  using namespace tabulark::fuzz;
  if (size < 2) return 0;
  const std::uint8_t flags = data[0];
  const std::size_t cut = 2 + (size - 2) * data[1] / 256;
  const QString line1 = textFrom(data + 2, cut - 2, flags & 1);
  const QString line2 = textFrom(data + cut, size - cut, flags & 1);
  for (const QString& line : {line1, line2}) {
    checkSplitLine(line);
    const HeaderSplit parts = splitHeaderLine(line);
    checkSplitUnit(parts.first);
    checkSplitUnit(parts.second);
  }

  static FuzzProgram t;  // parseHeaders reads only what is set here
  Program& p = t.program;
  p.state.dataSet(1).dataLines[0] = line1;
  p.state.dataSet(2).dataLines[0] = line2;
  p.mainWindow.dataSetChecks[0].value = (flags >> 1) & 1;
  p.mainWindow.dataSetChecks[1].value = (flags >> 2) & 1;
  parseHeaders(p);
  // A copy, because the second call writes to the same state.
  const AppState first = p.state;
  parseHeaders(p);
  require(p.state.variableName == first.variableName && p.state.variableUnit == first.variableUnit &&
              p.state.dataSet(1).seriesLabel == first.dataSet(1).seriesLabel &&
              p.state.dataSet(2).seriesLabel == first.dataSet(2).seriesLabel &&
              p.state.dataSet(1).seriesUnit == first.dataSet(1).seriesUnit &&
              p.state.dataSet(2).seriesUnit == first.dataSet(2).seriesUnit,
          "parsing again gives the same texts");
  if (p.mainWindow.dataSetChecks[0].ticked()) {
    const HeaderSplit name = splitUnit(splitHeaderLine(line1).first);
    require(p.state.variableName == name.first && p.state.variableUnit == name.second,
            "the variable comes from data set 1's header", line1);
  }
  return 0;
}
