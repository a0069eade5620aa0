#include "core/Program.h"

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
      sheetPicture2(pictures.sheetPicture2) {}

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
  ++p.form1.raiseCount;
  notifyWindows(p);
}

}  // namespace tabulark
