// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "surface/Surface.h"

namespace tabulark {

Surface::Surface(int width, int height) : width_(width), height_(height) {}

void Surface::cls() {
  doCls();
  currentX_ = 0;
  currentY_ = 0;
}

void Surface::line(float x1, float y1, float dx, float dy, Color c) {
  const float x2 = x1 + dx;
  const float y2 = y1 + dy;
  // The same rounded end goes to the mark and to the current point, so a following lineTo() starts
  // exactly where this line ended.
  doLine(x1, y1, x2, y2, c);
  currentX_ = x2;
  currentY_ = y2;
}

void Surface::box(float x1, float y1, float dx, float dy) {
  const float x2 = x1 + dx;
  const float y2 = y1 + dy;
  doBox(x1, y1, x2, y2);
  currentX_ = x2;
  currentY_ = y2;
}

void Surface::filledBox(float x1, float y1, float dx, float dy, Color c) {
  const Color fore = foreColor_;
  const FillStyle style = fillStyle_;
  const Color fill = fillColor_;
  // doBox() takes no colours and reads them from the properties, so they are changed for the one
  // call and put back after it.
  foreColor_ = c;
  fillStyle_ = FillStyle::Solid;
  fillColor_ = c;
  box(x1, y1, dx, dy);
  foreColor_ = fore;
  fillStyle_ = style;
  fillColor_ = fill;
}

void Surface::lineTo(float x2, float y2) {
  // Draws before moving the current point, which is still the start of the line here.
  doLine(currentX_, currentY_, x2, y2, foreColor_);
  currentX_ = x2;
  currentY_ = y2;
}

void Surface::pset(float x, float y) {
  doPSet(x, y);
  currentX_ = x;
  currentY_ = y;
}

// The current point does not move: a second print() starts at the same place unless the caller
// sets it.
void Surface::print(const QString& text) { doPrint(currentX_, currentY_, text, kAnyWidth); }

void Surface::printWithin(const QString& text, float width) { doPrint(currentX_, currentY_, text, width); }

void Surface::printAt(float x, float y, const QString& text, float width) {
  currentX_ = x;
  currentY_ = y;
  printWithin(text, width);
}

}  // namespace tabulark
