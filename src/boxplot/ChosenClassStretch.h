// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace tabulark {

class Surface;
struct Program;

// The values of the chosen class, [lower, upper), where the table on show has the class.
struct ClassStretch {
  bool shown = false;
  double lower = 0;
  double upper = 0;
};

// The stretch of the class chosen in any view; not shown while none is chosen.
ClassStretch chosenClassStretch(const Program& program);
// Which of the values lie in the stretch, as the table counts them into its classes.
std::vector<bool> valuesInStretch(const ClassStretch& stretch, const std::vector<double>& values);

// On the box-plot picture: the stretch from x = left to x = right lit from the top of the
// scale's grid down to its line, behind the grid and the plots.
void drawChosenClassStretch(Surface& surface, double left, double right);

}  // namespace tabulark
