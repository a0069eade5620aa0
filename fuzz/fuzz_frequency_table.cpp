// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and graphs over two arbitrary data files with arbitrary start and width boxes and
// check box states: a refusal leaves no classes, a table at most 40, the counts add up,
// every picture is drawn at finite coordinates and no shown number is infinite.
#include "FuzzProgram.h"
#include "Invariants.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tabulark;
  using namespace tabulark::fuzz;
  FuzzedDataProvider in(data, size);
  const std::uint8_t flags = in.ConsumeIntegral<std::uint8_t>();
  const QString startText = QString::fromStdString(in.ConsumeRandomLengthString(40));
  const QString widthText = QString::fromStdString(in.ConsumeRandomLengthString(40));
  const std::string file1 = in.ConsumeRandomLengthString(4000);
  const std::string file2 = in.ConsumeBytesAsString(in.remaining_bytes());

  FuzzProgram t;
  Program& p = t.program;
  t.writeFile(QStringLiteral("1.txt"), QByteArray::fromStdString(file1));
  t.writeFile(QStringLiteral("2.txt"), QByteArray::fromStdString(file2));
  p.mainWindow.loadButton1.click();
  p.mainWindow.loadButton2.click();
  check(t.violations(false), "loading both files");

  for (std::size_t i = 0; i < 2; ++i) {
    CheckBoxModel& box = p.mainWindow.dataSetChecks[i];
    if (box.enabled) box.setValue((flags >> i) & 1);
  }
  if (flags & 4) p.mainWindow.graphKind.select(0);
  p.mainWindow.relativeCheck.setValue((flags >> 3) & 1);
  if (flags & 16) {
    p.mainWindow.startBox.text = startText;
    p.mainWindow.widthBox.text = widthText;
  }
  const bool typed = flags & 16;
  check(t.violations(typed), "the selection");

  ButtonModel* const buttons[] = {&p.mainWindow.tableButton, &p.mainWindow.graphButton};
  for (ButtonModel* button : buttons) {
    const std::size_t before = t.shell.messages.size();
    button->click();
    check(robust::tableViolations(p, t.shell.messages.size() > before), "a table click");
    check(t.violations(typed), "a table click");
  }
  if (flags & 32) {
    p.mainWindow.statsButton1.click();
    p.mainWindow.statsButton2.click();
    t.shell.answers.push_back(QStringLiteral("名前"));
    p.mainWindow.printButton.click();
    check(t.violations(typed), "the windows and the print sheet");
  }
  return 0;
}
