/*
 * Draws the surface calls into a QImage that lasts between them, so a mark stays until something
 * paints over it or cls runs. Each do… method opens its own QPainter on the image, reads the
 * current properties from the base class and turns real coordinates into pixels with toPixel. A
 * second image, empty until keepDrawingAsPicture runs, decides what cls goes back to.
 */
#include "surface/ImageSurface.h"

#include "surface/Fonts.h"

#include "surface/QtColor.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace tabulark {

namespace {


// Wide lines get round caps and joins, so successive lineTo segments meet without notches.
QPen penFor(Color c, int width) {
  QPen pen(toQColor(c));
  if (width <= 1) {
    pen.setWidth(0);  // cosmetic: exactly one pixel, both end points drawn
    pen.setCapStyle(Qt::SquareCap);
  } else {
    pen.setWidth(width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  return pen;
}

}  // namespace

ImageSurface::ImageSurface(int width, int height)
    : Surface(width, height), image_(width, height, QImage::Format_RGB32) {
  // A new QImage holds undefined pixels, so it is filled before the first call.
  image_.fill(toQColor(backColor()));
}

// Rounds halves upwards, also below zero: 2.5 gives 3, -1.5 gives -1. Infinities and huge values
// stop at ±1048576, which keeps the cast to int defined; NaN fails v > 0 and lands on the negative
// end.
int ImageSurface::toPixel(float v) {
  if (!std::isfinite(v)) return v > 0 ? 1 << 20 : -(1 << 20);
  const double clamped = std::clamp(static_cast<double>(v), -1048576.0, 1048576.0);
  return static_cast<int>(std::floor(clamped + 0.5));
}

void ImageSurface::doCls() {
  if (!picture_.isNull())
    image_ = picture_.copy();
  else
    image_.fill(toQColor(backColor()));
}

void ImageSurface::doLine(float x1, float y1, float x2, float y2, Color c) {
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(penFor(c, drawWidth()));
  p.drawLine(QPoint(toPixel(x1), toPixel(y1)), QPoint(toPixel(x2), toPixel(y2)));
}

void ImageSurface::doBox(float x1, float y1, float x2, float y2) {
  const int left = std::min(toPixel(x1), toPixel(x2));
  const int right = std::max(toPixel(x1), toPixel(x2));
  const int top = std::min(toPixel(y1), toPixel(y2));
  const int bottom = std::max(toPixel(y1), toPixel(y2));
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  // Filled only if at least one pixel lies strictly inside the outline: with left 10 and right 20
  // the fill covers 11 to 19.
  if (fillStyle() != FillStyle::Transparent && right - left > 1 && bottom - top > 1) {
    const Qt::BrushStyle style =
        fillStyle() == FillStyle::DiagonalCross ? Qt::DiagCrossPattern : Qt::SolidPattern;
    p.fillRect(QRect(QPoint(left + 1, top + 1), QPoint(right - 1, bottom - 1)),
               QBrush(toQColor(fillColor()), style));
  }
  p.setPen(penFor(foreColor(), drawWidth()));
  p.setBrush(Qt::NoBrush);
  // With a one-pixel pen drawRect reaches one pixel beyond the rectangle's width and height, hence
  // the -1: corners 10 and 20 put the outline on 10 and 20.
  p.drawRect(QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(0, 0, -1, -1));
}

void ImageSurface::doPSet(float x, float y) {
  QPainter p(&image_);
  const int px = toPixel(x);
  const int py = toPixel(y);
  const int w = std::max(1, drawWidth());
  if (w == 1) {
    p.fillRect(QRect(px, py, 1, 1), toQColor(foreColor()));
  } else {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(toQColor(foreColor()));
    // Centred on the middle of the pixel: px 10 with w 3 spans 9 to 12, that is pixels 9, 10 and
    // 11.
    const double r = w / 2.0;
    p.drawEllipse(QRectF(px + 0.5 - r, py + 0.5 - r, w, w));
  }
}

void ImageSurface::doPrint(float x, float y, const QString& text) {
  QPainter p(&image_);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setFont(gothicFont(fontSize(), fontBold()));
  p.setPen(toQColor(foreColor()));
  const QRect room(toPixel(x), toPixel(y), 4 * width() + 1000, 4 * height() + 1000);
  p.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void ImageSurface::paintPicture(const Surface& source, float x1, float y1, float w1, float h1, float x2,
                                float y2, float w2, float h2) {
  const auto* from = dynamic_cast<const ImageSurface*>(&source);
  // Only another ImageSurface has pixels to copy; for a different kind of surface nothing is
  // drawn.
  if (from == nullptr) return;
  QPainter p(&image_);
  p.drawImage(QRectF(x1, y1, w1, h1), from->image(), QRectF(x2, y2, w2, h2));
}

void ImageSurface::keepDrawingAsPicture() { picture_ = image_.copy(); }

}  // namespace tabulark
