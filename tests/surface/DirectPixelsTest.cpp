// The image surface puts texts, slanting and wide lines and the hatch down by writing their
// pixels into the image. Here every such drawing is compared, pixel for pixel, with what the
// painter draws for it: texts of many sizes, rooms, colours and places (across the image's
// edges and at negative coordinates), over each other, at one, two, three and one and a half
// image pixels to a pixel; lines of every short step and several widths; hatched boxes
// anywhere, in changing colours.
#include "GuiApplication.h"
#include "render/ImageSurface.h"
#include "render/QtColor.h"
#include "render/TextLayout.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace tabulark {
namespace {

constexpr Color kBack = 0x00E0F0FF;

QImage blankImage(int width, int height, double ratio) {
  QImage image(QSize(width, height) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(toQColor(kBack));
  return image;
}

// A painter set up as the surface's own: no anti-aliasing, a one-pixel pen in the colour.
void setUp(QPainter& p, Color c, double ratio) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  QPen pen(toQColor(c));
  pen.setWidth(ratio == 1.0 ? 0 : 1);
  pen.setCapStyle(Qt::SquareCap);
  p.setPen(pen);
}

// Where the two images first differ, or "" when they do not.
std::string firstDifference(const QImage& a, const QImage& b) {
  if (a == b) return {};
  if (a.size() != b.size()) return "sizes differ";
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return "image pixel " + std::to_string(x) + ", " + std::to_string(y) + ": " +
               QString::number(a.pixel(x, y), 16).toStdString() + " instead of " +
               QString::number(b.pixel(x, y), 16).toStdString();
  return {};
}

TEST(DirectPixels, TextsAreThePaintersTexts) {
  testing::guiApplication();
  const char* const texts[] = {"0",      "145",   "身長(cm) 2006年(人)", "合 計", "0.55", "2006年12",
                               "ＡＢＣ", "gjpqy|", "W",                   "",      "-12.5%", "以上"};
  const float widths[] = {kAnyWidth, 30, 12, -3};
  const QPointF places[] = {{3.4, 2.6}, {-7, -5}, {90.5, 50.49F}, {-30, 20}, {60, -12}, {117, 58}};
  const Color colours[] = {colors::black, 0x00FF0000, 0x000000FF, 0x0000FF80};
  constexpr int kWidth = 120;
  constexpr int kHeight = 60;
  for (const double ratio : {1.0, 2.0, 3.0, 1.5})
    for (const float size : {7.5F, 9.0F, 12.0F, 18.0F, 23.5F, 26.0F, 50.0F})
      for (const bool bold : {false, true}) {
        ImageSurface surface(kWidth, kHeight, ratio);
        surface.setBackColor(kBack);
        surface.cls();
        surface.setFontSize(size);
        surface.setFontBold(bold);
        QImage expected = blankImage(kWidth, kHeight, ratio);
        int n = 0;
        // Each text's first draw keeps its pixels; the other places put it down from them.
        for (const char* text : texts)
          for (const float width : widths) {
            const QString t = QString::fromUtf8(text);
            const std::vector<TextPiece> pieces = layOutWithin(t, size, bold, width);
            for (const QPointF& place : places) {
              const Color c = colours[n++ % std::size(colours)];
              surface.setForeColor(c);
              surface.setCurrentX(static_cast<float>(place.x()));
              surface.setCurrentY(static_cast<float>(place.y()));
              surface.printWithin(t, width);
              {
                QPainter p(&expected);
                setUp(p, c, ratio);
                const QPoint at(ImageSurface::toPixel(static_cast<float>(place.x())),
                                ImageSurface::toPixel(static_cast<float>(place.y())));
                drawTextPieces(p, pieces, size, bold, QPointF(at));
              }
              const std::string difference = firstDifference(surface.image(), expected);
              ASSERT_EQ(difference, "") << "ratio " << ratio << ", size " << size << (bold ? " bold" : "")
                                        << ", \"" << text << "\" within " << width << " at "
                                        << place.x() << ", " << place.y();
            }
          }
      }
}

// The pen the surface draws a line of `width` with, and the points it draws it through.
void strokeAsTheSurface(QPainter& p, QPoint from, QPoint to, int width, Color c, double ratio) {
  QPen pen(toQColor(c));
  if (ratio != 1.0) {
    pen.setWidth(std::max(1, width));
    pen.setCapStyle(width <= 1 ? Qt::SquareCap : Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  } else if (width <= 1) {
    pen.setWidth(0);
    pen.setCapStyle(Qt::SquareCap);
  } else {
    pen.setWidth(width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  p.setPen(pen);
  if (ratio != 1.0 && width <= 1)
    p.drawLine(QPointF(from) + QPointF(0.5, 0.5), QPointF(to) + QPointF(0.5, 0.5));
  else
    p.drawLine(from, to);
}

// Every step of up to 20 pixels across and down, and some long ones, from three places inside
// and from places near and across the edges, one to four pixels wide, at ratios 1, 2 and 3.
TEST(DirectPixels, LinesAreThePaintersLines) {
  testing::guiApplication();
  constexpr int kSize = 100;
  std::vector<QPoint> steps;
  for (int dy = -20; dy <= 20; ++dy)
    for (int dx = -20; dx <= 20; ++dx)
      if (dx != 0 && dy != 0) steps.emplace_back(dx, dy);
  for (const QPoint step : {QPoint(83, 1), QPoint(-2, 80), QPoint(70, -75), QPoint(10, 61)}) steps.push_back(step);
  const QPoint places[] = {{9, 9}, {47, 52}, {33, 28}, {3, 50}, {90, 95}};
  const Color colours[] = {colors::black, 0x00FF0000, 0x000000FF};
  for (const double ratio : {1.0, 2.0, 3.0})
    for (const int width : {1, 2, 3, 4}) {
      ImageSurface surface(kSize, kSize, ratio);
      surface.setBackColor(kBack);
      surface.cls();
      surface.setDrawWidth(width);
      QImage expected = blankImage(kSize, kSize, ratio);
      int n = 0;
      for (const QPoint& step : steps)
        for (const QPoint& place : places) {
          const Color c = colours[n++ % std::size(colours)];
          surface.line(static_cast<float>(place.x()), static_cast<float>(place.y()), static_cast<float>(step.x()),
                       static_cast<float>(step.y()), c);
          {
            QPainter p(&expected);
            setUp(p, c, ratio);
            strokeAsTheSurface(p, place, place + step, width, c, ratio);
          }
          ASSERT_EQ(firstDifference(surface.image(), expected), "")
              << "ratio " << ratio << ", width " << width << ", from " << place.x() << ", " << place.y()
              << " by " << step.x() << ", " << step.y();
        }
    }
}

TEST(DirectPixels, HatchedBoxesAreThePaintersHatch) {
  testing::guiApplication();
  constexpr int kWidth = 70;
  constexpr int kHeight = 50;
  const QRectF boxes[] = {{10, 40, 30, -30}, {-5, -3, 20, 17},   {55.4F, 20.6F, 30, 40}, {3, 3, 2, 2},
                          {20, 20, 1, 25},   {0, 0, 69, 49},     {33, 47, 9, -44},       {-20, 10, 25, 3}};
  const Color fills[] = {colors::black, 0x00FF0000, 0x00FF0000, 0x000080FF};
  for (const double ratio : {1.0, 2.0, 3.0}) {
    SCOPED_TRACE(ratio);
    ImageSurface surface(kWidth, kHeight, ratio);
    surface.setBackColor(kBack);
    surface.cls();
    surface.setFillStyle(FillStyle::DiagonalCross);
    QImage expected = blankImage(kWidth, kHeight, ratio);
    int n = 0;
    for (const QRectF& b : boxes) {
      const Color fill = fills[n++ % std::size(fills)];
      const Color fore = 0x00404040 + static_cast<Color>(n);
      surface.setFillColor(fill);
      surface.setForeColor(fore);
      surface.box(static_cast<float>(b.x()), static_cast<float>(b.y()), static_cast<float>(b.width()),
                  static_cast<float>(b.height()));
      // The hatch as one image over the whole surface, its part inside the box laid over it,
      // and the outline.
      const auto pixel = [](double v) { return ImageSurface::toPixel(static_cast<float>(v)); };
      const int x1 = pixel(b.left());
      const int x2 = pixel(b.right());
      const int y1 = pixel(b.top());
      const int y2 = pixel(b.bottom());
      const QRect corners(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
      QImage hatch(expected.size(), QImage::Format_ARGB32_Premultiplied);
      hatch.setDevicePixelRatio(ratio);
      hatch.fill(Qt::transparent);
      {
        QPainter h(&hatch);
        if (ratio != 1.0) h.setRenderHint(QPainter::NonCosmeticBrushPatterns);
        h.fillRect(hatch.rect(), QBrush(toQColor(fill), Qt::DiagCrossPattern));
      }
      QPainter p(&expected);
      setUp(p, fore, ratio);
      if (corners.width() > 2 && corners.height() > 2) {
        const QRect inside = corners.adjusted(1, 1, -1, -1);
        const QRect device(inside.topLeft() * ratio, inside.size() * ratio);
        p.drawImage(inside.topLeft(), hatch, device);
      }
      for (const QRect& side : {QRect(corners.topLeft(), QSize(corners.width(), 1)),
                                QRect(corners.bottomLeft(), QSize(corners.width(), 1)),
                                QRect(corners.topLeft(), QSize(1, corners.height())),
                                QRect(corners.topRight(), QSize(1, corners.height()))})
        p.fillRect(side, toQColor(fore));
      p.end();
      ASSERT_EQ(firstDifference(surface.image(), expected), "") << "box " << n;
    }
  }
}

}  // namespace
}  // namespace tabulark
