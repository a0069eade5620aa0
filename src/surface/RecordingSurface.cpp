// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "surface/RecordingSurface.h"

namespace tabulark {

// Takes a snapshot of the surface's properties by value, so changing a property later leaves the
// calls already recorded as they were. Coordinates, text and source keep their DrawCall defaults
// until the caller sets them.
DrawCall RecordingSurface::withState(DrawCall::Kind kind) const {
  DrawCall c;
  c.kind = kind;
  c.color = foreColor();
  c.drawWidth = drawWidth();
  c.fontSize = fontSize();
  c.fontBold = fontBold();
  c.fillStyle = fillStyle();
  c.fillColor = fillColor();
  return c;
}

// Goes through the whole list and starts over at each Cls: Line, Cls, Box, Print gives Box, Print.
// Without a Cls, all calls come back.
std::vector<DrawCall> RecordingSurface::callsSinceCls() const {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls_) {
    if (c.kind == DrawCall::Kind::Cls)
      out.clear();
    else
      out.push_back(c);
  }
  return out;
}

// Looks only at what callsSinceCls() leaves, so asking for Kind::Cls gives an empty list.
std::vector<DrawCall> RecordingSurface::callsOfKind(DrawCall::Kind kind) const {
  std::vector<DrawCall> out;
  for (const DrawCall& c : callsSinceCls())
    if (c.kind == kind) out.push_back(c);
  return out;
}

float RecordingSurface::textWidth(const QString& text) const {
  const float em = fontSize() * 4 / 3;
  float width = 0;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    // At 9 points an em is 12, so "A1度" measures 6 + 6 + 12 = 24. The loop goes by UTF-16 units: a
    // character stored as a surrogate pair counts as two ems.
    width += u < 0x0100 || (u >= 0xFF61 && u <= 0xFF9F) ? em / 2 : em;
  }
  return width;
}

void RecordingSurface::doCls() { calls_.push_back(withState(DrawCall::Kind::Cls)); }

void RecordingSurface::doLine(float x1, float y1, float x2, float y2, Color c) {
  DrawCall call = withState(DrawCall::Kind::Line);
  call.x1 = x1;
  call.y1 = y1;
  call.x2 = x2;
  call.y2 = y2;
  // Replaces the ForeColor that withState() put in, since line() can be given another colour.
  call.color = c;
  calls_.push_back(call);
}

void RecordingSurface::doBox(float x1, float y1, float x2, float y2) {
  DrawCall call = withState(DrawCall::Kind::Box);
  call.x1 = x1;
  call.y1 = y1;
  call.x2 = x2;
  call.y2 = y2;
  calls_.push_back(call);
}

void RecordingSurface::doPSet(float x, float y) {
  DrawCall call = withState(DrawCall::Kind::PSet);
  call.x1 = x;
  call.y1 = y;
  calls_.push_back(call);
}

void RecordingSurface::doPrint(float x, float y, const QString& text, float width) {
  DrawCall call = withState(DrawCall::Kind::Print);
  call.x1 = x;
  call.y1 = y;
  call.text = text;
  call.width = width;
  calls_.push_back(call);
}

void RecordingSurface::paintPicture(const Surface& source, float x1, float y1, float w1, float h1, float x2, float y2,
                                    float w2, float h2) {
  DrawCall call = withState(DrawCall::Kind::PaintPicture);
  call.x1 = x1;
  call.y1 = y1;
  // The target is stored as two corners, so x1 = 10 with w1 = 50 gives x2 = 60; the source part
  // keeps its width and height.
  call.x2 = x1 + w1;
  call.y2 = y1 + h1;
  // Only the address is kept, so the source must still exist when a reader follows it.
  call.source = &source;
  call.sx = x2;
  call.sy = y2;
  call.sw = w2;
  call.sh = h2;
  calls_.push_back(call);
}

void RecordingSurface::keepDrawingAsPicture() { calls_.push_back(withState(DrawCall::Kind::KeepPicture)); }

}  // namespace tabulark
