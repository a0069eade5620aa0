// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table and the graph drawn from any state the operations can leave: classCount from
// -3 to 40, any finite class start and width, counts that add up, relative frequencies
// between 0 and 1, any header texts. Every recorded call has finite coordinates.
#include "FuzzProgram.h"
#include "Invariants.h"

#include "frequency/TableDrawing.h"
#include "graph/GraphDrawing.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

namespace tabulark::fuzz {
namespace {

double finite(FuzzedDataProvider& in) {
  const double x = in.ConsumeFloatingPoint<double>();
  return std::isfinite(x) ? x : 0.0;
}

QString text(FuzzedDataProvider& in) { return QString::fromStdString(in.ConsumeRandomLengthString(24)); }

}  // namespace
}  // namespace tabulark::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tabulark;
  using namespace tabulark::fuzz;
  FuzzedDataProvider in(data, size);
  static FuzzProgram t;  // drawing reads only what is set here
  Program& p = t.program;
  AppState& s = p.state;

  const int classCount = in.ConsumeIntegralInRange(-3, 40);
  s.classCount = classCount;
  const bool same = in.ConsumeBool();  // both data sets share start and width, as a table of both leaves them
  for (int k = 1; k <= 2; ++k) {
    DataSet& d = s.dataSet(k);
    d.lineCount = in.ConsumeIntegralInRange(2, kMaxLines);
    d.dataLines[0] = text(in);
    d.seriesLabel = text(in);
    d.seriesUnit = text(in);
    if (k == 1 || !same) {
      d.classStart = finite(in);
      d.classWidth = finite(in);
    } else {
      d.classStart = s.dataSet(1).classStart;
      d.classWidth = s.dataSet(1).classWidth;
    }
    d.frequency.fill(0);
    d.total = 0;
    int left = d.lineCount - 1;
    for (int j = 0; j < classCount; ++j) {
      const int f = in.ConsumeIntegralInRange(0, left);
      d.frequency[static_cast<std::size_t>(j)] = f;
      d.total += f;
      left -= f;
      d.relFrequency[static_cast<std::size_t>(j)] = in.ConsumeProbability<double>();
    }
  }
  s.variableName = text(in);
  s.variableUnit = text(in);
  const std::uint8_t flags = in.ConsumeIntegral<std::uint8_t>();
  p.mainWindow.dataSetChecks[0].value = flags & 1;
  p.mainWindow.dataSetChecks[1].value = (flags >> 1) & 1;
  p.mainWindow.relativeCheck.value = (flags >> 2) & 1;
  p.mainWindow.graphKind.selected = (flags >> 3) & 1;
  if (p.mainWindow.relativeCheck.value == 1) p.mainWindow.graphKind.selected = 1;
  s.xStep = classCount >= 1 ? std::floor(435.0 / (classCount + 2)) : 0;

  t.tablePicture.clearCalls();
  t.graphPicture.clearCalls();
  drawFrequencyTable(p);
  check(robust::drawingViolations(p, t.tablePicture, QStringLiteral("TablePicture")), "drawFrequencyTable");
  // The graph is drawn only for a table it belongs to: no classes (the empty frame) or
  // one to forty.
  if (classCount >= 0) {
    drawGraph(p);
    check(robust::drawingViolations(p, t.graphPicture, QStringLiteral("GraphPicture")), "drawGraph");
  }
  return 0;
}
