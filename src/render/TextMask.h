#pragma once

#include "render/PixelRuns.h"
#include "render/TextLayout.h"

#include <QImage>
#include <QPoint>

#include <vector>

namespace tabulark {

// The pixels that a laid-out text covers when the image surface draws it, so that it can be
// put down again by filling them.
class TextMask {
 public:
  // Draws the pieces once, at a whole-pixel position of an image of `pixelRatio` pixels to a
  // pixel of the drawing (a whole number), in the same way as the surface draws them.
  TextMask(const std::vector<TextPiece>& pieces, float size, bool bold, int pixelRatio);

  // The text's pixels in `colour`, its top-left corner at the image pixel `topLeft`; pixels
  // outside the image are left out.
  void stamp(QImage& image, QPoint topLeft, QRgb colour) const { runs_.stamp(image, topLeft, colour); }

  // False for a text that cannot be kept this way (it is then drawn directly).
  bool isValid() const { return valid_; }

 private:
  PixelRuns runs_;
  bool valid_ = false;
};

}  // namespace tabulark
