// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetProgram.h"
#include "render/ImageSurface.h"
#include "ui/picture/PictureBox.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using namespace Qt::StringLiterals;

// A picture box shows its picture from the top-left corner and white wherever the picture
// does not reach, whether the picture covers it or not.
TEST(PictureBoxPaint, ShowsThePictureAndWhiteBeyondIt) {
  struct Case {
    int boxWidth, boxHeight;
  };
  for (const Case c : {Case{40, 30}, Case{47, 30}, Case{40, 36}, Case{20, 10}}) {
    SCOPED_TRACE(::testing::Message() << c.boxWidth << " x " << c.boxHeight);
    testing::widgetApplication();
    ImageSurface surface(40, 30);
    surface.setBackColor(0x00C0FFFF);  // light yellow, as the program's pictures
    surface.cls();
    surface.setForeColor(0x00FF0000);
    surface.line(0, 0, 39, 29, 0x00FF0000);
    PictureBox box(surface, QStringLiteral("絵"));
    box.resize(c.boxWidth, c.boxHeight);
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& picture = surface.image();
    ASSERT_EQ(shown.size(), QSize(c.boxWidth, c.boxHeight));
    int wrong = 0;
    for (int y = 0; y < c.boxHeight; ++y)
      for (int x = 0; x < c.boxWidth; ++x) {
        const QRgb expected = x < 40 && y < 30 ? picture.pixel(x, y) : qRgb(255, 255, 255);
        if (shown.pixel(x, y) != expected) ++wrong;
      }
    EXPECT_EQ(wrong, 0);
  }
}

// A box that shows a picture the way a picture box once did: its image put at the box's origin.
class ImageBox : public QWidget {
 public:
  ImageBox(const ImageSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(QPoint(0, 0), surface_.image());
  }

 private:
  const ImageSurface& surface_;
};

// Every kind of mark the program draws: clearing, grid lines, slanting and wide lines, outlines
// thin and wide, solid and hatched boxes, dots small and large, texts plain, bold and condensed,
// a copy of another picture, and a kept background drawn over again.
void drawEveryKindOfMark(ImageSurface& surface, const ImageSurface& other) {
  surface.setBackColor(0x0080FFFF);
  surface.cls();
  for (int x = 10; x < 300; x += 37) surface.line(static_cast<float>(x), 5, 0, 190, colors::black);
  surface.line(5, 100, 290, 0, 0x00FF0000);
  surface.keepDrawingAsPicture();
  surface.cls();
  surface.line(20, 20, 130, 77, 0x000000FF);
  surface.setDrawWidth(3);
  surface.line(30, 150, 200, -90, 0x00008000);
  surface.box(200, 120, 60, 50);
  surface.pset(100, 180);
  surface.setDrawWidth(1);
  surface.setFillStyle(FillStyle::DiagonalCross);
  surface.setFillColor(colors::black);
  surface.box(40, 30, 70, 60);
  surface.setFillStyle(FillStyle::Solid);
  surface.setFillColor(0x0000C0FF);
  surface.box(120, 30, 40, 45);
  surface.pset(7, 7);
  surface.setFontSize(14);
  surface.printAt(15, 160, u"度数 152.5"_s);
  surface.setFontBold(true);
  surface.printAt(150, 10, u"1組"_s);
  surface.setFontBold(false);
  surface.setFontSize(9);
  surface.printAt(250, 180, u"123456789"_s, 20);
  surface.paintPicture(other, 260, 20, 30, 30, 0, 0, 30, 30);
}

// On its window a picture shows exactly the pixels its image has, at every ratio of the screen
// and wherever the box stands, even where its corner falls between two pixels of the screen.
TEST(PictureBoxPaint, TheWindowShowsThePicturesImagePixelForPixel) {
  testing::widgetApplication();
  for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
    ImageSurface other(40, 40, ratio);
    other.cls();
    other.line(0, 0, 39, 39, 0x00FF00FF);
    ImageSurface surface(300, 200, ratio);
    drawEveryKindOfMark(surface, other);
    for (const QPoint place : {QPoint(0, 0), QPoint(137, 63), QPoint(1, 3)}) {
      SCOPED_TRACE(::testing::Message() << "ratio " << ratio << ", the box at " << place.x() << ", " << place.y());
      const auto shown = [&](auto makeBox) {
        QWidget window;
        window.resize(500, 300);
        QWidget* box = makeBox(&window);
        box->setGeometry(QRect(place, QSize(300, 200)));
        QImage screen((QSizeF(window.size()) * ratio).toSize(), QImage::Format_RGB32);
        screen.setDevicePixelRatio(ratio);
        screen.fill(Qt::white);
        window.render(&screen);
        return screen;
      };
      const QImage fromMarks = shown([&](QWidget* w) { return new PictureBox(surface, u"絵"_s, w); });
      const QImage fromImage = shown([&](QWidget* w) { return new ImageBox(surface, w); });
      int differing = 0, yellow = 0, black = 0;
      for (int y = 0; y < fromImage.height(); ++y)
        for (int x = 0; x < fromImage.width(); ++x) {
          const QRgb pixel = fromMarks.pixel(x, y);
          if (pixel != fromImage.pixel(x, y)) ++differing;
          yellow += pixel == qRgb(255, 255, 128) ? 1 : 0;
          black += pixel == qRgb(0, 0, 0) ? 1 : 0;
        }
      EXPECT_EQ(differing, 0);
      // And the picture is really there: its yellow, its black grid, texts and hatch.
      EXPECT_GT(yellow, 300 * 200 * ratio * ratio / 2);
      EXPECT_GT(black, 8 * 190 * ratio);
    }
  }
}

// A picture that is only ever drawn over keeps its pixels once it has very many marks: the
// marks stay few, and both the window and the image still show the first marks and the last.
TEST(PictureBoxPaint, APictureNeverClearedKeepsItsPixelsOnceItHasVeryManyMarks) {
  testing::widgetApplication();
  for (const double ratio : {1.0, 1.5}) {
    SCOPED_TRACE(::testing::Message() << "ratio " << ratio);
    ImageSurface surface(300, 200, ratio);
    surface.cls();
    for (int i = 0; i < 25000; ++i)
      surface.line(static_cast<float>(i % 300), static_cast<float>(i / 300 % 200), 0, 0,
                   i < 12500 ? 0x000000FFu : 0x00FF0000u);
    EXPECT_LT(surface.marks().size(), 20000U);
    const QImage& image = surface.image();
    // The pixel of the screen in the middle of a pixel of the drawing.
    const auto at = [ratio](int x, int y) {
      return QPoint(static_cast<int>((x + 0.5) * ratio), static_cast<int>((y + 0.5) * ratio));
    };
    EXPECT_EQ(image.pixel(at(0, 0)), qRgb(255, 0, 0));          // the first mark, red
    EXPECT_EQ(image.pixel(at(99, 83)), qRgb(0, 0, 255));        // the last (24,999 = 83 × 300 + 99), blue
    EXPECT_EQ(image.pixel(at(150, 150)), qRgb(255, 255, 255));  // never drawn on
    QWidget window;
    window.resize(500, 300);
    auto* box = new PictureBox(surface, u"絵"_s, &window);
    box->setGeometry(137, 63, 300, 200);
    QImage screen((QSizeF(window.size()) * ratio).toSize(), QImage::Format_RGB32);
    screen.setDevicePixelRatio(ratio);
    screen.fill(Qt::black);
    window.render(&screen);
    const QPoint corner = (QPointF(137, 63) * ratio).toPoint();
    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (screen.pixel(corner + QPoint(x, y)) != image.pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace tabulark
