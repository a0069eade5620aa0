// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "surface/Color.h"
#include "ui/parts/WindowColors.h"

class QAbstractScrollArea;
class QCheckBox;
class QPushButton;
class QSize;
class QWidget;

namespace tabulark {

struct ButtonModel;
struct CheckBoxModel;

// The look the cumulative-table and box-plot windows share.
constexpr Color kTableWindowBack = colors::lightYellow;  // the pictures' back
constexpr Color kTableWindowButton = kLightOrange;       // as the hint window's button

// Puts a window at the right edge of the screen it is on, at the top or at the bottom, over
// the main window's graph rather than its buttons. A window not yet shown is placed again
// once the window manager has framed it, so that its frame, too, stands inside the screen.
void placeAtTheRight(QWidget* window, bool bottom);

// Sizes a table window so that its table takes `wanted` (its whole size is `full`), as far as
// the available area of the screen the window is on allows; a table cut short scrolls. Then
// moves the window into that area. The window grows and shrinks with every change of its table.
void fitToTable(QWidget* window, QAbstractScrollArea* table, QSize full, QSize wanted);

// A button with its model's caption, in the windows' face; a click on it is the model's click.
QPushButton* addModelButton(QWidget* parent, const char* name, ButtonModel& model);

// A check box in the windows' face that hands every change of its tick to the model (toggled,
// not clicked: a screen reader's Toggle action emits only toggled); showModelCheck shows the
// model's caption, tick and state on it.
QCheckBox* addModelCheck(QWidget* parent, const char* name, CheckBoxModel& model);
void showModelCheck(QCheckBox* box, const CheckBoxModel& model);

}  // namespace tabulark
