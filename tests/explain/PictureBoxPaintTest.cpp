// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetProgram.h"
#include "render/ImageSurface.h"
#include "ui/picture/PictureBox.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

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

}  // namespace
}  // namespace tabulark
