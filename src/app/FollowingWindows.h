#pragma once

// The windows that follow Form1 (the cumulative frequency table and the box plots) and the
// context menus of Form1's pictures that open them, copy the pictures and save them.

namespace tabulark {

struct Program;

// Captions, menus and buttons, and the handlers that keep the windows in step: after every
// table (Command4, Command5), every load (Command1, Command3) and every change of Check1.
// Runs at start-up, once Form1's own handlers are wired.
void setUpFollowingWindows(Program& program);

// The menus' enabled states: the cumulative table needs a table with classes, the box plots a
// data set loaded and ticked.
void updatePictureMenus(Program& program);

}  // namespace tabulark
