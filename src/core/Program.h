// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/AppState.h"
#include "core/Controls.h"

#include <functional>
#include <vector>

namespace tabulark {

class ShellServices;
class Surface;

// The surfaces the program draws on: the main window's two pictures, the print sheet's copies
// and the box plots.
struct Surfaces {
  Surface& tablePicture;       // the table, 329 × 625 (Form1.Picture1)
  Surface& graphPicture;       // the graph, 505 × 625 (Form1.Picture2)
  Surface& sheetTablePicture;  // the print sheet's table, 337 × 625 (Form4.Picture1)
  Surface& sheetGraphPicture;  // the print sheet's graph, 505 × 625 (Form4.Picture2)
  Surface& boxPlotPicture;     // the box-plot window's drawing, 600 × 250
  Surface& quartileFigure;     // under it, how the quartiles are found, 600 wide
  Surface& cumulativePolygon;  // the cumulative table window's polygon, 600 × 424
  Surface& dotPlotPicture;     // the dot-plot window's drawing, 505 × 400
};

// Everything a handler works on: the program state, the control models of every window,
// the drawing surfaces and the shell services.
struct Program {
  Program(ShellServices& shellServices, Surfaces pictures);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  AppState state;
  MainWindowControls mainWindow;  // Form1
  StatsWindowModel statsWindow1;  // data set 1 (Form2)
  StatsWindowModel statsWindow2;  // data set 2 (Form3)
  PrintSheetModel printSheet;     // Form4
  HintWindowModel hintWindow;     // Form5
  CumulativeTableModel cumulativeTable;
  BoxPlotModel boxPlot;
  DotPlotModel dotPlot;
  DataEditorModel dataEditor1;  // the program's own editor of "1.txt"
  DataEditorModel dataEditor2;  // of "2.txt"
  KeyboardHelpModel keyboardHelp;

  ShellServices& shell;
  Surface& tablePicture;
  Surface& graphPicture;
  Surface& sheetTablePicture;
  Surface& sheetGraphPicture;
  Surface& boxPlotPicture;
  Surface& quartileFigure;
  Surface& cumulativePolygon;
  Surface& dotPlotPicture;

  // Called once a click has run all its steps, so that the windows show the models again:
  // the one moment the windows on screen follow the models (the window operations below only
  // mark the models).
  std::function<void()> clickDone;
  // How deep in clicks the program is (a click's step may click another control), and what
  // waits for the outermost click's windows to be on screen (afterWindowsShown).
  int clicksRunning = 0;
  std::vector<std::function<void()>> waitingForWindows;

  StatsWindowModel& statsWindow(int k) { return k == 1 ? statsWindow1 : statsWindow2; }
  DataEditorModel& dataEditor(int k) { return k == 1 ? dataEditor1 : dataEditor2; }

  // Every window of the program other than the main window, each once. The rule that ends the program
  // reads this list and the main window makes its windows from it: a window is added here
  // and nowhere else.
  std::vector<WindowModel*> otherWindows();
  std::vector<const WindowModel*> otherWindows() const;
};

// Picture sizes in pixels.
constexpr int kTableWidth = 329, kTableHeight = 625;
constexpr int kGraphWidth = 505, kGraphHeight = 625;
constexpr int kSheetTableWidth = 337, kSheetTableHeight = 625;
// The main window's client area in pixels.
constexpr int kMainWindowWidth = 1000, kMainWindowHeight = 700;
// The box-plot drawing.
constexpr int kBoxPlotWidth = 600, kBoxPlotHeight = 250;
// The figure of the quartiles: tall enough for two data sets of 199 values.
constexpr int kQuartileFigureWidth = 600, kQuartileFigureHeight = 1740;
// The cumulative relative frequency polygon.
constexpr int kCumulativePolygonWidth = 600, kCumulativePolygonHeight = 424;
// The dot plot: as wide as the graph, so that its classes stand where the graph's do.
constexpr int kDotPlotWidth = kGraphWidth, kDotPlotHeight = 400;

// Showing and unloading the windows other than the main window. `show` loads a window that is not
// loaded (running its Load handler, if any) and brings it to the front. Both only mark the
// model: the windows follow once the click is done.
void showWindow(Program& program, WindowModel& window, const std::function<void()>& load = {});
void unloadWindow(Program& program, WindowModel& window);
// Brings the main window to the front, unless it has been closed: once closed, it stays gone.
void bringMainWindowToFront(Program& program);

// A step that needs the windows on screen as the click leaves them (printing over the sheet it
// has just shown) runs once the outermost click has called clickDone; outside a click, at once.
void afterWindowsShown(Program& program, std::function<void()> step);
// A click as the table of clicks runs it: its steps, then, for the outermost click, clickDone
// and what waits for the windows.
void runClick(Program& program, const std::function<void()>& steps);

// Closing by the title-bar box runs none of the program's handlers. A window other than the
// main window is unloaded; the main window is gone for good, and the other windows stay usable.
void closeByTitleBar(Program& program, WindowModel& window);
void closeMainWindowByTitleBar(Program& program);

// Whether the main window or any window of `otherWindows` is still open.
bool anyWindowOpen(const Program& program);
// The program ends once its last window has gone, whichever way each one went. Every
// operation that closes a window calls this as its last step (not in between: closing one
// representative-value window may open the other afresh).
void endIfNoWindowLeft(Program& program);

}  // namespace tabulark
