// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "surface/Color.h"

namespace tabulark {

// The backs of the windows of each data set: pale orange for data set 1, pale cyan for 2.
constexpr Color kPaleOrange = 0x00C0E0FF;
constexpr Color kPaleCyan = 0x00FFFFC0;
// The back of the representative values in their window and on the print sheet: light yellow.
constexpr Color kValueBack = colors::lightYellow;
// Light orange: the faces of the main window's first load and representative-value buttons,
// the hint window's button and the buttons of the table windows.
constexpr Color kLightOrange = 0x0080C0FF;
// The faces of the main window's edit buttons, which the data editor's buttons take too.
constexpr Color kEditButton1Face = 0x000080FF;
constexpr Color kEditButton2Face = 0x00C0C000;

}  // namespace tabulark
