#include "print/PrintSheet.h"

#include "core/Program.h"
#include "core/ShellServices.h"
#include "numbers/NumberRules.h"
#include "stats/StatsExplanations.h"
#include "surface/Surface.h"

namespace tabulark {

namespace {

const QString kFullWidthSpace = QStringLiteral("\u3000");

// Load of the print sheet. The sheet is discarded on unload, so its labels start again from the
// texts a fresh sheet has: one full-width space in data set 1's value column, nothing in
// data set 2's.
void fillPrintSheet(Program& program) {
  PrintSheetModel& sheet = program.printSheet;
  const AppState& s = program.state;
  sheet.name.clear();
  for (std::size_t i = 0; i < 4; ++i) sheet.values[i] = kFullWidthSpace;
  for (std::size_t i = 4; i < 8; ++i) sheet.values[i].clear();

  sheet.variable = s.variableName + s.variableUnit;
  const DataSet& d1 = s.dataSet(1);
  sheet.seriesLabels[0] = d1.seriesLabel;
  sheet.values[0] = numberText(d1.range);
  sheet.values[1] = numberText(d1.mean);
  sheet.values[2] = numberText(d1.median);
  sheet.values[3] = numberText(d1.mode);
  // Data set 2's column runs upwards: Label3(7) is its range, Label3(4) its mode.
  const DataSet& d2 = s.dataSet(2);
  sheet.seriesLabels[1] = d2.seriesLabel;
  sheet.values[7] = numberText(d2.range);
  sheet.values[6] = numberText(d2.mean);
  sheet.values[5] = numberText(d2.median);
  sheet.values[4] = numberText(d2.mode);
  sheet.explanations = {rangeExplanation(d1),
                        meanExplanation(d1, sheet.values[1]),
                        medianExplanation(d1),
                        modeExplanation(d1),
                        modeExplanation(d2),
                        medianExplanation(d2),
                        meanExplanation(d2, sheet.values[6]),
                        rangeExplanation(d2)};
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
