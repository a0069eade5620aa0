// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A data file of arbitrary bytes, loaded as data set 1 or 2: the state stays finite and
// consistent, a second load gives the same data set, and the file is never changed.
#include "FuzzProgram.h"

#include <QDir>

namespace tabulark::fuzz {
namespace {

// Writes the input as a data file, loads it twice through the load button and requires both loads
// to leave equal data sets, as sameDataSet compares them. The low bit of byte 0 picks data set 1
// or 2, and the remaining bytes are the file's content. Graph and edit clicks follow, and the
// file's bytes are compared last, so that check covers all the clicks before it.
bool sameDataSet(const DataSet& a, const DataSet& b) {
  auto same = [](const Number& x, const Number& y) {
    // NaN differs from itself, so two NaN values are matched by x.value != x.value and count as
    // the same.
    return x.hasValue == y.hasValue && (x.value == y.value || (x.value != x.value && y.value != y.value));
  };
  if (a.lineCount != b.lineCount || a.seriesLabel != b.seriesLabel || a.decimals != b.decimals) return false;
  // The loop stops at kSlotCount even when lineCount is larger.
  for (int i = 0; i < a.lineCount && i < kSlotCount; ++i)
    if (a.dataLines[static_cast<std::size_t>(i)] != b.dataLines[static_cast<std::size_t>(i)]) return false;
  return same(a.range, b.range) && same(a.mean, b.mean) && same(a.median, b.median) &&
         same(a.classStart, b.classStart) && same(a.classWidth, b.classWidth) && same(a.maxValue, b.maxValue);
}

}  // namespace
}  // namespace tabulark::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tabulark;
  using namespace tabulark::fuzz;
  if (size == 0) return 0;
  const int k = 1 + (data[0] & 1);
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  const QString name = QString::number(k) + QStringLiteral(".txt");

  FuzzProgram t;
  // 3 - k is the other data set: for k = 1, 2.txt is removed.
  t.removeFile(QString::number(3 - k) + QStringLiteral(".txt"));
  t.writeFile(name, bytes);
  Program& p = t.program;
  ButtonModel& load = k == 1 ? p.mainWindow.loadButton1 : p.mainWindow.loadButton2;

  load.click();
  check(t.violations(false), "the load");
  const DataSet once = p.state.dataSet(k);
  load.click();
  check(t.violations(false), "the second load");
  require(sameDataSet(once, p.state.dataSet(k)), "a second load gives the same data set");

  if (p.mainWindow.dataSetChecks[static_cast<std::size_t>(k - 1)].ticked()) {
    p.mainWindow.graphButton.click();
    check(t.violations(false), "GraphButton");
  }
  (k == 1 ? p.mainWindow.editButton1 : p.mainWindow.editButton2).click();
  require(t.readFile(name) == bytes, "the data file is unchanged");
  return 0;
}
