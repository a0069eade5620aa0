// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "surface/Surface.h"

#include <QHashFunctions>
#include <QImage>
#include <QStaticText>
#include <QString>

#include <memory>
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
  // Goes up whenever the image may have been drawn on: while it stays the same, so does the
  // image.
  unsigned long drawings() const { return drawings_; }

  // The advance of the text in the font print draws it with.
  float textWidth(const QString& text) const override;

  void paintPicture(const Surface& source, float x1, float y1, float w1, float h1, float x2, float y2, float w2,
                    float h2) override;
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
  // The image, made (in the back colour it started with) when it is first needed: a
  // surface that is never drawn on takes no memory.
  QImage& pixels() const;
  void makeImage(Color c) const;
  // Fills the area's pixels straight into the image: the one-pixel lines and outlines.
  void fillPixels(const QRect& area, Color c);
  void fillHatch(const QRect& area);
  bool scaled() const { return ratio_ != 1.0; }
  // The image's pixels that cover pixels of the drawing.
  QRect toDevice(const QRect& area) const;

  double ratio_;
  unsigned long drawings_ = 0;
  QSize deviceSize_;  // the image's size in its own pixels
  Color startColor_;

  mutable QImage image_;
  QImage picture_;  // the persistent background once set
  mutable std::unique_ptr<QPainter> painter_;
  // One period of the hatch in the image's pixels, transparent between its lines.
  QImage hatchTile_;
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
    bool operator==(const TextKey& o) const = default;
  };
  struct TextKeyHash {
    std::size_t operator()(const TextKey& k) const {
      return qHashMulti(0, k.text, std::hash<float>()(k.size), k.bold, std::hash<float>()(k.width));
    }
  };
  // A laid-out text: one run, or, when its half-width characters are condensed to fit its
  // room, runs of half-width and other characters, each at its offset from the left edge.
  // Each run is a static text prepared once, so that its glyphs are laid out only once.
  struct TextRun {
    float offset;
    int stretch;
    QStaticText text;
  };
  std::vector<TextRun> layOut(const QString& text, float width);
  static constexpr std::size_t kMaxKeptTexts = 4096;
  std::unordered_map<TextKey, std::vector<TextRun>, TextKeyHash> texts_;
};

}  // namespace tabulark
