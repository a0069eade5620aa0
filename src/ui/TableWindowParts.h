#pragma once

#include "surface/Color.h"

class QPushButton;
class QWidget;

namespace tabulark {

struct ButtonModel;

// The look the cumulative-table and box-plot windows share.
constexpr Color kTableWindowBack = 0x0080FFFF;  // the pictures' light yellow
constexpr Color kTableWindowButton = 0x0080C0FF;  // light orange, as the hint window's button

// Puts a window at the right edge of the screen, at the top or at the bottom, over Form1's
// graph rather than its buttons.
void placeAtTheRight(QWidget* window, bool bottom);

// A button with its model's caption, in the windows' face; the caller connects its click.
QPushButton* addModelButton(QWidget* parent, const char* name, const ButtonModel& model);

}  // namespace tabulark
