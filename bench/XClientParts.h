// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the two X clients of the benchmarks (first_paint, whole_action) share: the clock, a
// window's title, X errors of windows that went away meanwhile, and ending the program they
// started, on every way out.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace xclient {

inline const char* toolName = "";  // for the one message a lost server gives
inline bool debug = false;         // every damage, map and ignored error on stderr
inline pid_t group = 0;            // the started program's process group

inline double nowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline std::string windowTitle(Display* dpy, Window w) {
  const Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(dpy, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success &&
      data != nullptr && type == utf8) {
    title.assign(reinterpret_cast<char*>(data), count);
  }
  if (data != nullptr) XFree(data);
  if (title.empty()) {
    char* name = nullptr;
    if (XFetchName(dpy, w, &name) && name != nullptr) {
      title = name;
      XFree(name);
    }
  }
  return title;
}

inline int ignoreError(Display*, XErrorEvent* e) {
  if (debug)
    std::fprintf(stderr, "ignored X error %d (request %d.%d) on 0x%lx\n", e->error_code, e->request_code, e->minor_code,
                 e->resourceid);
  return 0;
}

// Ends whatever is left of the started program: SIGTERM, then SIGKILL after a moment.
inline void endGroup() {
  if (group <= 0) return;
  kill(-group, SIGTERM);
  for (int i = 0; i < 40 && kill(-group, 0) == 0; ++i) usleep(25000);
  kill(-group, SIGKILL);
}

inline int lostServer(Display*) {
  std::fprintf(stderr, "%s: the connection to the X server is lost\n", toolName);
  endGroup();
  _exit(1);
}

inline void stopped(int) {
  endGroup();
  _exit(1);
}

}  // namespace xclient
