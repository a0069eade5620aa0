// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The image surface against Qt's own painting: each drawing is done once through the surface
// and once with QPainter on an image of the same size and pixel ratio, and the two images
// must be the same, pixel for pixel. The surface keeps a painter open, its pen and font,
// its laid-out texts and its hatch between calls and writes one-pixel lines straight into
// the image; drawing many marks in a row, in changing colours, widths and sizes, at
// several ratios, shows whether what it keeps still draws what Qt draws.
#include "GuiApplication.h"
#include "render/Fonts.h"
#include "render/ImageSurface.h"
#include "render/QtColor.h"
#include "render/TextLayout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tabulark {
namespace {

constexpr Color kBack = 0x00E0F0FF;
const Color kColours[] = {colors::black, 0x00FF0000, 0x000000FF, 0x0000FF80};

// The surface and, beside it, the same drawing by Qt on an image of the same pixels.
struct SideBySide {
  SideBySide(int width, int height, double pixelRatio)
      : surface(width, height, pixelRatio), qt(QSize(width, height) * pixelRatio, QImage::Format_RGB32) {
    testing::guiApplication();
    surface.setBackColor(kBack);
    surface.cls();
    qt.setDevicePixelRatio(pixelRatio);
    qt.fill(toQColor(kBack));
  }

  // Paints on Qt's image with a fresh painter, without anti-aliasing.
  void paint(const std::function<void(QPainter&)>& draw) {
    QPainter p(&qt);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    draw(p);
  }

  // Where the two images first differ, or "" when they do not.
  std::string firstDifference() const {
    const QImage& a = surface.image();
    if (a == qt) return {};
    if (a.size() != qt.size()) return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) != qt.pixel(x, y))
          return "image pixel " + std::to_string(x) + ", " + std::to_string(y) + ": " +
                 QString::number(a.pixel(x, y), 16).toStdString() + " instead of " +
                 QString::number(qt.pixel(x, y), 16).toStdString();
    return {};
  }

  ImageSurface surface;
  QImage qt;
};

// A line of `width` pixels of the drawing from `from` to `to`, both ends included, as Qt
// draws it: at ratio 1 the one-pixel line is Qt's cosmetic line, on finer pixels it is one
// pixel of the drawing wide through the middles of the end pixels; wider lines have round
// ends.
void qtLine(QPainter& p, QPoint from, QPoint to, int width, Color c, double ratio) {
  if (width <= 1 && ratio == 1.0) {
    p.setPen(QPen(toQColor(c), 0));
    p.drawLine(from, to);
  } else if (width <= 1) {
    p.setPen(QPen(toQColor(c), 1));
    p.drawLine(QPointF(from) + QPointF(0.5, 0.5), QPointF(to) + QPointF(0.5, 0.5));
  } else {
    p.setPen(QPen(toQColor(c), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
  }
}

// Slanting, straight and long lines from places inside and across the edges, in every
// width one after the other, so that each line follows one of another width and colour.
TEST(DirectPixels, LinesAreQtsLines) {
  const QPoint steps[] = {{1, 1},  {7, -3},  {-5, 12}, {20, 20}, {-19, -2}, {0, 15}, {15, 0},
                          {0, -9}, {-30, 0}, {83, 1},  {-2, 80}, {70, -75}, {10, 61}};
  const QPoint places[] = {{9, 9}, {47, 52}, {33, 28}, {3, 50}, {90, 95}, {-4, 30}};
  for (const double ratio : {1.0, 2.0, 3.0}) {
    SideBySide s(100, 100, ratio);
    int n = 0;
    for (const QPoint& step : steps) {
      for (const int width : {1, 3, 1, 2, 2, 4})
        for (const QPoint& place : places) {
          // Runs of one colour across a change of width, and of one width across colours.
          const Color c = kColours[n++ / 4 % std::size(kColours)];
          s.surface.setDrawWidth(width);
          s.surface.line(static_cast<float>(place.x()), static_cast<float>(place.y()), static_cast<float>(step.x()),
                         static_cast<float>(step.y()), c);
          s.paint([&](QPainter& p) { qtLine(p, place, place + step, width, c, ratio); });
        }
      ASSERT_EQ(s.firstDifference(), "") << "ratio " << ratio << ", lines by " << step.x() << ", " << step.y();
    }
  }
}

// Every text at four places in either weight, in changing colours (after the first from what
// the surface kept of it), among texts of other sizes.
TEST(DirectPixels, TextsAreQtsTexts) {
  const char* const texts[] = {"0", "145", "身長(cm) 2006年(人)", "合 計", "0.55", "ＡＢＣ", "gjpqy|", "", "-12.5%"};
  const QPointF places[] = {{3.4, 2.6}, {-7, -5}, {90.5, 50.49F}, {60, -12}};
  for (const double ratio : {1.0, 1.5, 2.0})
    for (const float size : {9.0F, 12.0F, 15.75F, 18.0F}) {
      SideBySide s(120, 60, ratio);
      int n = 0;
      for (const char* text : texts) {
        for (const bool bold : {false, true})
          for (int place = 0; place < 4; ++place) {
            const QPointF at = places[place];
            const Color c = kColours[n++ / 3 % std::size(kColours)];
            const QString t = QString::fromUtf8(text);
            s.surface.setFontSize(size);
            s.surface.setFontBold(bold);
            s.surface.setForeColor(c);
            s.surface.printAt(static_cast<float>(at.x()), static_cast<float>(at.y()), t);
            s.paint([&](QPainter& p) {
              const QFont font = gothicFont(size, bold, 100);
              p.setFont(font);
              p.setPen(toQColor(c));
              // The text's top-left corner on the pixel its place rounds to.
              p.drawText(QPointF(std::floor(at.x() + 0.5), std::floor(at.y() + 0.5) + QFontMetricsF(font).ascent()), t);
            });
          }
        ASSERT_EQ(s.firstDifference(), "") << "ratio " << ratio << ", size " << size << ", \"" << text << "\"";
      }
    }
}

// A text too wide for its room: its half-width runs drawn in the narrowed face its layout
// gives them, the others as they are, each run after the one before.
TEST(DirectPixels, CondensedTextsAreQtsTexts) {
  const struct {
    const char* text;
    float size;
    float width;
  } cases[] = {{"0.55", 16, 39}, {"2006年12月", 12, 60}, {"身長(cm) 2006年(人)", 12, 90}, {"1234567", 18, 10}};
  for (const double ratio : {1.0, 1.5, 2.0}) {
    SideBySide s(160, 40, ratio);
    for (const auto& c : cases) {
      for (const int x : {5, 40}) {
        const QString t = QString::fromUtf8(c.text);
        s.surface.setFontSize(c.size);
        s.surface.printAt(static_cast<float>(x), 8, t, c.width);
        s.paint([&](QPainter& p) {
          p.setPen(toQColor(colors::black));
          for (const TextPiece& piece : layOutWithin(t, c.size, false, c.width)) {
            const QFont font = gothicFont(c.size, false, piece.stretch);
            p.setFont(font);
            p.drawText(QPointF(x + static_cast<double>(piece.offset), 8 + QFontMetricsF(font).ascent()), piece.text);
          }
        });
      }
      ASSERT_EQ(s.firstDifference(), "") << "ratio " << ratio << ", \"" << c.text << "\" within " << c.width;
    }
  }
}

// Hatched boxes anywhere, across the edges too, in changing colours: Qt's cross-hatch
// pattern from the image's origin inside the outline, its lines as far apart as at ratio 1
// in pixels of the drawing, and the one-pixel outline.
TEST(DirectPixels, HatchedBoxesAreQtsHatch) {
  const QRect boxes[] = {{10, 10, 31, 31}, {-5, -3, 21, 18}, {55, 21, 30, 40}, {3, 3, 3, 3},
                         {20, 20, 2, 26},  {0, 0, 70, 50},   {33, 3, 10, 45},  {-20, 10, 26, 4}};
  const Color fills[] = {colors::black, 0x00FF0000, 0x00FF0000, 0x000080FF};
  for (const double ratio : {1.0, 1.5, 2.0, 3.0}) {
    SideBySide s(70, 50, ratio);
    s.surface.setFillStyle(FillStyle::DiagonalCross);
    int n = 0;
    for (const QRect& b : boxes) {
      const Color fill = fills[n++ % std::size(fills)];
      const Color fore = 0x00404040 + static_cast<Color>(n);
      s.surface.setFillColor(fill);
      s.surface.setForeColor(fore);
      s.surface.box(static_cast<float>(b.left()), static_cast<float>(b.top()), static_cast<float>(b.width() - 1),
                    static_cast<float>(b.height() - 1));
      s.paint([&](QPainter& p) {
        if (ratio != 1.0) p.setRenderHint(QPainter::NonCosmeticBrushPatterns);
        if (b.width() > 2 && b.height() > 2)
          p.fillRect(b.adjusted(1, 1, -1, -1), QBrush(toQColor(fill), Qt::DiagCrossPattern));
        for (const QLine& side : {QLine(b.topLeft(), b.topRight()), QLine(b.bottomLeft(), b.bottomRight()),
                                  QLine(b.topLeft(), b.bottomLeft()), QLine(b.topRight(), b.bottomRight())})
          qtLine(p, side.p1(), side.p2(), 1, fore, ratio);
      });
    }
    ASSERT_EQ(s.firstDifference(), "") << "ratio " << ratio;
  }
}

}  // namespace
}  // namespace tabulark
