/*
 * Turns one drawing into horizontal runs of lit pixels and replays them by plain filling.
 * Capturing renders white on opaque black, gives up if ink touches the outermost pixels, then
 * scans row by row and stores runs relative to the origin. Stamping adds the target position and
 * writes 32-bit pixels directly; after any result but Kept there are no runs, so it does nothing.
 */
#include "render/PixelRuns.h"

#include <QPainter>

#include <algorithm>

namespace tabulark {

namespace {

constexpr QRgb kBlank = 0xFF000000;
constexpr QRgb kInk = 0xFFFFFFFF;

// Ink on the border may continue beyond it, so even a drawing that just fits counts as clipped.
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

PixelRuns::Capture PixelRuns::capture(QSize size, int pixelRatio, QPoint origin,
                                      const std::function<void(QPainter&)>& draw) {
  runs_.clear();
  covered_ = QRect();
  QImage scratch(size * pixelRatio, QImage::Format_RGB32);
  scratch.setDevicePixelRatio(pixelRatio);
  scratch.fill(kBlank);
  {
    // The block ends the painter before the scratch pixels are read.
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(QColor::fromRgb(kInk));
    draw(painter);
  }
  if (inkOnBorder(scratch)) return Capture::Clipped;
  const int w = scratch.width();
  const int h = scratch.height();
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < w;) {
      if (row[x] == kBlank) {
        ++x;
        continue;
      }
      const int start = x;
      for (; x < w && row[x] != kBlank; ++x)
        if (row[x] != kInk) {
          // The partial covered_ left here goes unread, as stamp tests runs_ first.
          runs_.clear();
          return Capture::Blended;
        }
      // Ink at x 5 to 7 with origin x 4 is kept as x 1, length 3.
      runs_.push_back({y - origin.y(), start - origin.x(), x - start});
      covered_ |= QRect(start, y, x - start, 1);
    }
  }
  // The box was gathered in scratch coordinates, unlike the runs.
  covered_.translate(-origin);
  return Capture::Kept;
}

void PixelRuns::stamp(QImage& image, QPoint at, QRgb colour) const {
  if (runs_.empty()) return;
  const int w = image.width();
  const int h = image.height();
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  if (image.rect().contains(covered_.translated(at))) {  // nothing to cut off
    uchar* const origin = bits + at.y() * stride + at.x() * qsizetype{sizeof(QRgb)};
    for (const Run& run : runs_) {
      auto* pixel = reinterpret_cast<QRgb*>(origin + run.y * stride) + run.x;
      std::fill(pixel, pixel + run.length, colour);
    }
    return;
  }
  for (const Run& run : runs_) {
    const int y = at.y() + run.y;
    if (y < 0 || y >= h) continue;
    // With at.x() -2, a run at x 0 of length 5 fills pixels 0 to 2.
    const int from = std::max(0, at.x() + run.x);
    const int to = std::min(w, at.x() + run.x + run.length);
    if (from >= to) continue;
    auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
    std::fill(row + from, row + to, colour);
  }
}

}  // namespace tabulark
