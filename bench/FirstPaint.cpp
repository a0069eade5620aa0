// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports how long it took until its window with a given title was
// mapped and fully painted, as seen by the X server.
//
//   first_paint --title TITLE [--timeout SECONDS] -- PROGRAM [ARGS...]
//
// Prints "first_paint_ms <milliseconds>" on standard output, then ends the program.
//
// How: before the program starts, the root window is watched for new top-level windows
// (SubstructureNotifyMask; there is no window manager, so the program's windows are the
// root's children). Every new window gets a DAMAGE object that reports each rectangle
// drawn into it. Once a window that carries the expected title (_NET_WM_NAME or WM_NAME)
// is mapped and the rectangles drawn into it cover its whole area, it counts as painted.
// The clock is CLOCK_MONOTONIC, read just before fork and when the covering rectangle's
// event arrives. The program is then sent SIGTERM: by _NET_WM_PID when the window names its
// process (so that a wrapper such as /usr/bin/time -v survives to write its report), else
// the started process itself.
//
// Windows that are not measured may fail: one can be gone before its DAMAGE object is made,
// an InputOnly window cannot have one (BadMatch). Such X errors are ignored. The program
// runs in a process group of its own, which is ended on every way out: after the figure,
// at the time limit, when the X server goes away and when first_paint itself is stopped.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include "XClientParts.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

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

// The pixels of a window that drawing has reached so far.
struct Coverage {
  int width = 0, height = 0;
  std::vector<unsigned char> hit;
  long covered = 0;
  bool mapped = false;

  void resize(int w, int h) {
    width = w;
    height = h;
    hit.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    covered = 0;
  }
  void add(int x, int y, int w, int h) {
    for (int yy = std::max(0, y); yy < std::min(height, y + h); ++yy)
      for (int xx = std::max(0, x); xx < std::min(width, x + w); ++xx) {
        unsigned char& c =
            hit[static_cast<std::size_t>(yy) * static_cast<std::size_t>(width) + static_cast<std::size_t>(xx)];
        if (c == 0) {
          c = 1;
          ++covered;
        }
      }
  }
  bool full() const { return width > 0 && covered == static_cast<long>(width) * height; }
};

pid_t windowPid(Display* dpy, Window w) {
  const Atom netPid = XInternAtom(dpy, "_NET_WM_PID", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  pid_t pid = 0;
  if (XGetWindowProperty(dpy, w, netPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
      data != nullptr && count == 1 && format == 32)
    pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
  if (data != nullptr) XFree(data);
  return pid;
}

int usage() {
  std::fprintf(stderr, "usage: first_paint --title TITLE [--timeout SECONDS] -- PROGRAM [ARGS...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string title;
  double timeoutMs = 30000;
  int i = 1;
  for (; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) {
      ++i;
      break;
    }
    if (std::strcmp(argv[i], "--title") == 0 && i + 1 < argc) {
      title = argv[++i];
    } else if (std::strcmp(argv[i], "--timeout") == 0 && i + 1 < argc) {
      timeoutMs = std::atof(argv[++i]) * 1000;
    } else {
      return usage();
    }
  }
  if (title.empty() || i >= argc) return usage();

  Display* dpy = XOpenDisplay(nullptr);
  if (dpy == nullptr) {
    std::fprintf(stderr, "first_paint: cannot open display\n");
    return 1;
  }
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
    std::fprintf(stderr, "first_paint: the X server has no DAMAGE extension\n");
    return 1;
  }
  XSetErrorHandler(ignoreError);
  XSetIOErrorHandler(lostServer);
  const Window root = DefaultRootWindow(dpy);
  XSelectInput(dpy, root, SubstructureNotifyMask);
  XSync(dpy, False);

  const double start = nowMs();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("first_paint: fork");
    return 1;
  }
  if (child == 0) {
    setpgid(0, 0);
    close(ConnectionNumber(dpy));
    execvp(argv[i], argv + i);
    std::perror("first_paint: exec");
    _exit(127);
  }
  setpgid(child, child);  // as the child does, whichever runs first
  group = child;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, stopped);

  xclient::toolName = "first_paint";
  debug = std::getenv("FIRST_PAINT_DEBUG") != nullptr;
  std::map<Window, Coverage> windows;
  std::map<Damage, Window> damages;
  Window painted = 0;
  double paintedAt = 0;
  const int fd = ConnectionNumber(dpy);
  while (painted == 0) {
    if (XPending(dpy) == 0) {
      const double left = start + timeoutMs - nowMs();
      int status = 0;
      if (left <= 0 || waitpid(child, &status, WNOHANG) == child) break;
      pollfd p{fd, POLLIN, 0};
      poll(&p, 1, static_cast<int>(std::min(left, 100.0)) + 1);
      continue;
    }
    XEvent e;
    XNextEvent(dpy, &e);
    if (e.type == CreateNotify) {
      Coverage& c = windows[e.xcreatewindow.window];
      c.resize(e.xcreatewindow.width, e.xcreatewindow.height);
      damages[XDamageCreate(dpy, e.xcreatewindow.window, XDamageReportRawRectangles)] = e.xcreatewindow.window;
    } else if (e.type == ConfigureNotify && windows.count(e.xconfigure.window) != 0) {
      Coverage& c = windows[e.xconfigure.window];
      if (c.width != e.xconfigure.width || c.height != e.xconfigure.height)
        c.resize(e.xconfigure.width, e.xconfigure.height);
    } else if (e.type == MapNotify && windows.count(e.xmap.window) != 0) {
      windows[e.xmap.window].mapped = true;
      if (debug) std::fprintf(stderr, "%9.2f ms map 0x%lx\n", nowMs() - start, e.xmap.window);
    } else if (e.type == UnmapNotify && windows.count(e.xunmap.window) != 0) {
      windows[e.xunmap.window].mapped = false;
    } else if (e.type == DestroyNotify) {
      windows.erase(e.xdestroywindow.window);
    } else if (e.type == damageEvent + XDamageNotify) {
      const auto* d = reinterpret_cast<XDamageNotifyEvent*>(&e);
      auto w = damages.find(d->damage);
      if (w == damages.end() || windows.count(w->second) == 0) continue;
      Coverage& c = windows[w->second];
      if (debug)
        std::fprintf(stderr, "%9.2f ms damage 0x%lx mapped %d: %d,%d %dx%d\n", nowMs() - start, w->second,
                     c.mapped ? 1 : 0, d->area.x, d->area.y, d->area.width, d->area.height);
      c.add(d->area.x, d->area.y, d->area.width, d->area.height);
      if (c.mapped && c.full() && windowTitle(dpy, w->second) == title) {
        painted = w->second;
        paintedAt = nowMs();
      }
    }
  }

  int status = 0;
  if (painted == 0) {
    std::fprintf(stderr, "first_paint: no painted window titled \"%s\"\n", title.c_str());
    endGroup();
    waitpid(child, &status, 0);
    return 1;
  }
  std::printf("first_paint_ms %.2f\n", paintedAt - start);
  std::fflush(stdout);
  const pid_t owner = windowPid(dpy, painted);
  kill(owner > 0 ? owner : child, SIGTERM);
  // The wrapper writes its report once the program has gone; give it a few seconds.
  for (int n = 0; n < 200 && waitpid(child, &status, WNOHANG) == 0; ++n) usleep(25000);
  endGroup();
  waitpid(child, &status, 0);
  XCloseDisplay(dpy);
  return 0;
}
