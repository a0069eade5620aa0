// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintSheet.h"

#include "core/Program.h"
#include "core/ShellServices.h"
#include "numbers/NumberRules.h"
#include "stats/StatsExplanations.h"
#include "surface/Surface.h"

namespace tabulark {

namespace {

// Load of the print sheet. The sheet is discarded on unload, so a new load fills it afresh.
void fillPrintSheet(Program& program) {
  PrintSheetModel& sheet = program.printSheet;
  const AppState& s = program.state;
  sheet.name.clear();
  sheet.variable = s.variableName + s.variableUnit;
  for (const int k : {1, 2}) {
    const DataSet& d = s.dataSet(k);
    SheetValues& column = sheet.dataSet(k);
    sheet.seriesLabels.at(static_cast<std::size_t>(k - 1)) = d.seriesLabel;
    column.values = {numberText(d.range), numberText(d.mean), numberText(d.median), numberText(d.mode)};
    column.explanations = {rangeExplanation(d), meanExplanation(d, column.values[1]), medianExplanation(d),
                           modeExplanation(d)};
  }
}

// The image of a picture of the main window into its copy on the sheet, unscaled, corner on corner,
// as far as it reaches; the copy then survives repaints.
void copyPicture(const Surface& from, Surface& to) {
  constexpr auto w = static_cast<float>(kMainWindowWidth);
  constexpr auto h = static_cast<float>(kMainWindowHeight);
  to.paintPicture(from, 0, 0, w, h, 0, 0, w, h);
  to.keepDrawingAsPicture();
}

}  // namespace

void fillAndPrintSheet(Program& program) {
  const QString prompt = QStringLiteral("名前を入力してください。") + QStringLiteral("\r\r") +
                         QStringLiteral("名前を入力しないと印刷できません。");
  const QString name = program.shell.askText(prompt, QStringLiteral("印刷"));
  if (name.isEmpty()) return;

  PrintSheetModel& sheet = program.printSheet;
  // The first use of the sheet loads it, which fills its labels before the copies; it is
  // shown only once the copies and the name are in.
  if (!sheet.loaded) {
    sheet.loaded = true;
    fillPrintSheet(program);
  }
  copyPicture(program.tablePicture, program.sheetTablePicture);
  copyPicture(program.graphPicture, program.sheetGraphPicture);
  // The copies stand corner on corner, unscaled: the cells stand where they stood.
  sheet.tableCells = program.mainWindow.tableCells;
  sheet.graphClasses = program.mainWindow.graphClasses;
  sheet.name = QStringLiteral("名前：") + name;
  showWindow(program, sheet);
  // Printed once the sheet is on screen: the dialog that keeps the page as a PDF file stands over it.
  afterWindowsShown(program, [&program] { program.shell.printSheet(program.printSheet); });
}

void closePrintSheet(Program& program) {
  unloadWindow(program, program.printSheet);
  endIfNoWindowLeft(program);
}

}  // namespace tabulark
