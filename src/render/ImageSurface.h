#pragma once

#include "render/PixelRuns.h"
#include "render/TextLayout.h"
#include "render/TextMask.h"
#include "surface/Surface.h"

#include <QHashFunctions>
#include <QImage>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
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

  // The advance of the text in the font print draws it with.
  float textWidth(const QString& text) const override;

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
  // The image, made (in the back colour it started with) when it is first needed: a
  // surface that is never drawn on takes no memory.
  QImage& pixels() const;
  const QImage& hatch(Color c);
  void fillPixels(const QRect& area, Color c);
  void fillHatch(const QRect& area);
  // A line that is neither one pixel wide nor straight: drawn by the painter, or, at a whole
  // ratio, put down from the pixels that a line of the same step and width lights.
  void strokeLine(QPainter& p, QPoint from, QPoint to) const;
  const PixelRuns* keptLine(QPoint step);
  bool scaled() const { return ratio_ != 1.0; }
  // Image pixels to a pixel of the drawing, when that is a whole number: then a pixel of the
  // drawing starts at a whole image pixel, and texts and the hatch are put down from their
  // kept pixels; at other ratios the painter draws them.
  std::optional<int> wholeRatio() const { return wholeRatio_; }
  static std::optional<int> findWholeRatio(double ratio);
  // The image's pixels that cover pixels of the drawing.
  QRect toDevice(const QRect& area) const;
  // Those of them inside the image (empty when there are none).
  QRect onImage(const QRect& area) const;

  double ratio_;
  std::optional<int> wholeRatio_;
  QSize deviceSize_;  // the image's size in its own pixels
  Color startColor_;

  mutable QImage image_;
  QImage picture_;  // the persistent background once set
  mutable std::unique_ptr<QPainter> painter_;
  // At a whole ratio one period of the hatch (it repeats from the image's origin), else the
  // hatch over the whole image.
  QImage hatch_;
  Color hatchColor_ = 0;
  // At a whole ratio, for each row of the period, the columns that the hatch's lines cross.
  std::vector<std::vector<int>> hatchColumns_;
  // What the open painter is set to, so that unchanged settings are not set again.
  Color penColor_ = 0;
  int penWidth_ = -1;
  struct TextKey {
    QString text;
    float size;
    bool bold;
    float width;
    bool operator==(const TextKey& o) const = default;
  };
  struct TextKeyHash {
    std::size_t operator()(const TextKey& k) const {
      return qHashMulti(0, k.text, std::hash<float>()(k.size), k.bold, std::hash<float>()(k.width));
    }
  };
  // A laid-out text, and at a whole ratio the pixels it covers.
  struct KeptText {
    std::vector<TextPiece> pieces;
    std::optional<TextMask> mask;
  };
  static constexpr std::size_t kMaxKeptTexts = 4096;
  static constexpr std::size_t kMaxKeptLines = 4096;
  std::map<std::tuple<int, int, int>, std::optional<PixelRuns>> lines_;
  std::unordered_map<TextKey, KeptText, TextKeyHash> texts_;
};

}  // namespace tabulark
