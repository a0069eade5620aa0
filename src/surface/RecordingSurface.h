// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "surface/Surface.h"

#include <QString>

#include <vector>

namespace tabulark {

// One call made on a surface, with the properties in force when it was made.
struct DrawCall {
  enum class Kind { Cls, Line, Box, PSet, Print, PaintPicture, KeepPicture };
  Kind kind = Kind::Cls;
  float x1 = 0, y1 = 0;  // Line, Box: first point; PSet, Print: the point
  float x2 = 0, y2 = 0;  // Line, Box: second point (absolute)
  Color color = 0;       // Line: its colour; Box, PSet, Print: ForeColor
  int drawWidth = 1;
  float fontSize = 0;                            // Print
  bool fontBold = false;                         // Print
  FillStyle fillStyle = FillStyle::Transparent;  // Box
  Color fillColor = 0;                           // Box
  QString text;                                  // Print
  float width = kAnyWidth;                       // Print: the room given by printWithin
  const Surface* source = nullptr;               // PaintPicture: (x1, y1)-(x2, y2) from
  float sx = 0, sy = 0, sw = 0, sh = 0;          // this part of the source
};

// Records every call instead of drawing, for tests.
class RecordingSurface : public Surface {
 public:
  using Surface::Surface;

  const std::vector<DrawCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

  // The calls since the last Cls (what the picture shows now), the Cls itself excluded.
  std::vector<DrawCall> callsSinceCls() const;
  std::vector<DrawCall> callsOfKind(DrawCall::Kind kind) const;
  std::vector<DrawCall> prints() const { return callsOfKind(DrawCall::Kind::Print); }

  // A fixed rule instead of a font, so that recorded layouts are exact: an em is FontSize × 4 / 3
  // pixels (points at 96 dots per inch); a half-width character (below U+0100, or a half-width
  // katakana U+FF61 to U+FF9F) takes half an em, every other character a whole em.
  float textWidth(const QString& text) const override;

  void paintPicture(const Surface& source, float x1, float y1, float w1, float h1, float x2, float y2, float w2,
                    float h2) override;
  void keepDrawingAsPicture() override;

 protected:
  void doCls() override;
  void doLine(float x1, float y1, float x2, float y2, Color c) override;
  void doBox(float x1, float y1, float x2, float y2) override;
  void doPSet(float x, float y) override;
  void doPrint(float x, float y, const QString& text, float width) override;

 private:
  DrawCall withState(DrawCall::Kind kind) const;
  std::vector<DrawCall> calls_;
};

}  // namespace tabulark
