// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ImageSurface.h"

#include "render/Fonts.h"
#include "render/TextLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStaticText>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace tabulark {

namespace {

// The middle of a pixel of the drawing, where a one-pixel line through it passes on finer pixels.
QPointF centre(QPoint p) { return QPointF(p.x() + 0.5, p.y() + 0.5); }

}  // namespace

ImageSurface::ImageSurface(int width, int height, double pixelRatio)
    : Surface(width, height),
      ratio_(pixelRatio > 0 && std::isfinite(pixelRatio) ? pixelRatio : 1.0),
      deviceSize_(QSize(width, height) * ratio_) {
  // A picture never drawn on is in the back colour it started with.
  marks_.push_back(PixelFill{QRect(QPoint(0, 0), deviceSize_), backColor()});
}

ImageSurface::~ImageSurface() = default;

QRect ImageSurface::toDevice(const QRect& area) const {
  const auto device = [this](int v) { return static_cast<int>(std::lround(v * ratio_)); };
  return QRect(QPoint(device(area.left()), device(area.top())),
               QPoint(device(area.right() + 1) - 1, device(area.bottom() + 1) - 1));
}

const QImage& ImageSurface::image() const {
  if (image_.isNull()) {
    image_ = QImage(deviceSize_, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio_);
    QPainter painter(&image_);
    MarkPainter marks(painter, ratio_);
    for (const Mark& mark : marks_) marks.paint(mark);
  }
  return image_;
}

void ImageSurface::paint(QPainter& painter) const {
  painter.save();
  // The picture's origin on the screen, moved to the whole pixel its image would be put at
  // (the nearest), so that the marks land on the pixels they have in the image.
  const QPointF origin = painter.deviceTransform().map(QPointF(0, 0));
  const QPointF shift(std::round(origin.x()) - origin.x(), std::round(origin.y()) - origin.y());
  painter.translate(shift / ratio_);
  painter.setClipRect(QRectF(0, 0, deviceSize_.width() / ratio_, deviceSize_.height() / ratio_), Qt::IntersectClip);
  MarkPainter marks(painter, ratio_);
  for (const Mark& mark : marks_) marks.paint(mark);
  painter.restore();
}

void ImageSurface::add(Mark mark) {
  ++drawings_;
  // A drawing is cleared at every redraw; one that is only ever drawn over keeps its pixels
  // once it has very many marks.
  constexpr std::size_t kMaxMarks = 20000;
  if (marks_.size() >= kMaxMarks) {
    const QImage pixels = image();
    marks_.assign(1, KeptPixels{pixels});
  }
  marks_.push_back(std::move(mark));
  image_ = QImage();
}

int ImageSurface::toPixel(float v) {
  if (!std::isfinite(v)) return v > 0 ? 1 << 20 : -(1 << 20);
  const double clamped = std::clamp(static_cast<double>(v), -1048576.0, 1048576.0);
  return static_cast<int>(std::floor(clamped + 0.5));
}

void ImageSurface::doCls() {
  ++drawings_;
  image_ = QImage();
  if (hasPicture_)
    marks_ = picture_;
  else
    marks_.assign(1, PixelFill{QRect(QPoint(0, 0), deviceSize_), backColor()});
}

void ImageSurface::doLine(float x1, float y1, float x2, float y2, Color c) {
  const QPoint from(toPixel(x1), toPixel(y1));
  const QPoint to(toPixel(x2), toPixel(y2));
  if (drawWidth() <= 1 && (from.x() == to.x() || from.y() == to.y())) {
    // The grid is made of such lines; filling their pixels lands on exactly the pixels the
    // pen would light, both ends included.
    fillPixels(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                     QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))),
               c);
    return;
  }
  if (scaled() && drawWidth() <= 1)
    add(LineMark{QLineF(centre(from), centre(to)), c, drawWidth(), true});
  else
    add(LineMark{QLineF(from, to), c, drawWidth(), false});
}

void ImageSurface::doBox(float x1, float y1, float x2, float y2) {
  const int left = std::min(toPixel(x1), toPixel(x2));
  const int right = std::max(toPixel(x1), toPixel(x2));
  const int top = std::min(toPixel(y1), toPixel(y2));
  const int bottom = std::max(toPixel(y1), toPixel(y2));
  if (fillStyle() != FillStyle::Transparent && right - left > 1 && bottom - top > 1) {
    const QRect inside(QPoint(left + 1, top + 1), QPoint(right - 1, bottom - 1));
    if (fillStyle() == FillStyle::DiagonalCross)
      add(HatchFill{QRectF(QPointF(inside.topLeft()), QSizeF(toDevice(inside).size()) / ratio_), fillColor()});
    else
      add(AreaFill{inside, fillColor()});
  }
  if (drawWidth() <= 1) {
    // The outline's four sides, both ends included, as the one-pixel lines above.
    fillPixels(QRect(QPoint(left, top), QPoint(right, top)), foreColor());
    fillPixels(QRect(QPoint(left, bottom), QPoint(right, bottom)), foreColor());
    fillPixels(QRect(QPoint(left, top), QPoint(left, bottom)), foreColor());
    fillPixels(QRect(QPoint(right, top), QPoint(right, bottom)), foreColor());
    return;
  }
  add(WideOutline{QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(0, 0, -1, -1), foreColor(), drawWidth()});
}

void ImageSurface::fillPixels(const QRect& area, Color c) {
  const QRect pixels = toDevice(area).intersected(QRect(QPoint(0, 0), deviceSize_));
  if (!pixels.isEmpty()) add(PixelFill{pixels, c});
}

void ImageSurface::doPSet(float x, float y) {
  const int px = toPixel(x);
  const int py = toPixel(y);
  const int w = std::max(1, drawWidth());
  if (w == 1) {
    add(AreaFill{QRect(px, py, 1, 1), foreColor()});
  } else {
    const double r = w / 2.0;
    add(RoundDot{QRectF(px + 0.5 - r, py + 0.5 - r, w, w), foreColor()});
  }
}

std::shared_ptr<const std::vector<TextRun>> ImageSurface::layOut(const QString& text, float width) const {
  auto runs = std::make_shared<std::vector<TextRun>>();
  for (const TextPiece& piece : layOutWithin(text, fontSize(), fontBold(), width)) {
    QStaticText laidOut(piece.text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), gothicFont(fontSize(), fontBold(), piece.stretch));
    runs->push_back({piece.offset, piece.stretch, laidOut});
  }
  return runs;
}

void ImageSurface::doPrint(float x, float y, const QString& text, float width) {
  if (std::isnan(width)) width = kAnyWidth;  // a room of NaN would never find its kept text
  const TextKey key{text, fontSize(), fontBold(), width};
  auto found = texts_.find(key);
  if (found == texts_.end()) {
    if (texts_.size() >= kMaxKeptTexts) texts_.clear();
    found = texts_.emplace(key, layOut(text, width)).first;
  }
  // A static text is placed by its top-left corner.
  add(TextMark{QPoint(toPixel(x), toPixel(y)), foreColor(), text, fontSize(), fontBold(), width, found->second});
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
  add(PictureCopy{QRectF(x1, y1, w1, h1), picture, QRectF(x2 * r, y2 * r, w2 * r, h2 * r)});
}

void ImageSurface::keepDrawingAsPicture() {
  picture_ = marks_;
  hasPicture_ = true;
}

}  // namespace tabulark
