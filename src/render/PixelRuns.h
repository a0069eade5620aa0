#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

class QPainter;

namespace tabulark {

// The pixels that a drawing without anti-aliasing lights (each is then the drawing's colour,
// the others are left as they were), kept as runs along the rows, so that the drawing can
// be put down again, in any colour, by filling them.
class PixelRuns {
 public:
  enum class Capture {
    Kept,
    Clipped,  // the drawing reached the edge of the image it was drawn into
    Blended,  // it lit pixels partly, which filling cannot do
  };

  // Runs `draw` on a blank image of `size` pixels of the drawing at `pixelRatio` image pixels
  // to a pixel, with a white pen and no anti-aliasing, as the image surface draws into its
  // own image, and keeps the pixels it lights relative to the image pixel `origin`.
  Capture capture(QSize size, int pixelRatio, QPoint origin, const std::function<void(QPainter&)>& draw);

  // The kept pixels in `colour`, the origin at the image pixel `at`; those that fall outside
  // the image are left out.
  void stamp(QImage& image, QPoint at, QRgb colour) const;

 private:
  struct Run {
    int y;  // image pixels below the origin (may be negative)
    int x;  // image pixels right of it (may be negative)
    int length;
  };
  std::vector<Run> runs_;
  QRect covered_;  // the runs' bounding box, relative to the origin
};

}  // namespace tabulark
