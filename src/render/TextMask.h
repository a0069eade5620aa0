#pragma once

#include "render/TextLayout.h"

#include <QImage>
#include <QPoint>

#include <vector>

namespace tabulark {

// The pixels that a laid-out text covers when the image surface draws it (no anti-aliasing:
// every pixel is either the text's colour or left as it was), kept as runs along the rows,
// so that the text can be put down again by filling them.
class TextMask {
 public:
  // Draws the pieces once, at a whole-pixel position of an image of `pixelRatio` pixels to a
  // pixel of the drawing (a whole number), in the same way as the surface draws them.
  TextMask(const std::vector<TextPiece>& pieces, float size, bool bold, int pixelRatio);

  // The text's pixels in `colour`, its top-left corner at the image pixel `topLeft`; pixels
  // outside the image are left out.
  void stamp(QImage& image, QPoint topLeft, QRgb colour) const;

  // False for a text too large to keep (it is then drawn directly).
  bool isValid() const { return valid_; }

 private:
  struct Run {
    int y;  // image pixels below the top-left corner (may be negative)
    int x;  // image pixels right of it (may be negative)
    int length;
  };
  enum class Drawn { Kept, Clipped, Unfit };
  Drawn draw(const std::vector<TextPiece>& pieces, float size, bool bold, int pixelRatio, int pad);
  std::vector<Run> runs_;
  bool valid_ = false;
};

}  // namespace tabulark
