// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "surface/Color.h"

#include <QString>

#include <limits>

namespace tabulark {

enum class FillStyle { Solid = 0, Transparent = 1, DiagonalCross = 7 };

// The room of a text that no line limits.
inline constexpr float kAnyWidth = std::numeric_limits<float>::infinity();

// A coordinate worked out in double precision, handed to a surface in single precision.
constexpr float px(double v) { return static_cast<float>(v); }

// A picture box that keeps its drawing: pixel units, origin at the top-left corner, y
// downwards, single-precision coordinates passed on as they are. This class keeps the
// properties and the current point; a derived class puts the marks somewhere (an image,
// a list of recorded calls).
class Surface {
 public:
  Surface(int width, int height);
  virtual ~Surface() = default;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }

  // Paints the whole surface in BackColor; the current point goes to (0, 0).
  void cls();
  // Line (x1, y1)-Step(dx, dy), c: DrawWidth wide, in colour c.
  void line(float x1, float y1, float dx, float dy, Color c);
  // Line (x1, y1)-Step(dx, dy), , B: outlined in ForeColor, inside in the FillStyle pattern.
  void box(float x1, float y1, float dx, float dy);
  // Line (x1, y1)-Step(dx, dy), c, BF: outline and inside in colour c; ForeColor, FillStyle
  // and FillColor stay as they were.
  void filledBox(float x1, float y1, float dx, float dy, Color c);
  // Line -(x2, y2): from the current point, in ForeColor.
  void lineTo(float x2, float y2);
  // PSet (x, y): one dot, DrawWidth wide, in ForeColor.
  void pset(float x, float y);
  // Print: the text's top-left corner at the current point, in FontSize and ForeColor.
  void print(const QString& text);
  // Print, with the text ending within `width` pixels of the current point, short of a line
  // that it must stay clear of: a text that would run further has its half-width characters
  // (digits, signs, Latin letters) drawn condensed as far as it takes; every other character
  // keeps its width. A text that fits is drawn as print draws it.
  void printWithin(const QString& text, float width);
  // CurrentX = x, CurrentY = y, then printWithin (print, without a room).
  void printAt(float x, float y, const QString& text, float width = kAnyWidth);

  // The width in pixels that print would give the text in the current FontSize and weight:
  // how far the next text could start after it.
  virtual float textWidth(const QString& text) const = 0;

  // PaintPicture: the part (x2, y2, w2, h2) of the source into (x1, y1, w1, h1).
  virtual void paintPicture(const Surface& source, float x1, float y1, float w1, float h1, float x2, float y2, float w2,
                            float h2) = 0;
  // Picture = Image: the current drawing becomes the persistent background.
  virtual void keepDrawingAsPicture() = 0;

  float currentX() const { return currentX_; }
  float currentY() const { return currentY_; }
  void setCurrentX(float x) { currentX_ = x; }
  void setCurrentY(float y) { currentY_ = y; }
  float fontSize() const { return fontSize_; }
  void setFontSize(float points) { fontSize_ = points; }
  Color foreColor() const { return foreColor_; }
  void setForeColor(Color c) { foreColor_ = c; }
  int drawWidth() const { return drawWidth_; }
  void setDrawWidth(int w) { drawWidth_ = w; }
  Color backColor() const { return backColor_; }
  void setBackColor(Color c) { backColor_ = c; }
  FillStyle fillStyle() const { return fillStyle_; }
  void setFillStyle(FillStyle s) { fillStyle_ = s; }
  Color fillColor() const { return fillColor_; }
  void setFillColor(Color c) { fillColor_ = c; }
  bool fontBold() const { return fontBold_; }
  void setFontBold(bool b) { fontBold_ = b; }

 protected:
  virtual void doCls() = 0;
  virtual void doLine(float x1, float y1, float x2, float y2, Color c) = 0;
  virtual void doBox(float x1, float y1, float x2, float y2) = 0;
  virtual void doPSet(float x, float y) = 0;
  // `width`: the room of printWithin, kAnyWidth for print.
  virtual void doPrint(float x, float y, const QString& text, float width) = 0;

 private:
  int width_;
  int height_;
  float currentX_ = 0;
  float currentY_ = 0;
  float fontSize_ = 9;
  Color foreColor_ = colors::black;
  int drawWidth_ = 1;
  Color backColor_ = colors::white;
  FillStyle fillStyle_ = FillStyle::Transparent;
  Color fillColor_ = colors::black;
  bool fontBold_ = false;
};

}  // namespace tabulark
