// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows that follow the main window over two data files of any header and values (measurements
// of up to 8 decimals, runs of equal values, any double, any text) and any sequence of
// loads, ticks, typing, tables and the windows' own controls: the box plots' five numbers
// agree with the textbook's and every mark lies inside the drawing, the cumulative columns
// never go down, copies hold the cells as shown and no markup of the file's, and the program
// ends exactly when its last window has gone.
#include "FuzzProgram.h"
#include "Invariants.h"

#include "core/Program.h"
#include "cumulative/TableCopy.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tabulark::fuzz {
namespace {

// One line ending is chosen for the whole file: a header line, then up to 40 values. The random
// texts may contain line breaks themselves, so the file can have more lines than the loop has
// rounds.
QByteArray dataFile(FuzzedDataProvider& in) {
  static const char* const ends[] = {"\r\n", "\n", "\r"};
  const QByteArray end = ends[in.ConsumeIntegralInRange(0, 2)];
  QByteArray bytes = QByteArray::fromStdString(in.ConsumeRandomLengthString(80)) + end;
  // The value repeated if the first round already asks for the one before.
  QByteArray value = "1";
  for (int i = in.ConsumeIntegralInRange(0, 40); i > 0; --i) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
      // 17 significant digits are enough for a double to be read back exactly.
      case 0: value = QByteArray::number(in.ConsumeFloatingPoint<double>(), 'g', 17); break;
      case 1: {
        const int decimals = in.ConsumeIntegralInRange(0, 8);
        // A whole number of units scaled down gives a measurement with a fixed number of decimals:
        // 12345 units with 3 decimals are written as 12.345.
        const auto units = in.ConsumeIntegralInRange<std::int64_t>(-2000000, 2000000);
        value = QByteArray::number(static_cast<double>(units) / std::pow(10.0, decimals), 'f', decimals);
        break;
      }
      case 2: break;  // the value before once more
      default: value = QByteArray::fromStdString(in.ConsumeRandomLengthString(12));
    }
    bytes += value + end;
  }
  return bytes;
}

// The copy the shell has just been given, checked against the cells it should hold.
void checkCopy(const FuzzProgram& t, std::size_t before, const std::vector<TableColumn>& columns,
               const CellRange& range, bool headings) {
  // Exactly one new copy since the caller counted. This also guarantees that the list is not empty
  // when back() is taken below.
  require(t.shell.copiedTables.size() == before + 1, "a table with cells is copied");
  const testing::ScriptedShell::CopiedTable& copy = t.shell.copiedTables.back();
  check(robust::copiedTableViolations(columns, range, headings, copy.tabText, copy.html), "a copy");
}

// The order carries meaning: everything up to kShowBoxPlot needs the main window open, as does
// kTitleBarMainWindow, and the values index kActionNames. A new action has to go into the right
// group, with its name at the same position there.
enum Action {
  kLoad1,
  kLoad2,
  kTick1,
  kTick2,
  kType,
  kTable,
  kGraph,
  kShowCumulative,
  kShowBoxPlot,
  kCopyTable,
  kCopyCells,
  kCopyBoxPlot,
  kSaveBoxPlot,
  kCloseCumulative,
  kCloseBoxPlot,
  kTitleBarCumulative,
  kTitleBarBoxPlot,
  kTitleBarMainWindow,
  kActionCount
};

// Used in the report to say which action broke something. A name too few still compiles and leaves
// a null pointer at the end, with the names after the gap shifted by one.
const char* const kActionNames[kActionCount] = {"LoadButton1",
                                                "LoadButton2",
                                                "DataSet1Check",
                                                "DataSet2Check",
                                                "typing",
                                                "TableButton",
                                                "GraphButton",
                                                "累積度数分布表を表示",
                                                "箱ひげ図を表示",
                                                "表をコピー",
                                                "a copy of selected cells",
                                                "箱ひげ図をコピー",
                                                "箱ひげ図を画像で保存",
                                                "the cumulative table's 閉じる",
                                                "the box plots' 閉じる",
                                                "the cumulative table's title bar",
                                                "the box plots' title bar",
                                                "the main window's title bar"};

}  // namespace
}  // namespace tabulark::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tabulark;
  using namespace tabulark::fuzz;
  FuzzedDataProvider in(data, size);
  // Built anew for each input, so no state of the program carries over; only the folder on disk
  // does.
  FuzzProgram t;
  Program& p = t.program;
  MainWindowControls& f = p.mainWindow;
  for (int k = 1; k <= 2; ++k) {
    const QString name = QString::number(k) + QStringLiteral(".txt");
    // Both names are settled either way: without the removal, a file from an earlier input would
    // be loaded and the run would depend on more than its own bytes.
    if (in.ConsumeBool())
      t.writeFile(name, dataFile(in));
    else
      t.removeFile(name);
  }

  // True while the start and width boxes hold what typing put there and no other action has
  // changed them since.
  bool typed = false;
  for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
    const int action = in.ConsumeIntegralInRange<int>(0, kActionCount - 1);
    // Controls of a closed window can't be used, so such an action is skipped together with its
    // checks; it still uses up one of the 64 steps.
    const bool onMainWindow = action <= kShowBoxPlot || action == kTitleBarMainWindow;
    if (onMainWindow && f.closed) continue;
    if ((action == kCopyTable || action == kCopyCells || action == kCloseCumulative || action == kTitleBarCumulative) &&
        !p.cumulativeTable.loaded)
      continue;
    if ((action == kCopyBoxPlot || action == kSaveBoxPlot || action == kCloseBoxPlot || action == kTitleBarBoxPlot) &&
        !p.boxPlot.loaded)
      continue;

    // Taken before the action, to compare with afterwards. columns is a copy of its own, so a
    // copied table is checked against the cells as they stood at the click, whatever the action
    // does to the window.
    const QString startText = f.startBox.text, widthText = f.widthBox.text;
    const std::size_t messages = t.shell.messages.size();
    const std::size_t copies = t.shell.copiedTables.size();
    const std::vector<TableColumn> columns = p.cumulativeTable.columns;
    switch (action) {
      case kLoad1: f.loadButton1.click(); break;
      case kLoad2: f.loadButton2.click(); break;
      case kTick1:
      case kTick2: {
        CheckBoxModel& box = f.dataSetChecks[action == kTick1 ? 0 : 1];
        // Flips between 0 and 1; a disabled box stays as it is, as it would under a user's click.
        if (box.enabled) box.setValue(1 - box.value);
        break;
      }
      case kType:
        (in.ConsumeBool() ? f.startBox : f.widthBox).text = QString::fromStdString(in.ConsumeRandomLengthString(16));
        typed = true;
        break;
      case kTable: f.tableButton.click(); break;
      case kGraph: f.graphButton.click(); break;
      case kShowCumulative: f.tableMenu.items.at(0).click(); break;
      case kShowBoxPlot: f.graphMenu.items.at(0).click(); break;
      case kCopyTable: {
        p.cumulativeTable.copy.click();
        // With no columns there are no cells to expect, so only the general checks after the
        // switch apply.
        if (!columns.empty()) checkCopy(t, copies, columns, robust::everyCell(columns), true);
        break;
      }
      case kCopyCells: {
        // A block of the window's cells as a selection gives it, reaching past the edges now and then.
        CellRange range;
        range.firstRow = in.ConsumeIntegralInRange(-2, 43);
        // The last row is drawn from the first one upwards, so a range is never reversed: a first
        // row of 43 leaves only 43. The columns work the same way.
        range.lastRow = in.ConsumeIntegralInRange(range.firstRow, 43);
        range.firstColumn = in.ConsumeIntegralInRange(-2, 11);
        range.lastColumn = in.ConsumeIntegralInRange(range.firstColumn, 11);
        const bool headings = in.ConsumeBool();
        copyCells(p, columns, range, headings);
        if (!columns.empty()) checkCopy(t, copies, columns, range, headings);
        break;
      }
      case kCopyBoxPlot:
        p.boxPlot.copy.click();
        // Compares addresses: the picture handed over has to be the box plots' own surface, not
        // another one with similar contents.
        require(!t.shell.copiedPictures.empty() && t.shell.copiedPictures.back() == &t.boxPlotPicture,
                "the box plots' copy hands over their drawing");
        break;
      case kSaveBoxPlot:
        p.boxPlot.save.click();
        require(!t.shell.savedPictures.empty() && t.shell.savedPictures.back().picture == &t.boxPlotPicture,
                "the box plots' save hands over their drawing");
        break;
      case kCloseCumulative: p.cumulativeTable.close.click(); break;
      case kCloseBoxPlot: p.boxPlot.close.click(); break;
      case kTitleBarCumulative: closeByTitleBar(p, p.cumulativeTable); break;
      case kTitleBarBoxPlot: closeByTitleBar(p, p.boxPlot); break;
      case kTitleBarMainWindow: closeMainWindowByTitleBar(p); break;
      default: break;
    }
    // An action that rewrites either box makes its text the program's own: typed 5 replaced by 10
    // ends the typed state, while an action leaving both texts alone keeps it. Typing itself is
    // exempt, since it changes the text by design.
    if (action != kType && (f.startBox.text != startText || f.widthBox.text != widthText)) typed = false;

    QStringList broken = t.violations(typed);
    // The second argument tells whether this very action brought up a message, by comparing with
    // the count taken before it.
    if (action == kTable || action == kGraph) broken += robust::tableViolations(p, t.shell.messages.size() > messages);
    broken += robust::endViolations(p, t.shell.endProgramCalls);
    check(broken, kActionNames[action]);
    // Only after the check, so that the next step is judged on its own drawing calls.
    t.clearCalls();
    // Nothing is left to operate once the program has ended. The step that ended it has already
    // been through the checks above.
    if (t.shell.endProgramCalls > 0) break;
  }
  return 0;
}
