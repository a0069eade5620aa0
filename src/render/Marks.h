// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "surface/Color.h"

#include <QImage>
#include <QLineF>
#include <QRect>
#include <QRectF>
#include <QStaticText>
#include <QString>

#include <memory>
#include <variant>
#include <vector>

class QPainter;

namespace tabulark {

// The marks a picture is made of, each with everything it needs to be painted again: a
// picture keeps its marks rather than its pixels, and paints them wherever it is shown (its
// window, or an image once one is asked for). Coordinates are in pixels of the drawing unless
// a mark says otherwise; the painter maps them to pixels of the screen.

// Pixels filled in one colour, given in pixels of the screen: clearing, one-pixel lines and
// outlines.
struct PixelFill {
  QRect pixels;
  Color color;
  bool operator==(const PixelFill&) const = default;
};

// A box's inside in a solid colour, or a one-pixel dot.
struct AreaFill {
  QRect area;
  Color color;
  bool operator==(const AreaFill&) const = default;
};

// A box's inside in the diagonal cross-hatch, which repeats from the picture's origin.
struct HatchFill {
  QRectF area;
  Color color;
  bool operator==(const HatchFill&) const = default;
};

// A slanting or wide line. `centred`: the one-pixel line on finer pixels, through the middles
// of the pixels of the drawing.
struct LineMark {
  QLineF line;
  Color color;
  int width;
  bool centred;
  bool operator==(const LineMark&) const = default;
};

// A box's outline drawn with a wide pen.
struct WideOutline {
  QRect box;
  Color color;
  int width;
  bool operator==(const WideOutline&) const = default;
};

// A wide dot.
struct RoundDot {
  QRectF area;
  Color color;
  bool operator==(const RoundDot&) const = default;
};

// A laid-out text: one run, or, when its half-width characters are condensed to fit its room,
// runs of half-width and other characters, each at its offset from the left edge. Each run is
// a static text prepared once, so that its glyphs are laid out only once.
struct TextRun {
  float offset;
  int stretch;
  QStaticText text;
};

struct TextMark {
  QPoint at;  // the text's top-left corner
  Color color;
  QString text;
  float size;
  bool bold;
  float width;  // its room
  std::shared_ptr<const std::vector<TextRun>> runs;
  bool operator==(const TextMark& o) const {
    return at == o.at && color == o.color && text == o.text && size == o.size && bold == o.bold && width == o.width;
  }
};

// A part of another picture copied in: `source` in pixels of that picture's image.
struct PictureCopy {
  QRectF target;
  QImage image;
  QRectF source;
  bool operator==(const PictureCopy& o) const {
    return target == o.target && source == o.source && image.cacheKey() == o.image.cacheKey();
  }
};

// A whole drawing kept as the pixels of the screen, put at the picture's origin: what a
// picture of very many marks keeps in their place.
struct KeptPixels {
  QImage image;
  bool operator==(const KeptPixels& o) const { return image.cacheKey() == o.image.cacheKey(); }
};

using Mark =
    std::variant<PixelFill, AreaFill, HatchFill, LineMark, WideOutline, RoundDot, TextMark, PictureCopy, KeptPixels>;
using Marks = std::vector<Mark>;

// Paints marks, one after another, onto a painter that maps pixels of the drawing to pixels of
// the screen by the ratio and a shift by whole pixels of the screen (a painter on the picture's
// image, or on its window).
class MarkPainter {
 public:
  MarkPainter(QPainter& painter, double ratio);
  void paint(const Mark& mark);

 private:
  void usePen(Color c, int width);
  void useFont(float size, bool bold, int stretch);

  QPainter& painter_;
  double ratio_;
  QImage hatchTile_;  // the tile of the last hatch painted, in hatchColor_
  Color hatchColor_ = 0;
  // What the painter is set to, so that unchanged settings are not set again.
  Color penColor_ = 0;
  int penWidth_ = -1;
  float fontSize_ = -1;
  bool fontBold_ = false;
  int fontStretch_ = 100;
};

// The pixels of the screen a mark may touch, in an image of `deviceSize` pixels at `ratio`.
QRect markPixels(const Mark& mark, double ratio, QSize deviceSize);

// The pixels of the screen where `after` may differ from `before`, two drawings of the same
// picture: every mark they do not share, past what both start and end with.
QRect differingPixels(const Marks& before, const Marks& after, double ratio, QSize deviceSize);

}  // namespace tabulark
