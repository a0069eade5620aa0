// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Clicks.h"

#include "app/FollowingWindows.h"
#include "boxplot/BoxPlot.h"
#include "core/Program.h"
#include "core/ShellServices.h"
#include "cumulative/CumulativePolygon.h"
#include "cumulative/CumulativeTable.h"
#include "cumulative/TableCopy.h"
#include "data/DataEditor.h"
#include "data/DataFileEditing.h"
#include "data/DataLoading.h"
#include "data/Selection.h"
#include "dotplot/DotPlot.h"
#include "frequency/FrequencyTable.h"
#include "frequency/TableDrawing.h"
#include "graph/GraphControls.h"
#include "graph/GraphDrawing.h"
#include "print/PrintSheet.h"
#include "sound/GraphSounds.h"
#include "stats/StatsHandlers.h"
#include "surface/Surface.h"

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace tabulark {

namespace {

using Step = std::function<void(Program&)>;

// Where a control keeps its click handler. An option group hands its handler the index
// clicked; the steps read it from the model (`selected`), which holds it by then.
struct Control {
  Control(ButtonModel& m) : plain(&m.onClick) {}
  Control(CheckBoxModel& m) : plain(&m.onClick) {}
  Control(MenuItemModel& m) : plain(&m.onClick) {}
  Control(TypedTextModel& m) : plain(&m.onEdit) {}
  Control(CopyKeyModel& m) : plain(&m.onPress) {}
  Control(OptionGroupModel& m) : indexed(&m.onClick) {}
  Control(CellCursorModel& m) : plain(&m.onMove) {}
  Control(ClassChoiceModel& m) : plain(&m.onChoose) {}
  std::function<void()>* plain = nullptr;
  std::function<void(int)>* indexed = nullptr;
};

struct Row {
  Control control;
  std::vector<Step> steps;
};

void loadDataSet1(Program& p) { loadDataSet(p, 1); }
void loadDataSet2(Program& p) { loadDataSet(p, 2); }
void openDataFile1(Program& p) { openDataFile(p, 1); }
void openDataFile2(Program& p) { openDataFile(p, 2); }
void openStatsWindow1(Program& p) { openStatsWindow(p, 1); }
void openStatsWindow2(Program& p) { openStatsWindow(p, 2); }
void closeStatsWindow1(Program& p) { closeStatsWindow(p, 1); }
void closeStatsWindow2(Program& p) { closeStatsWindow(p, 2); }
void graphKindClicked(Program& p) { graphKindChosen(p, p.mainWindow.graphKind.selected); }
void saveDataEditor1(Program& p) { saveDataEditor(p, 1); }
void saveDataEditor2(Program& p) { saveDataEditor(p, 2); }
void closeDataEditor1(Program& p) { closeDataEditor(p, 1); }
void closeDataEditor2(Program& p) { closeDataEditor(p, 2); }
void typedInDataEditor1(Program& p) { editDataText(p, 1, p.dataEditor1.typing.typed); }
void typedInDataEditor2(Program& p) { editDataText(p, 2, p.dataEditor2.typing.typed); }
void checkDataEditor1(Program& p) { checkDataEditorText(p, 1); }
void checkDataEditor2(Program& p) { checkDataEditorText(p, 2); }
void readDeviceFileIntoEditor1(Program& p) { readDeviceFileIntoEditor(p, 1); }
void readDeviceFileIntoEditor2(Program& p) { readDeviceFileIntoEditor(p, 2); }
void downloadDataFile1(Program& p) { downloadDataFile(p, 1); }
void downloadDataFile2(Program& p) { downloadDataFile(p, 2); }
void copyCumulativeCells(Program& p) {
  copyCells(p, p.cumulativeTable.columns, p.cumulativeTable.copyKey.selected, false);
}
void copyBoxPlotCells(Program& p) { copyCells(p, p.boxPlot.columns, p.boxPlot.copyKey.selected, false); }
void showHintWindow(Program& p) { showWindow(p, p.hintWindow); }
void closeHintWindow(Program& p) {
  unloadWindow(p, p.hintWindow);
  endIfNoWindowLeft(p);
}
void showKeyboardHelp(Program& p) { showWindow(p, p.keyboardHelp); }
void closeKeyboardHelp(Program& p) {
  unloadWindow(p, p.keyboardHelp);
  endIfNoWindowLeft(p);
}
// Text the pupil has not saved is asked about first; a cancel ends nothing.
void endProgram(Program& p) {
  if (dataEditorsLetProgramEnd(p)) p.shell.endProgram();
}

// The table button: a refused table leaves no graph beside it.
void tableOrEmptyGraph(Program& p) {
  if (!createFrequencyTable(p)) drawGraph(p);
}
// The graph button draws its own graph, the empty frame after a refusal too.
void tableForGraph(Program& p) { createFrequencyTable(p); }

// Listening: where there is nothing to hear yet, the pupil is told so rather than met by silence.
void listenToGraph(Program& p) {
  if (!playGraphTrace(p)) p.shell.showMessage(QStringLiteral("グラフがまだありません。"), QStringLiteral("お知らせ"));
}
void listenToBoxPlots(Program& p) {
  if (!playBoxPlot(p)) p.shell.showMessage(QStringLiteral("箱ひげ図がまだありません。"), QStringLiteral("お知らせ"));
}

void graphCursorTone(Program& p) { playClassNotes(p, p.mainWindow.graphMenu.cursor.column); }

// A class chosen in a view, among the classes the table and the graph show.
void chooseClass(Program& p, int index) { p.state.chooseClass(index, shownClasses(p)); }
// The table's rows 1 to classCount are its classes; the heading, the total and no cell choose none.
void chooseTableClass(Program& p) { chooseClass(p, p.mainWindow.tableMenu.choice.row - 1); }
void chooseGraphClass(Program& p) {
  const ClassChoiceModel& c = p.mainWindow.graphMenu.choice;
  chooseClass(p, c.row == 0 ? c.column : -1);
}
void dropChosenClassIfGone(Program& p) { p.state.dropChosenClassIfGone(shownClasses(p)); }

// The views that show a class, drawn again to light the chosen one; the cumulative table's
// window lights its row as it shows the model, whose explanations say which row is chosen.
void drawViewsOfChosenClass(Program& p) {
  if (p.mainWindow.tableCells.rowCount > 0) drawFrequencyTable(p);
  if (p.mainWindow.graphClasses.columnCount > 0) drawGraph(p);
  explainChosenCumulativeRow(p);
  drawBoxPlots(p);
  drawDotPlots(p);
}
// A choice runs its step and draws the views again only where the chosen class has changed:
// a cursor moving along a row keeps its class.
Step lightingChoice(void (*choose)(Program&)) {
  return [choose](Program& p) {
    const AppState& s = p.state;
    const auto chosen = [&s] {
      return std::tuple(s.classChosen, s.classChosen ? s.chosenClassStart : 0.0,
                        s.classChosen ? s.chosenClassWidth : 0.0);
    };
    const auto before = chosen();
    choose(p);
    if (chosen() != before) drawViewsOfChosenClass(p);
  };
}
// Before a load: its table and graph no longer count, so the class they lit is lit no more.
void clearChosenClass(Program& p) {
  if (!p.state.classChosen) return;
  p.state.classChosen = false;
  drawViewsOfChosenClass(p);
}

void copyTablePicture(Program& p) { p.shell.copyPicture(p.tablePicture); }
void saveTablePicture(Program& p) { p.shell.savePicture(p.tablePicture, QStringLiteral("度数分布表.png")); }
void copyGraphPicture(Program& p) { p.shell.copyPicture(p.graphPicture); }
void saveGraphPicture(Program& p) { p.shell.savePicture(p.graphPicture, QStringLiteral("グラフ.png")); }

// After a switch of look: the graph on show (one with marks) is drawn again, and so is the
// print sheet's copy of it while the sheet is open. The table has no series colours.
void redrawGraphInLook(Program& p) {
  if (p.mainWindow.graphClasses.columnCount == 0) return;
  drawGraph(p);
  if (!p.printSheet.loaded) return;
  constexpr auto w = static_cast<float>(kMainWindowWidth);
  constexpr auto h = static_cast<float>(kMainWindowHeight);
  p.sheetGraphPicture.paintPicture(p.graphPicture, 0, 0, w, h, 0, 0, w, h);
  p.sheetGraphPicture.keepDrawingAsPicture();
  p.printSheet.graphClasses = p.mainWindow.graphClasses;
}

// A click runs its steps; the windows show the models once the outermost click is done (a
// handler may click another control: a load ticks its data set, the relative check selects the polygon).
std::function<void()> runner(Program& p, std::vector<Step> steps) {
  return [&p, steps = std::move(steps)] {
    runClick(p, [&] {
      for (const Step& step : steps) step(p);
    });
  };
}

}  // namespace

void wireClicks(Program& p) {
  MainWindowControls& f = p.mainWindow;
  std::vector<MenuItemModel>& tableItems = f.tableMenu.items;
  std::vector<MenuItemModel>& graphItems = f.graphMenu.items;
  std::vector<MenuItemModel>& boxPlotItems = p.boxPlot.menu.items;
  // The cumulative table takes every new table; the box plots come from the loaded values and
  // the data-set ticks alone, so they follow loads and ticks, and a table leaves them.
  std::vector<Row> rows = {
      {f.loadButton1,
       {clearChosenClass, loadDataSet1, showCumulativeSets, handQuartilesToPolygon, drawBoxPlots, drawDotPlots,
        updatePictureMenus}},
      {f.loadButton2,
       {clearChosenClass, loadDataSet2, showCumulativeSets, handQuartilesToPolygon, drawBoxPlots, drawDotPlots,
        updatePictureMenus}},
      {f.dataSetChecks[0],
       {selectDataSets, showCumulativeSets, handQuartilesToPolygon, drawBoxPlots, drawDotPlots, updatePictureMenus}},
      {f.dataSetChecks[1],
       {selectDataSets, showCumulativeSets, handQuartilesToPolygon, drawBoxPlots, drawDotPlots, updatePictureMenus}},
      {f.editButton1, {openDataFile1}},
      {f.editButton2, {openDataFile2}},
      {f.tableButton,
       {closeStatsWindowsForTable, tableOrEmptyGraph, dropChosenClassIfGone, takeCumulativeTable,
        handQuartilesToPolygon, redrawBoxOverHistogram, drawDotPlots, updatePictureMenus}},
      {f.graphButton,
       {closeStatsWindowsForTable, tableForGraph, makeGraph, dropChosenClassIfGone, takeCumulativeTable,
        handQuartilesToPolygon, redrawBoxOverHistogram, drawDotPlots, updatePictureMenus}},
      {f.relativeCheck, {relativeCheckChanged}},
      {f.graphKind, {graphKindClicked}},
      {f.statsButton1, {openStatsWindow1}},
      {f.statsButton2, {openStatsWindow2}},
      {f.printButton, {fillAndPrintSheet}},
      {f.hintButton, {showHintWindow}},
      {f.quitButton, {endProgram}},
      {p.statsWindow1.close, {closeStatsWindow1}},
      {p.statsWindow2.close, {closeStatsWindow2}},
      {p.printSheet.close, {closePrintSheet}},
      {p.hintWindow.close, {closeHintWindow}},
      {p.keyboardHelp.open, {showKeyboardHelp}},
      {p.keyboardHelp.close, {closeKeyboardHelp}},
      {p.dataEditor1.save, {saveDataEditor1}},
      {p.dataEditor2.save, {saveDataEditor2}},
      {p.dataEditor1.close, {closeDataEditor1}},
      {p.dataEditor2.close, {closeDataEditor2}},
      {tableItems[0], {showCumulativeTableWindow, handQuartilesToPolygon}},
      {tableItems[1], {copyTablePicture}},
      {tableItems[2], {saveTablePicture}},
      {graphItems[0], {showBoxPlotWindow}},
      {graphItems[1], {copyGraphPicture}},
      {graphItems[2], {saveGraphPicture}},
      {graphItems[3], {listenToGraph}},
      {graphItems[kLookItem], {switchLook, redrawGraphInLook, drawBoxPlots, updatePictureMenus}},
      {graphItems[kDotPlotItem], {showDotPlotWindow}},
      {f.graphMenu.cursor, {graphCursorTone}},
      {p.cumulativeTable.copy, {copyCumulativeTable}},
      {p.cumulativeTable.close, {closeCumulativeTableWindow}},
      {p.boxPlot.copy, {copyBoxPlot}},
      {p.boxPlot.save, {saveBoxPlot}},
      {p.boxPlot.close, {closeBoxPlotWindow}},
      {p.boxPlot.histogram, {drawBoxPlotDrawing}},
      {p.cumulativeTable.polygonMenu.items[0], {copyCumulativePolygon}},
      {p.cumulativeTable.polygonMenu.items[1], {saveCumulativePolygon}},
      {boxPlotItems[0], {copyBoxPlot}},
      {boxPlotItems[1], {saveBoxPlot}},
      {boxPlotItems[2], {listenToBoxPlots}},
      {p.dotPlot.histogram, {drawDotPlots}},
      {p.dotPlot.copy, {copyDotPlot}},
      {p.dotPlot.save, {saveDotPlot}},
      {p.dotPlot.close, {closeDotPlotWindow}},
      {p.dotPlot.menu.items[0], {copyDotPlot}},
      {p.dotPlot.menu.items[1], {saveDotPlot}},
      {p.dataEditor1.typing, {typedInDataEditor1}},
      {p.dataEditor2.typing, {typedInDataEditor2}},
      {p.dataEditor1.checkStatus, {checkDataEditor1}},
      {p.dataEditor2.checkStatus, {checkDataEditor2}},
      {p.cumulativeTable.copyKey, {copyCumulativeCells}},
      {p.boxPlot.copyKey, {copyBoxPlotCells}},
      {f.titleBarBox, {closeMainWindowByTitleBar}},
      {f.tableMenu.choice, {lightingChoice(chooseTableClass)}},
      {f.graphMenu.choice, {lightingChoice(chooseGraphClass)}},
      {p.cumulativeTable.rowChoice, {lightingChoice(chooseCumulativeClass)}},
      {p.dotPlot.menu.choice, {lightingChoice(chooseDotPlotClass)}},
      // The editors' title-bar box does what their close button does: it asks about unsaved text first.
      {p.dataEditor1.titleBarBox, {closeDataEditor1}},
      {p.dataEditor2.titleBarBox, {closeDataEditor2}},
      {p.dataEditor1.readFromDevice, {readDeviceFileIntoEditor1}},
      {p.dataEditor2.readFromDevice, {readDeviceFileIntoEditor2}},
      {p.dataEditor1.download, {downloadDataFile1}},
      {p.dataEditor2.download, {downloadDataFile2}},
  };
  // Every other window's title-bar box unloads it, running none of the program's handlers.
  for (WindowModel* window : p.otherWindows())
    if (window != &p.dataEditor1 && window != &p.dataEditor2)
      rows.push_back({window->titleBarBox, {[window](Program& q) { closeByTitleBar(q, *window); }}});
  for (const Row& row : rows) {
    std::function<void()> run = runner(p, row.steps);
    if (row.control.plain != nullptr)
      *row.control.plain = std::move(run);
    else
      *row.control.indexed = [run = std::move(run)](int) { run(); };
  }
}

}  // namespace tabulark
