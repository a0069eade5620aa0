// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Program.h"

#include "core/ShellServices.h"

#include <algorithm>
#include <utility>

namespace tabulark {

// The shell and the surfaces are held by reference, so whoever makes them must keep them alive as
// long as the program.
Program::Program(ShellServices& shellServices, Surfaces pictures)
    : shell(shellServices),
      tablePicture(pictures.tablePicture),
      graphPicture(pictures.graphPicture),
      sheetTablePicture(pictures.sheetTablePicture),
      sheetGraphPicture(pictures.sheetGraphPicture),
      boxPlotPicture(pictures.boxPlotPicture),
      quartileFigure(pictures.quartileFigure),
      cumulativePolygon(pictures.cumulativePolygon),
      dotPlotPicture(pictures.dotPlotPicture) {}

std::vector<WindowModel*> Program::otherWindows() {
  return {&statsWindow1, &statsWindow2, &printSheet,  &hintWindow, &cumulativeTable,
          &boxPlot,      &dataEditor1,  &dataEditor2, &dotPlot,    &keyboardHelp};
}

std::vector<const WindowModel*> Program::otherWindows() const {
  // The const_cast keeps the list of windows in one place; nothing is changed through it, and the
  // caller gets pointers to const.
  const std::vector<WindowModel*> windows = const_cast<Program*>(this)->otherWindows();
  return {windows.begin(), windows.end()};
}

void showWindow(Program& /*program*/, WindowModel& window, const std::function<void()>& load) {
  if (!window.loaded) {
    // Marked before the handler runs, so that a handler that shows this same window again does not
    // start itself a second time.
    window.loaded = true;
    if (load) load();
  }
  ++window.raiseCount;
}

void unloadWindow(Program& /*program*/, WindowModel& window) {
  if (!window.loaded) return;
  window.loaded = false;
}

void bringMainWindowToFront(Program& p) {
  if (p.mainWindow.closed) return;
  ++p.mainWindow.raiseCount;
}

void afterWindowsShown(Program& p, std::function<void()> step) {
  if (p.clicksRunning == 0)
    step();
  else
    p.waitingForWindows.push_back(std::move(step));
}

void runClick(Program& p, const std::function<void()>& steps) {
  ++p.clicksRunning;
  steps();
  // A click made by another click's step stops here: the windows follow the models once, after the
  // outermost click.
  if (--p.clicksRunning > 0) return;
  if (p.clickDone) p.clickDone();
  std::vector<std::function<void()>> waiting;
  // The list is emptied before its steps run. The count is 0 by now, so a step may run a click of
  // its own, which would otherwise find the same steps still waiting and run them again.
  waiting.swap(p.waitingForWindows);
  for (const std::function<void()>& step : waiting) step();
}

void closeByTitleBar(Program& p, WindowModel& window) {
  // The window must count as closed before the test for open windows, or the last one would keep
  // the program running.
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
  if (!anyWindowOpen(p)) p.shell.endProgram();
}

}  // namespace tabulark
