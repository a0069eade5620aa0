// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <functional>

namespace tabulark {

struct Program;
class ProgramWindow;

// What makes the hint window's picture, with `ratio` image pixels to each of the window's on a
// scaled screen. The picture is a shot of the main window (ui/hint/), so whoever makes the
// main window hands it this.
using HintPicture = std::function<QImage(double ratio)>;

// The hint window: how to write a data file, with the picture `picture` makes (none when empty).
ProgramWindow* createHintWindow(Program& program, const HintPicture& picture);

}  // namespace tabulark
