#include "render/ImageSurface.h"

#include "render/QtColor.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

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

// Slanting and wide lines are kept as the pixels they light when both ends stand at least
// this far inside the image (so that nothing of them is cut off by its edges, and no
// position is negative, where positions round the other way) and they are no longer than
// so many pixels of the drawing across and down.
constexpr int kLineRoom = 8;
constexpr int kLongestKeptLine = 1024;

// The hatch repeats every so many pixels of the drawing, across and down.
constexpr int kHatchPeriod = 8;

}  // namespace

ImageSurface::ImageSurface(int width, int height, double pixelRatio)
    : Surface(width, height),
      ratio_(pixelRatio > 0 && std::isfinite(pixelRatio) ? pixelRatio : 1.0),
      wholeRatio_(findWholeRatio(ratio_)),
      deviceSize_(QSize(width, height) * ratio_),
      startColor_(backColor()) {}

QImage& ImageSurface::pixels() const {
  if (image_.isNull()) {
    image_ = QImage(deviceSize_, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio_);
    image_.fill(toQColor(startColor_));
  }
  return image_;
}

std::optional<int> ImageSurface::findWholeRatio(double ratio) {
  if (ratio > 16 || ratio != std::floor(ratio)) return std::nullopt;
  return static_cast<int>(ratio);
}

QRect ImageSurface::toDevice(const QRect& area) const {
  if (!scaled()) return area;
  const auto device = [this](int v) { return static_cast<int>(std::lround(v * ratio_)); };
  return QRect(QPoint(device(area.left()), device(area.top())),
               QPoint(device(area.right() + 1) - 1, device(area.bottom() + 1) - 1));
}

QRect ImageSurface::onImage(const QRect& area) const {
  const QRect d = toDevice(area);
  return QRect(QPoint(std::max(d.left(), 0), std::max(d.top(), 0)),
               QPoint(std::min(d.right(), deviceSize_.width() - 1), std::min(d.bottom(), deviceSize_.height() - 1)));
}

ImageSurface::~ImageSurface() = default;

const QImage& ImageSurface::image() const {
  endPainting();
  return pixels();
}

QPainter& ImageSurface::painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&pixels());
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, false);
    penWidth_ = -1;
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

int ImageSurface::toPixel(float v) {
  if (!std::isfinite(v)) return v > 0 ? 1 << 20 : -(1 << 20);
  // floor(v + 0.5), without a call to floor: truncated, then one less where that rounded up.
  const double shifted = std::clamp(static_cast<double>(v), -1048576.0, 1048576.0) + 0.5;
  const int truncated = static_cast<int>(shifted);
  return truncated > shifted ? truncated - 1 : truncated;
}

void ImageSurface::doCls() {
  endPainting();
  if (picture_.isNull()) {
    pixels().fill(toQColor(backColor()));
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
  // Wherever a line stands inside the image, away from its edges, it lights the same pixels.
  const QRect inner = QRect(0, 0, width(), height()).adjusted(kLineRoom, kLineRoom, -kLineRoom, -kLineRoom);
  if (inner.contains(from) && inner.contains(to)) {
    if (const PixelRuns* kept = keptLine(to - from)) {
      kept->stamp(pixels(), from * *wholeRatio(), toQRgb(c));
      return;
    }
  }
  usePen(c, drawWidth());
  strokeLine(painter(), from, to);
}

void ImageSurface::strokeLine(QPainter& p, QPoint from, QPoint to) const {
  if (scaled() && drawWidth() <= 1)
    p.drawLine(centre(from), centre(to));
  else
    p.drawLine(from, to);
}

const PixelRuns* ImageSurface::keptLine(QPoint step) {
  const std::optional<int> whole = wholeRatio();
  const int width = drawWidth();
  if (!whole || width > kLineRoom / 2 || std::abs(step.x()) > kLongestKeptLine ||
      std::abs(step.y()) > kLongestKeptLine)
    return nullptr;
  const std::tuple<int, int, int> key{step.x(), step.y(), width};
  auto found = lines_.find(key);
  if (found == lines_.end()) {
    if (lines_.size() >= kMaxKeptLines) lines_.clear();
    // The line drawn once from a point far enough from the edges for its caps.
    const QPoint from(kLineRoom + std::max(0, -step.x()), kLineRoom + std::max(0, -step.y()));
    const QSize room(std::abs(step.x()) + 2 * kLineRoom + 1, std::abs(step.y()) + 2 * kLineRoom + 1);
    PixelRuns runs;
    const PixelRuns::Capture captured = runs.capture(room, *whole, from * *whole, [&](QPainter& p) {
      p.setPen(penFor(colors::white, width, scaled()));
      strokeLine(p, from, from + step);
    });
    found = lines_.emplace(key, captured == PixelRuns::Capture::Kept ? std::optional(std::move(runs)) : std::nullopt).first;
  }
  return found->second ? &*found->second : nullptr;
}

void ImageSurface::doBox(float x1, float y1, float x2, float y2) {
  const int left = std::min(toPixel(x1), toPixel(x2));
  const int right = std::max(toPixel(x1), toPixel(x2));
  const int top = std::min(toPixel(y1), toPixel(y2));
  const int bottom = std::max(toPixel(y1), toPixel(y2));
  QPainter& p = painter();
  if (fillStyle() != FillStyle::Transparent && right - left > 1 && bottom - top > 1) {
    const QRect inside(QPoint(left + 1, top + 1), QPoint(right - 1, bottom - 1));
    if (fillStyle() == FillStyle::DiagonalCross && wholeRatio())
      fillHatch(inside);
    else if (fillStyle() == FillStyle::DiagonalCross)
      p.drawImage(inside.topLeft(), hatch(fillColor()), toDevice(inside));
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
  QImage& image = pixels();
  const QRect r = onImage(area);
  if (r.isEmpty()) return;
  const QRgb rgb = toQRgb(c);
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  if (r.width() == 1) {  // most of the grid: one pixel a row
    uchar* const column = bits + r.left() * qsizetype{sizeof(QRgb)};
    const qsizetype end = (r.bottom() + 1) * stride;
    for (qsizetype offset = r.top() * stride; offset != end; offset += stride)
      *reinterpret_cast<QRgb*>(column + offset) = rgb;
    return;
  }
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
    std::fill(row + r.left(), row + r.right() + 1, rgb);
  }
}

void ImageSurface::fillHatch(const QRect& area) {
  // The pixels of the hatch's lines, as drawing the hatch image over the box puts them
  // (they are opaque, the rest is transparent), without blending every pixel.
  const int period = hatch(fillColor()).width();
  const QRgb rgb = toQRgb(fillColor());
  QImage& image = pixels();
  const QRect r = onImage(area);
  if (r.isEmpty()) return;
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  const int shift = r.left() % period;
  int patternRow = r.top() % period;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
    for (const int column : hatchColumns_[static_cast<std::size_t>(patternRow)]) {
      // The first pixel of the box in this column of the pattern, then every period.
      const int first = r.left() + (column >= shift ? column - shift : column - shift + period);
      for (int x = first; x <= r.right(); x += period) row[x] = rgb;
    }
    if (++patternRow == period) patternRow = 0;
  }
}

const QImage& ImageSurface::hatch(Color c) {
  // The cross-hatch from the image's origin, transparent between its lines, drawn once per
  // colour; a box takes its part of it, so every box's hatch lines up with the others.
  if (hatch_.isNull() || hatchColor_ != c) {
    const std::optional<int> whole = wholeRatio();
    hatch_ = QImage(whole ? QSize(kHatchPeriod, kHatchPeriod) * *whole : pixels().size(),
                    QImage::Format_ARGB32_Premultiplied);
    hatch_.setDevicePixelRatio(ratio_);
    hatch_.fill(Qt::transparent);
    {
      QPainter h(&hatch_);
      // The pattern's lines as far apart as at ratio 1, in pixels of the drawing.
      if (scaled()) h.setRenderHint(QPainter::NonCosmeticBrushPatterns);
      h.fillRect(hatch_.rect(), QBrush(toQColor(c), Qt::DiagCrossPattern));
    }
    hatchColor_ = c;
    hatchColumns_.clear();
    if (whole) {
      for (int y = 0; y < hatch_.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(hatch_.constScanLine(y));
        std::vector<int>& columns = hatchColumns_.emplace_back();
        for (int x = 0; x < hatch_.width(); ++x)
          if (qAlpha(row[x]) != 0) columns.push_back(x);
      }
    }
  }
  return hatch_;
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

void ImageSurface::doPrint(float x, float y, const QString& text, float width) {
  if (std::isnan(width)) width = kAnyWidth;  // a room of NaN would never find its kept text
  // The same few texts come back at every redraw (class bounds, counts, scale labels), so
  // their layout and the pixels they cover are kept; a text is placed by its top-left corner.
  const TextKey key{text, fontSize(), fontBold(), width};
  auto found = texts_.find(key);
  if (found == texts_.end()) {
    if (texts_.size() >= kMaxKeptTexts) texts_.clear();
    KeptText kept{layOutWithin(text, fontSize(), fontBold(), width), std::nullopt};
    if (const std::optional<int> whole = wholeRatio()) kept.mask.emplace(kept.pieces, fontSize(), fontBold(), *whole);
    found = texts_.emplace(key, std::move(kept)).first;
  }
  const QPoint at(toPixel(x), toPixel(y));
  const KeptText& kept = found->second;
  if (kept.mask && kept.mask->isValid()) {
    kept.mask->stamp(pixels(), at * *wholeRatio(), toQRgb(foreColor()));
    return;
  }
  usePen(foreColor(), 1);
  drawTextPieces(painter(), kept.pieces, fontSize(), fontBold(), QPointF(at));
}

float ImageSurface::textWidth(const QString& text) const {
  return static_cast<float>(QFontMetricsF(gothicFontAt(fontSize(), fontBold(), 100)).horizontalAdvance(text));
}

void ImageSurface::paintPicture(const Surface& source, float x1, float y1, float w1, float h1, float x2,
                                float y2, float w2, float h2) {
  const auto* from = dynamic_cast<const ImageSurface*>(&source);
  if (from == nullptr) return;
  const QImage& picture = from->image();
  // The part to copy is given in pixels of the drawing, the source image counts its own.
  const double r = picture.devicePixelRatio();
  painter().drawImage(QRectF(x1, y1, w1, h1), picture, QRectF(x2 * r, y2 * r, w2 * r, h2 * r));
}

void ImageSurface::keepDrawingAsPicture() {
  endPainting();
  picture_ = pixels().copy();
}

}  // namespace tabulark
