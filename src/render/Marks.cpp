// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Marks.h"

#include "render/Fonts.h"
#include "render/QtColor.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace tabulark {

namespace {

// At ratio 1 a pen of width 1 is the cosmetic one pixel. On finer pixels it is one pixel of
// the drawing wide and goes through the middles of its pixels (LineMark::centred), where the
// cosmetic pen lights them; a wider pen is centred on the given points at either ratio.
QPen penFor(Color c, int width, bool scaled) {
  QPen pen(toQColor(c));
  if (scaled) {
    pen.setWidth(std::max(1, width));
    pen.setCapStyle(width <= 1 ? Qt::SquareCap : Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  } else if (width <= 1) {
    pen.setWidth(0);  // cosmetic: exactly one pixel, both end points drawn
    pen.setCapStyle(Qt::SquareCap);
  } else {
    pen.setWidth(width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  return pen;
}

// One visitor of lambdas, one per kind of mark.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The hatch repeats every so many pixels of the drawing, across and down.
constexpr int kHatchPeriod = 8;

// Qt's cross-hatch pattern over one period, its lines as far apart as at ratio 1 in pixels of
// the drawing, transparent between them, in pixels of the screen.
QImage hatchTile(Color c, double ratio) {
  const int side = std::max(1, static_cast<int>(std::lround(kHatchPeriod * ratio)));
  QImage tile(side, side, QImage::Format_ARGB32_Premultiplied);
  tile.setDevicePixelRatio(ratio);
  tile.fill(Qt::transparent);
  {
    QPainter h(&tile);
    if (ratio != 1.0) h.setRenderHint(QPainter::NonCosmeticBrushPatterns);
    h.fillRect(tile.rect(), QBrush(toQColor(c), Qt::DiagCrossPattern));
  }
  tile.setDevicePixelRatio(1);
  return tile;
}

// Pixels of the screen that cover an area given in pixels of the drawing.
QRect coveringPixels(const QRectF& area, double ratio) {
  const auto down = [ratio](double v) { return static_cast<int>(std::floor(v * ratio)); };
  const auto up = [ratio](double v) { return static_cast<int>(std::ceil(v * ratio)); };
  return QRect(QPoint(down(area.left()), down(area.top())), QPoint(up(area.right()) - 1, up(area.bottom()) - 1));
}

}  // namespace

MarkPainter::MarkPainter(QPainter& painter, double ratio) : painter_(painter), ratio_(ratio) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
}

void MarkPainter::usePen(Color c, int width) {
  if (penWidth_ == width && penColor_ == c) return;
  painter_.setPen(penFor(c, width, ratio_ != 1.0));
  penColor_ = c;
  penWidth_ = width;
}

void MarkPainter::useFont(float size, bool bold, int stretch) {
  if (fontSize_ == size && fontBold_ == bold && fontStretch_ == stretch) return;
  painter_.setFont(gothicFont(size, bold, stretch));
  fontSize_ = size;
  fontBold_ = bold;
  fontStretch_ = stretch;
}

void MarkPainter::paint(const Mark& mark) {
  QPainter& p = painter_;
  std::visit(Overloaded{
                 [&](const PixelFill& m) {
                   // Pixels of the screen: the area in pixels of the drawing that the painter
                   // maps onto exactly them (it rounds a filled area's edges to the nearest pixel).
                   p.fillRect(QRectF(m.pixels.x() / ratio_, m.pixels.y() / ratio_, m.pixels.width() / ratio_,
                                     m.pixels.height() / ratio_),
                              toQColor(m.color));
                 },
                 [&](const AreaFill& m) { p.fillRect(m.area, toQColor(m.color)); },
                 [&](const HatchFill& m) {
                   if (hatchTile_.isNull() || hatchColor_ != m.color) {
                     hatchTile_ = hatchTile(m.color, ratio_);
                     hatchColor_ = m.color;
                   }
                   // The tile is laid pixel for pixel of the screen from the picture's origin, so
                   // that every box's hatch lines up with the others.
                   QBrush brush(hatchTile_);
                   brush.setTransform(QTransform::fromScale(1 / ratio_, 1 / ratio_));
                   p.fillRect(m.area, brush);
                 },
                 [&](const LineMark& m) {
                   usePen(m.color, m.width);
                   if (m.centred)
                     p.drawLine(m.line);
                   else
                     p.drawLine(m.line.p1().toPoint(), m.line.p2().toPoint());
                 },
                 [&](const WideOutline& m) {
                   usePen(m.color, m.width);
                   p.setBrush(Qt::NoBrush);
                   p.drawRect(m.box);
                 },
                 [&](const RoundDot& m) {
                   p.setPen(Qt::NoPen);
                   penWidth_ = -1;
                   p.setBrush(toQColor(m.color));
                   p.drawEllipse(m.area);
                   p.setBrush(Qt::NoBrush);
                 },
                 [&](const TextMark& m) {
                   usePen(m.color, 1);
                   for (const TextRun& run : *m.runs) {
                     useFont(m.size, m.bold, run.stretch);
                     p.drawStaticText(QPointF(m.at.x() + static_cast<double>(run.offset), m.at.y()), run.text);
                   }
                 },
                 [&](const PictureCopy& m) { p.drawImage(m.target, m.image, m.source); },
                 [&](const KeptPixels& m) { p.drawImage(QPointF(0, 0), m.image); },
             },
             mark);
}

QRect markPixels(const Mark& mark, double ratio, QSize deviceSize) {
  const QRect pixels =
      std::visit(Overloaded{
                     [](const PixelFill& m) { return m.pixels; },
                     [ratio](const AreaFill& m) { return coveringPixels(QRectF(m.area), ratio); },
                     [ratio](const HatchFill& m) { return coveringPixels(m.area, ratio); },
                     [ratio](const LineMark& m) {
                       // As far as the pen reaches past the points, and the pixel a one-pixel pen lights
                       // beside them.
                       const double reach = std::max(1, m.width) / 2.0 + 0.5;
                       return coveringPixels(
                           QRectF(m.line.p1(), m.line.p2()).normalized().adjusted(-reach, -reach, reach, reach), ratio);
                     },
                     [ratio](const WideOutline& m) {
                       const double reach = m.width / 2.0 + 1;
                       return coveringPixels(QRectF(m.box).adjusted(-reach, -reach, reach, reach), ratio);
                     },
                     [ratio](const RoundDot& m) { return coveringPixels(m.area.adjusted(-1, -1, 1, 1), ratio); },
                     [ratio](const TextMark& m) {
                       // A glyph may reach past its text's box: a margin of the text's size all round.
                       QRectF box;
                       for (const TextRun& run : *m.runs)
                         box |= QRectF(QPointF(m.at.x() + static_cast<double>(run.offset), m.at.y()), run.text.size());
                       const double margin = m.size;
                       return coveringPixels(box.adjusted(-margin, -margin, margin, margin), ratio);
                     },
                     [ratio](const PictureCopy& m) { return coveringPixels(m.target.adjusted(-1, -1, 1, 1), ratio); },
                     [deviceSize](const KeptPixels&) { return QRect(QPoint(0, 0), deviceSize); },
                 },
                 mark);
  return pixels.intersected(QRect(QPoint(0, 0), deviceSize));
}

QRect differingPixels(const Marks& before, const Marks& after, double ratio, QSize deviceSize) {
  // A pixel that no mark outside the shared start and end touches is painted by the same
  // marks in the same order in both drawings.
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t start = 0;
  while (start < shorter && before[start] == after[start]) ++start;
  std::size_t end = 0;
  while (end < shorter - start && before[before.size() - 1 - end] == after[after.size() - 1 - end]) ++end;
  QRect pixels;
  for (const Marks* drawing : {&before, &after})
    for (std::size_t i = start; i < drawing->size() - end; ++i) pixels |= markPixels((*drawing)[i], ratio, deviceSize);
  return pixels;
}

}  // namespace tabulark
