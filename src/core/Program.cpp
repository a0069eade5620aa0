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
      picture1(pictures.picture1),
      picture2(pictures.picture2),
      sheetPicture1(pictures.sheetPicture1),
      sheetPicture2(pictures.sheetPicture2),
      boxPlotPicture(pictures.boxPlotPicture) {}

std::vector<WindowModel*> Program::otherWindows() {
  return {&form2, &form3, &form4, &form5, &cumulativeTable, &boxPlot};
}

std::vector<const WindowModel*> Program::otherWindows() const {
  const std::vector<WindowModel*> windows = const_cast<Program*>(this)->otherWindows();
  return {windows.begin(), windows.end()};
}

void showWindow(Program& p, WindowModel& window, const std::function<void()>& load) {
  if (!window.loaded) {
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

void bringForm1ToFront(Program& p) {
  if (p.form1.closed) return;
  ++p.form1.raiseCount;
  notifyWindows(p);
}

void closeByTitleBar(Program& p, WindowModel& window) {
  unloadWindow(p, window);
  endIfNoWindowLeft(p);
}

void closeForm1ByTitleBar(Program& p) {
  p.form1.closed = true;
  endIfNoWindowLeft(p);
}

bool anyWindowOpen(const Program& p) {
  const std::vector<const WindowModel*> windows = p.otherWindows();
  return !p.form1.closed || std::any_of(windows.begin(), windows.end(), [](const WindowModel* w) { return w->loaded; });
}

void endIfNoWindowLeft(Program& p) {
  if (!anyWindowOpen(p)) p.shell.endProgram();
}

}  // namespace tabulark
