#pragma once

// The windows that follow the main window (the cumulative frequency table and the box plots)
// and the context menus of its pictures that open them, copy the pictures and save them.

namespace tabulark {

struct Program;

// The captions of the menus and the windows' buttons, the box plots' picture, and the windows
// as they follow the start-up state (the box plots are drawn once their window opens). Their clicks are set with every
// other click (wireClicks).
void setUpFollowingWindows(Program& program);

// The menus' enabled states: the cumulative table needs a table with classes, the box plots a
// data set loaded and ticked.
void updatePictureMenus(Program& program);

}  // namespace tabulark
