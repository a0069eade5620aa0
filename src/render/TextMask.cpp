#include "render/TextMask.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tabulark {

namespace {

// A text whose drawing would take more pixels than this is not kept.
constexpr qint64 kMostPixels = qint64{1} << 22;

// The raster engine blits glyphs of up to this many image pixels from its glyph cache, each
// at the whole pixel its position falls on, so that a text drawn at another whole pixel
// covers the same pixels moved by as much; bigger glyphs it fills as outlines, whose pixels
// may change with where they fall.
constexpr double kLargestCachedGlyph = 64;

constexpr QRgb kBlank = 0xFF000000;
constexpr QRgb kInk = 0xFFFFFFFF;

// The width of the pieces side by side, in pixels of the drawing.
double piecesWidth(const std::vector<TextPiece>& pieces, float size, bool bold) {
  double width = 0;
  for (const TextPiece& piece : pieces)
    width = std::max(width, piece.offset + QFontMetricsF(gothicFontAt(size, bold, piece.stretch)).horizontalAdvance(piece.text));
  return width;
}

bool inkOnBorder(const QImage& image) {
  const int w = image.width();
  const int h = image.height();
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (y == 0 || y == h - 1) {
      if (std::any_of(row, row + w, [](QRgb p) { return p != kBlank; })) return true;
    } else if (row[0] != kBlank || row[w - 1] != kBlank) {
      return true;
    }
  }
  return false;
}

}  // namespace

TextMask::TextMask(const std::vector<TextPiece>& pieces, float size, bool bold, int pixelRatio) {
  // Glyphs may reach beyond the advance and the line height; a text that touches the edge
  // of the room around it is drawn again with more room.
  int pad = std::max(4, static_cast<int>(QFontMetricsF(gothicFontAt(size, bold, 100)).height()));
  Drawn drawn = Drawn::Clipped;
  for (int attempt = 0; attempt < 4 && drawn == Drawn::Clipped; ++attempt, pad *= 2)
    drawn = draw(pieces, size, bold, pixelRatio, pad);
  valid_ = drawn == Drawn::Kept;
  if (!valid_) runs_.clear();
}

TextMask::Drawn TextMask::draw(const std::vector<TextPiece>& pieces, float size, bool bold, int pixelRatio, int pad) {
  const double width = piecesWidth(pieces, size, bold);
  const double height = QFontMetricsF(gothicFontAt(size, bold, 100)).height();
  if (!(width < 1e6 && height < 1e6)) return Drawn::Unfit;
  if (!(gothicFontAt(size, bold, 100).pixelSize() * pixelRatio < kLargestCachedGlyph)) return Drawn::Unfit;
  const int w = (static_cast<int>(std::ceil(width)) + 2 * pad) * pixelRatio;
  const int h = (static_cast<int>(std::ceil(height)) + 2 * pad) * pixelRatio;
  if (qint64{w} * h > kMostPixels) return Drawn::Unfit;

  // Drawn as the surface draws into its own image: the same format, pixel ratio and hints,
  // at a whole pixel, so that every glyph falls on the same pixels relative to the corner.
  QImage scratch(w, h, QImage::Format_RGB32);
  scratch.setDevicePixelRatio(pixelRatio);
  scratch.fill(kBlank);
  {
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(QColor::fromRgb(kInk));
    drawTextPieces(painter, pieces, size, bold, QPointF(pad, pad));
  }
  if (inkOnBorder(scratch)) return Drawn::Clipped;

  runs_.clear();
  const int origin = pad * pixelRatio;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < w;) {
      if (row[x] == kBlank) {
        ++x;
        continue;
      }
      const int start = x;
      for (; x < w && row[x] != kBlank; ++x)
        if (row[x] != kInk) return Drawn::Unfit;  // a blended pixel: not one colour or the other
      runs_.push_back({y - origin, start - origin, x - start});
    }
  }
  return Drawn::Kept;
}

void TextMask::stamp(QImage& image, QPoint topLeft, QRgb colour) const {
  const int w = image.width();
  const int h = image.height();
  if (runs_.empty()) return;
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  for (const Run& run : runs_) {
    const int y = topLeft.y() + run.y;
    if (y < 0 || y >= h) continue;
    const int from = std::max(0, topLeft.x() + run.x);
    const int to = std::min(w, topLeft.x() + run.x + run.length);
    if (from >= to) continue;
    auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
    std::fill(row + from, row + to, colour);
  }
}

}  // namespace tabulark
