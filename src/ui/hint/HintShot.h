// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window in the hint picture is the program itself: a private program loads two
// sample data files, makes the table and the frequency polygon, and its main window is
// photographed.

#include <QImage>
#include <QString>
#include <QStringList>

namespace tabulark {

struct Program;

// The lines of the sample data file "k.txt" (k = 1 or 2) that the picture shows.
QStringList hintDataLines(int k);

// What the user does before looking at the finished main window: load both data files,
// make the table and draw the frequency polygon, all through the control models.
void finishHintProgram(Program& program);

// The main window of a private program over the sample files, finished as above, as it would stand
// on the screen: its client area (1000 × 700) and its title.
struct HintShot {
  QImage image;
  QString title;
};
// `ratio`: pixels of the image to a pixel of the window, as on a scaled screen.
HintShot hintMainWindowShot(double ratio = 1.0);

}  // namespace tabulark
