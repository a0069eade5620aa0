#pragma once

#include "surface/Surface.h"

#include <QImage>

namespace tabulark {

// A surface that draws into a persistent image: no anti-aliasing, fonts at 96 dpi,
// the diagonal cross-hatch of FillStyle 7. Real coordinates are rounded to pixels here
// and nowhere else.
class ImageSurface : public Surface {
 public:
  ImageSurface(int width, int height);

  const QImage& image() const { return image_; }

  void paintPicture(const Surface& source, float x1, float y1, float w1, float h1, float x2, float y2,
                    float w2, float h2) override;
  void keepDrawingAsPicture() override;

  // The pixel a real coordinate falls on.
  static int toPixel(float v);

 protected:
  void doCls() override;
  void doLine(float x1, float y1, float x2, float y2, Color c) override;
  void doBox(float x1, float y1, float x2, float y2) override;
  void doPSet(float x, float y) override;
  void doPrint(float x, float y, const QString& text) override;

 private:
  QImage image_;
  QImage picture_;  // the persistent background once set
};

}  // namespace tabulark
