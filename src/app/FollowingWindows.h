// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows that follow the main window (the cumulative frequency table and the box plots)
// and the context menus of its pictures that open them, copy the pictures and save them.

namespace tabulark {

struct Program;

// The captions of the menus and the windows' buttons, the box plots' picture, and the windows
// as they follow the start-up state (the box plots are drawn once their window opens). Their clicks are set with every
// other click (wireClicks).
void setUpFollowingWindows(Program& program);

// The graph menu's items that switch between the usual look and the high-contrast one, and
// that open the dot plots.
constexpr int kLookItem = 4;
constexpr int kDotPlotItem = 5;

// The menus' enabled states (the cumulative table needs a table with classes, the box plots a
// data set loaded and ticked) and the caption of the look's item, which names the other look.
void updatePictureMenus(Program& program);

// After the cumulative polygon is drawn: the quartiles the box plot works out from the values
// of each data set it shows, written under the estimates read off it.
void handQuartilesToPolygon(Program& program);

// Switches between the looks and keeps the choice for the next start (the look is read from
// the user's settings at start-up). The pictures are drawn again by the steps after it.
void switchLook(Program& program);

}  // namespace tabulark
