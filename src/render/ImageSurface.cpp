#include "render/ImageSurface.h"

#include "render/Fonts.h"

#include "render/QtColor.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace tabulark {

namespace {

// The narrowest that half-width characters are drawn to keep a text within its room.
constexpr int kNarrowestStretch = 50;

QFont fontAt(float size, bool bold, int stretch) {
  QFont font = gothicFont(size, bold);
  if (stretch != 100) font.setStretch(stretch);
  return font;
}

// Digits, signs, spaces and Latin letters: the characters that may be condensed.
bool isHalfWidth(QChar c) { return c.unicode() < 0x0100; }

// The text cut wherever it changes between half-width characters and others.
QStringList halfWidthRuns(const QString& text) {
  QStringList runs;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i == 0 || isHalfWidth(text[i]) != isHalfWidth(text[i - 1]))
      runs.append(QString());
    runs.back().append(text[i]);
  }
  return runs;
}

// The width of the runs with the half-width ones drawn at `stretch`.
double runsWidth(const QStringList& runs, float size, bool bold, int stretch) {
  const QFontMetricsF plain(fontAt(size, bold, 100));
  const QFontMetricsF condensed(fontAt(size, bold, stretch));
  double width = 0;
  for (const QString& run : runs)
    width += (isHalfWidth(run[0]) ? condensed : plain).horizontalAdvance(run);
  return width;
}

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

}  // namespace

ImageSurface::ImageSurface(int width, int height, double pixelRatio)
    : Surface(width, height),
      ratio_(pixelRatio > 0 && std::isfinite(pixelRatio) ? pixelRatio : 1.0),
      image_(QSize(width, height) * ratio_, QImage::Format_RGB32) {
  image_.setDevicePixelRatio(ratio_);
  image_.fill(toQColor(backColor()));
}

QRect ImageSurface::toDevice(const QRect& area) const {
  const auto device = [this](int v) { return static_cast<int>(std::lround(v * ratio_)); };
  return QRect(QPoint(device(area.left()), device(area.top())),
               QPoint(device(area.right() + 1) - 1, device(area.bottom() + 1) - 1));
}

ImageSurface::~ImageSurface() = default;

const QImage& ImageSurface::image() const {
  endPainting();
  return image_;
}

QPainter& ImageSurface::painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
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
  p.setFont(fontAt(size, bold, stretch));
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
  if (!picture_.isNull())
    image_ = picture_.copy();
  else
    image_.fill(toQColor(backColor()));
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
  const QRect r = toDevice(area).intersected(image_.rect());
  if (r.isEmpty()) return;
  const QRgb rgb = toQColor(c).rgb();
  uchar* bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
    std::fill(row + r.left(), row + r.right() + 1, rgb);
  }
}

const QImage& ImageSurface::hatch(Color c) {
  // The cross-hatch of the whole surface, transparent between its lines, drawn once per
  // colour; a box takes its part of it, so every box's hatch lines up with the others.
  if (hatch_.isNull() || hatchColor_ != c) {
    hatch_ = QImage(image_.size(), QImage::Format_ARGB32_Premultiplied);
    hatch_.setDevicePixelRatio(ratio_);
    hatch_.fill(Qt::transparent);
    QPainter h(&hatch_);
    // The pattern's lines as far apart as at ratio 1, in pixels of the drawing.
    if (scaled()) h.setRenderHint(QPainter::NonCosmeticBrushPatterns);
    h.fillRect(hatch_.rect(), QBrush(toQColor(c), Qt::DiagCrossPattern));
    hatchColor_ = c;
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

std::vector<ImageSurface::TextRun> ImageSurface::layOut(const QString& text, float width) {
  const float size = fontSize();
  const bool bold = fontBold();
  auto runAt = [&](float offset, int stretch, const QString& part) {
    useFont(size, bold, stretch);
    QStaticText laidOut(part);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), painter().font());
    return TextRun{offset, stretch, std::move(laidOut)};
  };
  if (!(QFontMetricsF(fontAt(size, bold, 100)).horizontalAdvance(text) > width)) return {runAt(0, 100, text)};

  // Too wide for its room: the half-width characters narrowed step by step until it fits.
  const QStringList runs = halfWidthRuns(text);
  int stretch = 99;
  while (stretch > kNarrowestStretch && runsWidth(runs, size, bold, stretch) > width) --stretch;
  std::vector<TextRun> laidOut;
  double offset = 0;
  for (const QString& run : runs) {
    const int runStretch = isHalfWidth(run[0]) ? stretch : 100;
    laidOut.push_back(runAt(static_cast<float>(offset), runStretch, run));
    offset += QFontMetricsF(fontAt(size, bold, runStretch)).horizontalAdvance(run);
  }
  return laidOut;
}

void ImageSurface::doPrint(float x, float y, const QString& text, float width) {
  if (std::isnan(width)) width = kAnyWidth;  // a room of NaN would upset the kept texts' order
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
  picture_ = image_.copy();
}

}  // namespace tabulark
