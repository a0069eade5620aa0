#pragma once

#include "surface/Surface.h"

#include <QFont>
#include <QImage>
#include <QStaticText>
#include <QString>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

class QPainter;

namespace tabulark {

// A surface that draws into a persistent image: no anti-aliasing, fonts at 96 dpi,
// the diagonal cross-hatch of FillStyle 7. Real coordinates are rounded to pixels here
// and nowhere else.
//
// On a scaled screen the image has the screen's pixels (`pixelRatio` of them to a pixel of
// the drawing): every line, box and text stands where it stands at ratio 1, in pixels of
// the drawing, and texts and slanting lines are drawn with the finer pixels.
class ImageSurface : public Surface {
 public:
  ImageSurface(int width, int height, double pixelRatio = 1.0);
  ~ImageSurface() override;
  ImageSurface(const ImageSurface&) = delete;
  ImageSurface& operator=(const ImageSurface&) = delete;

  // The drawing so far. Ends the painting in progress, so that the image may be copied.
  const QImage& image() const;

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
  void doPrint(float x, float y, const QString& text, float width) override;

 private:
  // One painter stays open on the image between drawing calls (opening one per call costs
  // more than the drawing itself); it is closed whenever the image is read or replaced.
  QPainter& painter();
  void endPainting() const;
  void usePen(Color c, int width);
  // stretch: the width of the characters in percent (100: as the face draws them).
  void useFont(float size, bool bold, int stretch);
  const QImage& hatch(Color c);
  void fillPixels(const QRect& area, Color c);
  bool scaled() const { return ratio_ != 1.0; }
  // The image's pixels that cover pixels of the drawing.
  QRect toDevice(const QRect& area) const;

  double ratio_;

  QImage image_;
  QImage picture_;  // the persistent background once set
  mutable std::unique_ptr<QPainter> painter_;
  QImage hatch_;
  Color hatchColor_ = 0;
  // What the open painter is set to, so that unchanged settings are not set again.
  Color penColor_ = 0;
  int penWidth_ = -1;
  float fontSize_ = -1;
  bool fontBold_ = false;
  int fontStretch_ = 100;
  struct TextKey {
    QString text;
    float size;
    bool bold;
    float width;
    bool operator<(const TextKey& o) const {
      return std::tie(size, bold, width, text) < std::tie(o.size, o.bold, o.width, o.text);
    }
  };
  // A laid-out text: one run, or, when its half-width characters are condensed to fit its
  // room, runs of half-width and other characters, each at its offset from the left edge.
  struct TextRun {
    float offset;
    int stretch;
    QStaticText text;
  };
  std::vector<TextRun> layOut(const QString& text, float width);
  static constexpr std::size_t kMaxKeptTexts = 4096;
  std::map<TextKey, std::vector<TextRun>> texts_;
};

}  // namespace tabulark
