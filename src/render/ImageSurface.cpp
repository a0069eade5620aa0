// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ImageSurface.h"

#include "render/Fonts.h"
#include "render/QtColor.h"
#include "render/TextLayout.h"

#include <QBrush>
#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tabulark {

namespace {

// At ratio 1 a pen of width 1 is the cosmetic one pixel. On finer pixels it is one pixel of
// the drawing wide and goes through the middles of its pixels (see `centre`), where the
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

// The middle of a pixel of the drawing, where a line through it passes on finer pixels.
QPointF centre(QPoint p) { return QPointF(p.x() + 0.5, p.y() + 0.5); }

// The hatch repeats every so many pixels of the drawing, across and down.
constexpr int kHatchPeriod = 8;

}  // namespace

ImageSurface::ImageSurface(int width, int height, double pixelRatio)
    : Surface(width, height),
      ratio_(pixelRatio > 0 && std::isfinite(pixelRatio) ? pixelRatio : 1.0),
      deviceSize_(QSize(width, height) * ratio_),
      startColor_(backColor()) {}

ImageSurface::~ImageSurface() = default;

QImage& ImageSurface::pixels() const {
  if (image_.isNull()) makeImage(startColor_);
  return image_;
}

void ImageSurface::makeImage(Color c) const {
  image_ = QImage(deviceSize_, QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio_);
  image_.fill(toQColor(c));
}

QRect ImageSurface::toDevice(const QRect& area) const {
  const auto device = [this](int v) { return static_cast<int>(std::lround(v * ratio_)); };
  return QRect(QPoint(device(area.left()), device(area.top())),
               QPoint(device(area.right() + 1) - 1, device(area.bottom() + 1) - 1));
}

const QImage& ImageSurface::image() const {
  endPainting();
  return pixels();
}

QPainter& ImageSurface::painter() {
  ++drawings_;
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&pixels());
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, false);
    penWidth_ = -1;
    fontSize_ = -1;
  }
  return *painter_;
}

void ImageSurface::endPainting() const { painter_.reset(); }

void ImageSurface::usePen(Color c, int width) {
  QPainter& p = painter();
  if (penWidth_ == width && penColor_ == c) return;
  p.setPen(penFor(c, width, scaled()));
  penColor_ = c;
  penWidth_ = width;
}

void ImageSurface::useFont(float size, bool bold, int stretch) {
  QPainter& p = painter();
  if (fontSize_ == size && fontBold_ == bold && fontStretch_ == stretch) return;
  p.setFont(gothicFont(size, bold, stretch));
  fontSize_ = size;
  fontBold_ = bold;
  fontStretch_ = stretch;
}

int ImageSurface::toPixel(float v) {
  if (!std::isfinite(v)) return v > 0 ? 1 << 20 : -(1 << 20);
  const double clamped = std::clamp(static_cast<double>(v), -1048576.0, 1048576.0);
  return static_cast<int>(std::floor(clamped + 0.5));
}

void ImageSurface::doCls() {
  endPainting();
  ++drawings_;
  if (picture_.isNull() && image_.isNull()) {
    makeImage(backColor());  // filled once, in the colour it is cleared to
  } else if (picture_.isNull()) {
    image_.fill(toQColor(backColor()));
  } else if (image_.isNull() || !image_.isDetached()) {
    image_ = picture_.copy();
  } else {
    // Into the image it has (the same size and format): no fresh memory at every redraw.
    std::memcpy(image_.bits(), picture_.constBits(), static_cast<std::size_t>(picture_.sizeInBytes()));
  }
}

void ImageSurface::doLine(float x1, float y1, float x2, float y2, Color c) {
  const QPoint from(toPixel(x1), toPixel(y1));
  const QPoint to(toPixel(x2), toPixel(y2));
  if (drawWidth() <= 1 && (from.x() == to.x() || from.y() == to.y())) {
    // The grid is made of such lines; filling their pixels is many times faster than
    // stroking them and lands on exactly the same pixels, both ends included.
    fillPixels(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                     QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))),
               c);
    return;
  }
  usePen(c, drawWidth());
  if (scaled() && drawWidth() <= 1)
    painter().drawLine(centre(from), centre(to));
  else
    painter().drawLine(from, to);
}

void ImageSurface::doBox(float x1, float y1, float x2, float y2) {
  const int left = std::min(toPixel(x1), toPixel(x2));
  const int right = std::max(toPixel(x1), toPixel(x2));
  const int top = std::min(toPixel(y1), toPixel(y2));
  const int bottom = std::max(toPixel(y1), toPixel(y2));
  QPainter& p = painter();
  if (fillStyle() != FillStyle::Transparent && right - left > 1 && bottom - top > 1) {
    const QRect inside(QPoint(left + 1, top + 1), QPoint(right - 1, bottom - 1));
    if (fillStyle() == FillStyle::DiagonalCross)
      fillHatch(inside);
    else
      p.fillRect(inside, toQColor(fillColor()));
  }
  if (drawWidth() <= 1) {
    // The outline's four sides, both ends included, as the one-pixel lines above.
    fillPixels(QRect(QPoint(left, top), QPoint(right, top)), foreColor());
    fillPixels(QRect(QPoint(left, bottom), QPoint(right, bottom)), foreColor());
    fillPixels(QRect(QPoint(left, top), QPoint(left, bottom)), foreColor());
    fillPixels(QRect(QPoint(right, top), QPoint(right, bottom)), foreColor());
    return;
  }
  usePen(foreColor(), drawWidth());
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(0, 0, -1, -1));
}

void ImageSurface::fillPixels(const QRect& area, Color c) {
  // Written straight into the image: the open painter draws into the same pixels at once,
  // and the image is never shared while it is open (reading it closes the painter).
  ++drawings_;
  QImage& image = pixels();
  const QRect r = toDevice(area).intersected(image.rect());
  if (r.isEmpty()) return;
  const QRgb rgb = toQRgb(c);
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  if (r.width() == 1) {  // most of the grid: one pixel a row
    uchar* const column = bits + r.left() * qsizetype{sizeof(QRgb)};
    for (int y = r.top(); y <= r.bottom(); ++y) *reinterpret_cast<QRgb*>(column + y * stride) = rgb;
    return;
  }
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
    std::fill(row + r.left(), row + r.right() + 1, rgb);
  }
}

void ImageSurface::fillHatch(const QRect& area) {
  if (hatchTile_.isNull() || hatchColor_ != fillColor()) {
    // Qt's cross-hatch pattern, its lines as far apart as at ratio 1 in pixels of the
    // drawing, over one period.
    const int side = std::max(1, static_cast<int>(std::lround(kHatchPeriod * ratio_)));
    hatchTile_ = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    hatchTile_.setDevicePixelRatio(ratio_);
    hatchTile_.fill(Qt::transparent);
    {
      QPainter h(&hatchTile_);
      if (scaled()) h.setRenderHint(QPainter::NonCosmeticBrushPatterns);
      h.fillRect(hatchTile_.rect(), QBrush(toQColor(fillColor()), Qt::DiagCrossPattern));
    }
    hatchTile_.setDevicePixelRatio(1);
    hatchColor_ = fillColor();
  }
  // The tile repeats from the image's origin, pixel for pixel of the image, so that every
  // box's hatch lines up with the others.
  QBrush brush(hatchTile_);
  brush.setTransform(QTransform::fromScale(1 / ratio_, 1 / ratio_));
  painter().fillRect(QRectF(QPointF(area.topLeft()), QSizeF(toDevice(area).size()) / ratio_), brush);
}

void ImageSurface::doPSet(float x, float y) {
  QPainter& p = painter();
  const int px = toPixel(x);
  const int py = toPixel(y);
  const int w = std::max(1, drawWidth());
  if (w == 1) {
    p.fillRect(QRect(px, py, 1, 1), toQColor(foreColor()));
  } else {
    p.setPen(Qt::NoPen);
    penWidth_ = -1;
    p.setBrush(toQColor(foreColor()));
    const double r = w / 2.0;
    p.drawEllipse(QRectF(px + 0.5 - r, py + 0.5 - r, w, w));
    p.setBrush(Qt::NoBrush);
  }
}

std::vector<ImageSurface::TextRun> ImageSurface::layOut(const QString& text, float width) {
  std::vector<TextRun> runs;
  for (const TextPiece& piece : layOutWithin(text, fontSize(), fontBold(), width)) {
    useFont(fontSize(), fontBold(), piece.stretch);
    QStaticText laidOut(piece.text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), painter().font());
    runs.push_back({piece.offset, piece.stretch, laidOut});
  }
  return runs;
}

void ImageSurface::doPrint(float x, float y, const QString& text, float width) {
  if (std::isnan(width)) width = kAnyWidth;  // a room of NaN would never find its kept text
  usePen(foreColor(), 1);
  // The same few texts come back at every redraw (class bounds, counts, scale labels), so
  // their laid-out glyphs are kept; a static text is placed by its top-left corner.
  const TextKey key{text, fontSize(), fontBold(), width};
  auto found = texts_.find(key);
  if (found == texts_.end()) {
    if (texts_.size() >= kMaxKeptTexts) texts_.clear();
    found = texts_.emplace(key, layOut(text, width)).first;
  }
  const QPoint at(toPixel(x), toPixel(y));
  for (const TextRun& run : found->second) {
    useFont(fontSize(), fontBold(), run.stretch);
    painter().drawStaticText(QPointF(at.x() + static_cast<double>(run.offset), at.y()), run.text);
  }
}

float ImageSurface::textWidth(const QString& text) const {
  return static_cast<float>(QFontMetricsF(gothicFont(fontSize(), fontBold(), 100)).horizontalAdvance(text));
}

void ImageSurface::paintPicture(const Surface& source, float x1, float y1, float w1, float h1, float x2, float y2,
                                float w2, float h2) {
  const auto* from = dynamic_cast<const ImageSurface*>(&source);
  if (from == nullptr) return;
  const QImage& picture = from->image();
  // The part to copy is given in pixels of the drawing, the source image counts its own.
  const double r = picture.devicePixelRatio();
  painter().drawImage(QRectF(x1, y1, w1, h1), picture, QRectF(x2 * r, y2 * r, w2 * r, h2 * r));
}

void ImageSurface::keepDrawingAsPicture() {
  endPainting();
  const QImage& image = pixels();
  if (!picture_.isNull() && picture_.isDetached() && picture_.size() == image.size()) {
    // Into the pixels the kept picture has (the print sheet keeps its copies at every print).
    std::memcpy(picture_.bits(), image.constBits(), static_cast<std::size_t>(image.sizeInBytes()));
  } else {
    // Shared with the image until it is drawn on again, which copies it: new pixels are
    // costly at the finer ratios, where the pages of every new image are first touched.
    picture_ = image;
  }
}

}  // namespace tabulark
