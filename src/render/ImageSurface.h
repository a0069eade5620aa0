// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Marks.h"
#include "surface/Surface.h"

#include <QHashFunctions>
#include <QImage>
#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

class QPainter;

namespace tabulark {

// A surface whose drawing is kept as its marks (render/Marks.h): no anti-aliasing, fonts at
// 96 dpi, the diagonal cross-hatch of FillStyle 7. Real coordinates are rounded to pixels here
// and nowhere else. Its window paints the marks straight onto the screen; an image of them is
// made only when one is asked for (to copy, save or print the picture), so a picture on screen
// takes no memory for its pixels.
//
// On a scaled screen the pixels are the screen's (`pixelRatio` of them to a pixel of the
// drawing): every line, box and text stands where it stands at ratio 1, in pixels of the
// drawing, and texts and slanting lines are drawn with the finer pixels.
class ImageSurface : public Surface {
 public:
  ImageSurface(int width, int height, double pixelRatio = 1.0);
  ~ImageSurface() override;
  ImageSurface(const ImageSurface&) = delete;
  ImageSurface& operator=(const ImageSurface&) = delete;

  // The drawing so far as an image at the screen's pixels, made when first asked for after a
  // change and kept until the next.
  const QImage& image() const;
  // Goes up whenever the drawing may have changed: while it stays the same, so does the
  // drawing.
  unsigned long drawings() const { return drawings_; }
  // The drawing so far.
  const Marks& marks() const { return marks_; }
  double pixelRatio() const { return ratio_; }
  // The size of the picture in pixels of the screen.
  QSize deviceSize() const { return deviceSize_; }
  // Paints the drawing onto a painter of the picture's window with its top-left corner at the
  // painter's origin, where its image would be put, and nothing outside the picture.
  void paint(QPainter& painter) const;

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
  void add(Mark mark);
  // Fills pixels of the drawing in one colour, exactly those: the one-pixel lines and outlines.
  void fillPixels(const QRect& area, Color c);
  bool scaled() const { return ratio_ != 1.0; }
  // The screen's pixels that cover pixels of the drawing.
  QRect toDevice(const QRect& area) const;
  std::shared_ptr<const std::vector<TextRun>> layOut(const QString& text, float width) const;

  double ratio_;
  unsigned long drawings_ = 0;
  QSize deviceSize_;  // the picture's size in pixels of the screen
  Marks marks_;
  Marks picture_;  // the persistent background once set
  bool hasPicture_ = false;
  mutable QImage image_;  // the image of the drawing, until the drawing changes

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
  // The same few texts come back at every redraw (class bounds, counts, scale labels): their
  // laid-out glyphs are kept.
  static constexpr std::size_t kMaxKeptTexts = 4096;
  std::unordered_map<TextKey, std::shared_ptr<const std::vector<TextRun>>, TextKeyHash> texts_;
};

}  // namespace tabulark
