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

// The width of the pieces side by side, in pixels of the drawing.
double piecesWidth(const std::vector<TextPiece>& pieces, float size, bool bold) {
  double width = 0;
  for (const TextPiece& piece : pieces)
    width = std::max(width, piece.offset + QFontMetricsF(gothicFontAt(size, bold, piece.stretch)).horizontalAdvance(piece.text));
  return width;
}

}  // namespace

TextMask::TextMask(const std::vector<TextPiece>& pieces, float size, bool bold, int pixelRatio) {
  const QFont font = gothicFontAt(size, bold, 100);
  if (!(font.pixelSize() * pixelRatio < kLargestCachedGlyph)) return;
  const double width = piecesWidth(pieces, size, bold);
  const double height = QFontMetricsF(font).height();
  if (!(width < 1e6 && height < 1e6)) return;
  // Glyphs may reach beyond the advance and the line height; a text that touches the edge
  // of the room around it is drawn again with more room.
  int pad = std::max(4, static_cast<int>(height / 4));
  PixelRuns::Capture captured = PixelRuns::Capture::Clipped;
  for (int attempt = 0; attempt < 4 && captured == PixelRuns::Capture::Clipped; ++attempt, pad *= 2) {
    const QSize room(static_cast<int>(std::ceil(width)) + 2 * pad, static_cast<int>(std::ceil(height)) + 2 * pad);
    if (qint64{room.width()} * room.height() * pixelRatio * pixelRatio > kMostPixels) return;
    // At a whole pixel, so that every glyph falls on the same pixels relative to the corner.
    captured = runs_.capture(room, pixelRatio, QPoint(pad, pad) * pixelRatio, [&](QPainter& painter) {
      drawTextPieces(painter, pieces, size, bold, QPointF(pad, pad));
    });
  }
  valid_ = captured == PixelRuns::Capture::Kept;
}

}  // namespace tabulark
