// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The hint window's picture: a shot of the program's own main window over the sample files
// (HintShot.h), put beside the two files as an editor shows them, with captions.

#include "ui/hint/HintShot.h"

#include <QImage>
#include <QRect>

namespace tabulark {

constexpr int kHintImageWidth = 659, kHintImageHeight = 481;

// Where the parts of the picture stand.
struct HintLayout {
  QRect mainWindow;  // frame of the main window, title bar included
  QRect mainClient;  // where its scaled client area is drawn
  QRect editor[2];   // frames of the editor windows with "1.txt" and "2.txt"
};
HintLayout hintLayout();

// Puts the picture together around a shot of the main window (any size; it is scaled).
// At a `ratio` above 1 the picture has that many pixels to each of its own, for a scaled
// screen; its layout stays the same.
QImage composeHintImage(const HintShot& shot, double ratio = 1.0);

// The hint window's picture (the main window's HintPicture): composeHintImage around
// hintMainWindowShot, 659 × 481 pixels; with `ratio` image pixels to each on a scaled screen.
// Made once for each ratio.
QImage hintImage(double ratio = 1.0);

}  // namespace tabulark
