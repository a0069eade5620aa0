// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/GraphScales.h"

#include <cmath>

namespace tabulark::graph {

double slotWidth(double classCount) { return std::floor(kAxisLength / (classCount + 2)); }

double frequencyStep(int lineCount) {
  // A ticked data set is always loaded and holds its header line; without one there is no
  // scale to lay out, and the step stays 0 rather than infinite.
  if (lineCount < 1) return 0;
  return std::floor(kAxisHeight / (lineCount / 2.0));
}

double relativeStep() { return std::floor(kAxisHeight / 60); }

double slotLeft(int s, double xStep) { return kOriginX + s * xStep; }

double slotMiddle(int s, double xStep) { return kOriginX + xStep / 2 + s * xStep; }

double heightY(double v, double yStep) { return kAxisY - yStep * v; }

bool classLineLabelled(int i, double xStep) {
  if (xStep <= 30) return (i - 1) % 4 == 0;
  if (xStep <= 50) return i % 2 == 1;
  return true;
}

bool frequencyLineLabelled(int i, double yStep) {
  if (yStep <= 10) return i % 5 == 0;
  if (yStep <= 15) return i % 2 == 0;
  return true;
}

}  // namespace tabulark::graph
