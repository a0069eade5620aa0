// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Times whole actions as a pupil feels them: from the input event, sent to the X server with
// XTest, to the pixels of the program's windows, seen by the server through XDamage.
//
//   whole_action --title TITLE [--scale R] [--quiet MS] [--timeout S] [--step STEP]... -- PROGRAM [ARGS...]
//
// The program is started in a process group of its own, and its window titled TITLE is
// waited for until it is mapped, fully painted and quiet (no damage for --quiet ms, 150 by
// default). Then the steps run in turn, each one waiting until the windows are quiet again:
//
//   click:X,Y     a left click at X,Y of the main window (logical pixels, times --scale)
//   rclick:X,Y    the same with the right button
//   key:KEYSYM    a key pressed and released (Return, Down, a, 5…)
//   type:TEXT     each character of TEXT as a key (letters and digits)
//
// A step may carry options after semicolons: "name=NAME" times it, "windows=N" says that it
// opens N new windows (so that the wait for quiet does not end before they are there):
//
//   --step 'click:872,36;name=print;windows=1'
//
// For a click, the pointer is moved to the place first and the hover repaints are let pass;
// the clock starts just before the press is sent (press and release follow at once). For
// each timed step it prints
//
//   step NAME first_ms F last_ms L
//   window NAME map_ms M paint_ms P whole_ms W last_ms L title TITLE   (each window it mapped)
//
// F: the first damage to any of the program's windows after the event; L: the last damage
// before --quiet ms without any; M, P, W and L: when a window newly mapped by the step was
// mapped, when it had its first damage after that, when the damage since the map had
// covered it whole (-1: never; a window's first frame need not be whole) and its last.
// Times are CLOCK_MONOTONIC in milliseconds.
//
// There must be no window manager: the program's windows are then the root's children, and
// each one gets a DAMAGE object when it is created. Once the main window is painted it is
// given the keyboard, as a window manager would. Damage no larger than a text cursor
// (at most 3 pixels wide, times --scale) is not counted: a blinking cursor would never let
// the windows go quiet. X errors on windows that are not measured are ignored (see
// first_paint). The program's process group is ended on every way out.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include "XClientParts.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using xclient::debug;
using xclient::endGroup;
using xclient::group;
using xclient::ignoreError;
using xclient::lostServer;
using xclient::nowMs;
using xclient::stopped;
using xclient::windowTitle;

struct TopLevel {
  int width = 0, height = 0;
  bool mapped = false;
  double mappedAt = 0;   // when it was last mapped
  double paintedAt = 0;  // its first damage after that
  double wholeAt = 0;    // when the damage since then had covered it whole
  double lastAt = 0;     // its last damage
  long covered = 0;      // pixels drawn since it was last mapped
  std::vector<unsigned char> hit;

  void clear() {
    hit.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    covered = 0;
  }
  bool whole() const { return width > 0 && covered == static_cast<long>(width) * height; }
};

struct Step {
  std::string action;  // click, rclick, key, type
  std::string what;    // X,Y or a keysym or text
  std::string name;    // empty: not timed
  int windows = 0;     // new windows it opens
};

bool parseStep(const std::string& written, Step& step) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at = written.find(';'); from <= written.size(); at = written.find(';', from)) {
    parts.push_back(written.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  const std::size_t colon = parts[0].find(':');
  if (colon == std::string::npos) return false;
  step.action = parts[0].substr(0, colon);
  step.what = parts[0].substr(colon + 1);
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (parts[i].rfind("name=", 0) == 0)
      step.name = parts[i].substr(5);
    else if (parts[i].rfind("windows=", 0) == 0)
      step.windows = std::atoi(parts[i].c_str() + 8);
    else
      return false;
  }
  return step.action == "click" || step.action == "rclick" || step.action == "key" || step.action == "type";
}

class Watcher {
 public:
  Watcher(Display* dpy, int damageEvent, double quietMs, double scale)
      : dpy_(dpy), damageEvent_(damageEvent), quietMs_(quietMs), smallest_(3.0 * scale) {}

  // Handles the events there are, waiting at most `waitMs` for the first one.
  void pump(double waitMs) {
    if (XPending(dpy_) == 0) {
      pollfd p{ConnectionNumber(dpy_), POLLIN, 0};
      poll(&p, 1, static_cast<int>(std::max(0.0, waitMs)) + 1);
    }
    while (XPending(dpy_) > 0) {
      XEvent e;
      XNextEvent(dpy_, &e);
      handle(e);
    }
  }

  // Waits until the main window (by title) is mapped and fully painted; false at `deadline`.
  Window waitForMain(const std::string& title, double deadline) {
    while (nowMs() < deadline) {
      for (auto& [w, t] : windows_)
        if (t.mapped && t.whole() && windowTitle(dpy_, w) == title) return w;
      pump(50);
    }
    return 0;
  }

  // From `start`, until `windows` newly mapped windows have had damage (and, with `drawn`,
  // anything was drawn at all) and then nothing was drawn for the quiet time; false at
  // `deadline`.
  bool waitQuiet(double start, int windows, bool drawn, double deadline) {
    while (nowMs() < deadline) {
      const double since = std::max(lastDamage_, start);
      if (newlyPainted(start) >= windows && (!drawn || firstDamageSince(start) > 0) && nowMs() - since >= quietMs_)
        return true;
      pump(quietMs_ - (nowMs() - since));
    }
    return false;
  }

  int newlyPainted(double start) const {
    int n = 0;
    for (const auto& [w, t] : windows_)
      if (t.mapped && t.mappedAt >= start && t.paintedAt >= t.mappedAt) ++n;
    return n;
  }

  // The first and the last damage at or after `start`.
  double firstDamageSince(double start) const {
    for (const double d : damageTimes_)
      if (d >= start) return d;
    return 0;
  }
  double lastDamage() const { return lastDamage_; }

  void report(const std::string& name, double start) const {
    const double first = firstDamageSince(start);
    std::printf("step %s first_ms %.2f last_ms %.2f\n", name.c_str(), first > 0 ? first - start : -1,
                first > 0 ? lastDamage_ - start : -1);
    // A window no larger than a text cursor is a helper of the toolkit, not one a pupil sees.
    for (const auto& [w, t] : windows_)
      if (t.mapped && t.mappedAt >= start && t.width > smallest_ && t.height > smallest_)
        std::printf("window %s map_ms %.2f paint_ms %.2f whole_ms %.2f last_ms %.2f title %s\n", name.c_str(),
                    t.mappedAt - start, t.paintedAt >= t.mappedAt ? t.paintedAt - start : -1,
                    t.wholeAt >= t.mappedAt ? t.wholeAt - start : -1, t.lastAt >= t.mappedAt ? t.lastAt - start : -1,
                    windowTitle(dpy_, w).c_str());
    std::fflush(stdout);
  }

  void clearDamageTimes() { damageTimes_.clear(); }

 private:
  void handle(const XEvent& e) {
    const double at = nowMs();
    if (e.type == CreateNotify) {
      TopLevel& t = windows_[e.xcreatewindow.window];
      t.width = e.xcreatewindow.width;
      t.height = e.xcreatewindow.height;
      t.clear();
      damages_[XDamageCreate(dpy_, e.xcreatewindow.window, XDamageReportRawRectangles)] = e.xcreatewindow.window;
    } else if (e.type == ConfigureNotify && windows_.count(e.xconfigure.window) != 0) {
      TopLevel& t = windows_[e.xconfigure.window];
      if (t.width != e.xconfigure.width || t.height != e.xconfigure.height) {
        t.width = e.xconfigure.width;
        t.height = e.xconfigure.height;
        t.clear();
        t.wholeAt = 0;
      }
    } else if (e.type == MapNotify && windows_.count(e.xmap.window) != 0) {
      TopLevel& t = windows_[e.xmap.window];
      t.mapped = true;
      t.mappedAt = at;
      t.paintedAt = 0;
      t.wholeAt = 0;
      t.clear();
      if (debug) std::fprintf(stderr, "%12.2f map 0x%lx %dx%d\n", at, e.xmap.window, t.width, t.height);
    } else if (e.type == UnmapNotify && windows_.count(e.xunmap.window) != 0) {
      windows_[e.xunmap.window].mapped = false;
      if (debug) std::fprintf(stderr, "%12.2f unmap 0x%lx\n", at, e.xunmap.window);
    } else if (e.type == DestroyNotify) {
      windows_.erase(e.xdestroywindow.window);
    } else if (e.type == damageEvent_ + XDamageNotify) {
      const auto* d = reinterpret_cast<const XDamageNotifyEvent*>(&e);
      const auto w = damages_.find(d->damage);
      if (w == damages_.end() || windows_.count(w->second) == 0) return;
      TopLevel& t = windows_[w->second];
      const bool cursor = d->area.width <= smallest_;
      if (debug)
        std::fprintf(stderr, "%12.2f damage 0x%lx%s: %d,%d %dx%d\n", at, w->second, cursor ? " (cursor)" : "",
                     d->area.x, d->area.y, d->area.width, d->area.height);
      cover(t, d->area);
      if (t.mapped && t.wholeAt < t.mappedAt && t.whole()) t.wholeAt = at;
      if (cursor || !t.mapped) return;
      if (t.paintedAt < t.mappedAt) t.paintedAt = at;
      t.lastAt = at;
      lastDamage_ = at;
      damageTimes_.push_back(at);
    }
  }

  static void cover(TopLevel& t, const XRectangle& r) {
    for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(t.height, r.y + r.height); ++y)
      for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(t.width, r.x + r.width); ++x) {
        unsigned char& c =
            t.hit[static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x)];
        if (c == 0) {
          c = 1;
          ++t.covered;
        }
      }
  }

  Display* dpy_;
  int damageEvent_;
  double quietMs_;
  double smallest_;
  std::map<Window, TopLevel> windows_;
  std::map<Damage, Window> damages_;
  std::vector<double> damageTimes_;
  double lastDamage_ = 0;
};

void sendKey(Display* dpy, KeySym sym) {
  const KeyCode code = XKeysymToKeycode(dpy, sym);
  XTestFakeKeyEvent(dpy, code, True, CurrentTime);
  XTestFakeKeyEvent(dpy, code, False, CurrentTime);
  XFlush(dpy);
}

int usage() {
  std::fprintf(stderr,
               "usage: whole_action --title TITLE [--scale R] [--quiet MS] [--timeout S] [--step STEP]... "
               "-- PROGRAM [ARGS...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string title;
  double scale = 1, quietMs = 150, timeoutMs = 60000;
  std::vector<Step> steps;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") {
      ++i;
      break;
    }
    if (i + 1 >= argc) return usage();
    const char* value = argv[++i];
    if (a == "--title") {
      title = value;
    } else if (a == "--scale") {
      scale = std::atof(value);
    } else if (a == "--quiet") {
      quietMs = std::atof(value);
    } else if (a == "--timeout") {
      timeoutMs = std::atof(value) * 1000;
    } else if (a == "--step") {
      Step step;
      if (!parseStep(value, step)) {
        std::fprintf(stderr, "whole_action: a step it cannot read: %s\n", value);
        return 2;
      }
      steps.push_back(step);
    } else {
      return usage();
    }
  }
  if (title.empty() || i >= argc) return usage();

  Display* dpy = XOpenDisplay(nullptr);
  if (dpy == nullptr) {
    std::fprintf(stderr, "whole_action: cannot open display\n");
    return 1;
  }
  int damageEvent = 0, damageError = 0, testEvent = 0, testError = 0, major = 0, minor = 0;
  if (!XDamageQueryExtension(dpy, &damageEvent, &damageError) ||
      !XTestQueryExtension(dpy, &testEvent, &testError, &major, &minor)) {
    std::fprintf(stderr, "whole_action: the X server lacks DAMAGE or XTEST\n");
    return 1;
  }
  XSetErrorHandler(ignoreError);
  XSetIOErrorHandler(lostServer);
  xclient::toolName = "whole_action";
  debug = std::getenv("WHOLE_ACTION_DEBUG") != nullptr;
  const Window root = DefaultRootWindow(dpy);
  XSelectInput(dpy, root, SubstructureNotifyMask);
  // The pointer rests in a corner, away from where the windows come.
  XTestFakeMotionEvent(dpy, -1, DisplayWidth(dpy, DefaultScreen(dpy)) - 1, DisplayHeight(dpy, DefaultScreen(dpy)) - 1,
                       CurrentTime);
  XSync(dpy, False);

  const double start = nowMs();
  const double deadline = start + timeoutMs;
  const pid_t child = fork();
  if (child < 0) {
    std::perror("whole_action: fork");
    return 1;
  }
  if (child == 0) {
    setpgid(0, 0);
    close(ConnectionNumber(dpy));
    execvp(argv[i], argv + i);
    std::perror("whole_action: exec");
    _exit(127);
  }
  setpgid(child, child);
  group = child;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, stopped);

  Watcher watcher(dpy, damageEvent, quietMs, scale);
  const Window main = watcher.waitForMain(title, deadline);
  if (main == 0) {
    std::fprintf(stderr, "whole_action: no painted window titled \"%s\"\n", title.c_str());
    endGroup();
    return 1;
  }
  std::printf("start first_paint_ms %.2f\n", watcher.lastDamage() - start);
  // As a window manager would: the new window has the keyboard. The program's own windows
  // take it from there when they are shown and activated.
  XSetInputFocus(dpy, main, RevertToPointerRoot, CurrentTime);
  XFlush(dpy);
  if (!watcher.waitQuiet(start, 0, false, deadline)) {
    std::fprintf(stderr, "whole_action: the main window does not go quiet\n");
    endGroup();
    return 1;
  }

  int failures = 0;
  for (const Step& step : steps) {
    double t0 = 0;
    if (step.action == "click" || step.action == "rclick") {
      int x = 0, y = 0;
      if (std::sscanf(step.what.c_str(), "%d,%d", &x, &y) != 2) return usage();
      int rootX = 0, rootY = 0;
      Window unused = 0;
      XTranslateCoordinates(dpy, main, root, static_cast<int>(x * scale), static_cast<int>(y * scale), &rootX, &rootY,
                            &unused);
      XTestFakeMotionEvent(dpy, -1, rootX, rootY, CurrentTime);
      XFlush(dpy);
      watcher.waitQuiet(nowMs(), 0, false, deadline);  // the hover repaints
      const unsigned button = step.action == "click" ? 1 : 3;
      watcher.clearDamageTimes();
      t0 = nowMs();
      XTestFakeButtonEvent(dpy, button, True, CurrentTime);
      XTestFakeButtonEvent(dpy, button, False, CurrentTime);
      XFlush(dpy);
    } else if (step.action == "key") {
      const KeySym sym = XStringToKeysym(step.what.c_str());
      if (sym == NoSymbol) return usage();
      watcher.clearDamageTimes();
      t0 = nowMs();
      sendKey(dpy, sym);
    } else {
      watcher.clearDamageTimes();
      t0 = nowMs();
      for (const char c : step.what) {
        const char text[2] = {c, 0};
        sendKey(dpy, XStringToKeysym(text));
      }
    }
    const bool quiet = watcher.waitQuiet(t0, step.windows, !step.name.empty(), deadline);
    if (!quiet) {
      std::fprintf(stderr, "whole_action: %s:%s did not end in time (%d of %d windows)\n", step.action.c_str(),
                   step.what.c_str(), watcher.newlyPainted(t0), step.windows);
      ++failures;
      break;
    }
    if (!step.name.empty()) {
      if (watcher.firstDamageSince(t0) == 0) {
        std::fprintf(stderr, "whole_action: %s drew nothing\n", step.name.c_str());
        ++failures;
      }
      watcher.report(step.name, t0);
    }
  }

  endGroup();
  int status = 0;
  waitpid(child, &status, 0);
  XCloseDisplay(dpy);
  return failures == 0 ? 0 : 1;
}
