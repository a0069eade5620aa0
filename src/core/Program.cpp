/*
 * Tracks which windows are open through flags and counters in their models, and ends the program
 * when none is left. Showing, unloading or raising a window changes its model first and then calls
 * windowsChanged, so the listener reads the new state. The title-bar closers finish with
 * endIfNoWindowLeft, while unloadWindow leaves that check to its caller.
 */
#include "core/Program.h"

#include "core/ShellServices.h"

#include <algorithm>

namespace tabulark {

namespace {

void notifyWindows(Program& p) {
  if (p.windowsChanged) p.windowsChanged();
}

}  // namespace

Program::Program(ShellServices& shellServices, Surfaces pictures)
    : shell(shellServices),
      tablePicture(pictures.tablePicture),
      graphPicture(pictures.graphPicture),
      sheetTablePicture(pictures.sheetTablePicture),
      sheetGraphPicture(pictures.sheetGraphPicture),
      boxPlotPicture(pictures.boxPlotPicture),
      quartileFigure(pictures.quartileFigure) {}

std::vector<WindowModel*> Program::otherWindows() {
  return {&statsWindow1,    &statsWindow2, &printSheet,  &hintWindow,
          &cumulativeTable, &boxPlot,      &dataEditor1, &dataEditor2};
}

std::vector<const WindowModel*> Program::otherWindows() const {
  // The cast only reuses the one list; the pointers go out as const again.
  const std::vector<WindowModel*> windows = const_cast<Program*>(this)->otherWindows();
  return {windows.begin(), windows.end()};
}

void showWindow(Program& p, WindowModel& window, const std::function<void()>& load) {
  if (!window.loaded) {
    // Set before load runs, so code called from it already counts the window as open.
    window.loaded = true;
    if (load) load();
  }
  ++window.raiseCount;
  notifyWindows(p);
}

void unloadWindow(Program& p, WindowModel& window) {
  if (!window.loaded) return;
  window.loaded = false;
  notifyWindows(p);
}

void bringMainWindowToFront(Program& p) {
  if (p.mainWindow.closed) return;
  ++p.mainWindow.raiseCount;
  notifyWindows(p);
}

void closeByTitleBar(Program& p, WindowModel& window) {
  unloadWindow(p, window);
  endIfNoWindowLeft(p);
}

void closeMainWindowByTitleBar(Program& p) {
  p.mainWindow.closed = true;
  endIfNoWindowLeft(p);
}

bool anyWindowOpen(const Program& p) {
  const std::vector<const WindowModel*> windows = p.otherWindows();
  return !p.mainWindow.closed ||
         std::any_of(windows.begin(), windows.end(), [](const WindowModel* w) { return w->loaded; });
}

void endIfNoWindowLeft(Program& p) {
  // A loaded window keeps the program running even after the main window has closed.
  if (!anyWindowOpen(p)) p.shell.endProgram();
}

}  // namespace tabulark
