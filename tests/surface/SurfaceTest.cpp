// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture-box operations on both surfaces: where the current point goes, and what the
// image surface paints for a line, a box, a dot, a text, a copy and a kept picture.
#include "GuiApplication.h"
#include "PictureFont.h"
#include "render/Fonts.h"
#include "render/ImageSurface.h"
#include "render/QtColor.h"
#include "render/TextLayout.h"
#include "surface/RecordingSurface.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace tabulark {
namespace {

constexpr Color kBack = 0x0080FFFF;
constexpr Color kFore = 0x00FFFF80;
constexpr Color kFill = 0x000080FF;

QColor at(const ImageSurface& s, int x, int y) { return s.image().pixelColor(x, y); }
QColor q(Color c) { return toQColor(c); }

int pixelsOf(const ImageSurface& s, const QRect& area, Color c) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += at(s, x, y) == q(c) ? 1 : 0;
  return n;
}

TEST(Surface, CurrentPointFollowsTheLastPoint) {
  RecordingSurface s(100, 100);
  const struct {
    const char* name;
    std::function<void()> draw;
    float x, y;
  } cases[] = {
      {"line relative", [&] { s.line(10, 20, 5, -7, colors::gridLine); }, 15, 13},
      {"box with negative height", [&] { s.box(30, 40, 10, -15); }, 40, 25},
      {"line to an absolute point", [&] { s.lineTo(70.5F, 60.5F); }, 70.5F, 60.5F},
      {"dot", [&] { s.pset(3, 4); }, 3, 4},
      {"cls", [&] { s.cls(); }, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.setCurrentX(88);
    s.setCurrentY(99);
    c.draw();
    EXPECT_EQ(s.currentX(), c.x);
    EXPECT_EQ(s.currentY(), c.y);
  }
}

TEST(Surface, PrintLeavesTheCurrentPointAndLineToStartsFromIt) {
  RecordingSurface s(100, 100);
  s.setCurrentX(12);
  s.setCurrentY(34);
  s.print(QStringLiteral("度数"));
  EXPECT_EQ(s.currentX(), 12);
  EXPECT_EQ(s.currentY(), 34);
  s.pset(20, 30);
  s.setForeColor(kFore);
  s.lineTo(40, 50);
  const DrawCall line = s.calls().back();
  EXPECT_EQ(line.kind, DrawCall::Kind::Line);
  EXPECT_EQ(line.x1, 20);
  EXPECT_EQ(line.y1, 30);
  EXPECT_EQ(line.x2, 40);
  EXPECT_EQ(line.y2, 50);
  EXPECT_EQ(line.color, kFore);
}

TEST(Surface, PrintWithinRecordsItsRoom) {
  RecordingSurface s(100, 100);
  s.setCurrentX(10);
  s.print(QStringLiteral("0.5"));
  s.printWithin(QStringLiteral("0.55"), 39);
  ASSERT_EQ(s.prints().size(), 2U);
  EXPECT_EQ(s.prints()[0].width, kAnyWidth);
  EXPECT_EQ(s.prints()[1].width, 39);
  EXPECT_EQ(s.prints()[1].x1, 10);
  EXPECT_EQ(s.currentX(), 10);
}

// The columns that hold black pixels: first and last, or {-1, -1}.
std::pair<int, int> blackColumns(const QImage& image) {
  std::pair<int, int> found{-1, -1};
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(0, 0, 0)) continue;
      if (found.first < 0 || x < found.first) found.first = x;
      found.second = std::max(found.second, x);
    }
  return found;
}

// A text printed at x 10 in FontSize 16, freely or within `width`.
QImage printed(const QString& text, float width) {
  testing::guiApplication();
  ImageSurface s(200, 30);
  s.setFontSize(16);
  s.setCurrentX(10);
  if (width == kAnyWidth)
    s.print(text);
  else
    s.printWithin(text, width);
  return s.image();
}

TEST(ImageSurfaceText, TooWideHalfWidthTextIsCondensedFromItsLeftEdge) {
  // "0.55" at 16 points is 45 px wide in the substitute face; within 39 px it ends at x 48.
  const QImage free = printed(QStringLiteral("0.55"), kAnyWidth);
  const QImage within = printed(QStringLiteral("0.55"), 39);
  ASSERT_GT(blackColumns(free).second, 48);
  EXPECT_LT(blackColumns(within).second, 49);
  EXPECT_EQ(blackColumns(within).first, blackColumns(free).first);
}

TEST(ImageSurfaceText, TextsThatFitAndFullWidthCharactersAreDrawnAsTheyAre) {
  testing::guiApplication();
  ASSERT_TRUE(testing::drawsInPictureFont());
  const struct {
    const char* text;
    float width;
  } cases[] = {{"25", 30}, {"0.1", 32}, {"年年年", 10}, {"（人）", 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const QString t = QString::fromUtf8(c.text);
    EXPECT_EQ(printed(t, c.width), printed(t, kAnyWidth));
  }
  // In a mixed text the half-width characters narrow: "2006年12", about 100 px, within 80.
  const QString mixed = QStringLiteral("2006年12");
  ASSERT_GT(blackColumns(printed(mixed, kAnyWidth)).second, 100);
  const auto within = blackColumns(printed(mixed, 80));
  EXPECT_LT(within.second, 90);
  EXPECT_EQ(within.first, blackColumns(printed(mixed, kAnyWidth)).first);
}

// A text too wide for its room keeps its other characters and has its half-width runs at the
// widest stretch that fits, as Qt measures the runs: one percent wider would run over. At the
// narrowest, half their width, a text may still run over.
TEST(TextLayout, HalfWidthRunsAreNarrowedAsLittleAsItTakes) {
  testing::guiApplication();
  const struct {
    const char* text;
    float size;
    float room;
    bool narrowest;
  } cases[] = {{"100", 16, 29, false},
               {"0.05", 16, 39, false},
               {"2006年12月", 12, 70, false},
               {"身長(cm) 2006年(人)", 12.0F, 110, false},
               {"1234567", 18, 10, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<TextPiece> pieces = layOutWithin(QString::fromUtf8(c.text), c.size, false, c.room);
    int stretch = 100;
    for (const TextPiece& piece : pieces)
      if (piece.text[0].unicode() < 0x100) stretch = piece.stretch;
    // The pieces' width with the half-width ones at `s`, by Qt's metrics.
    const auto widthAt = [&](int s) {
      double width = 0;
      for (const TextPiece& piece : pieces)
        width += QFontMetricsF(gothicFont(c.size, false, piece.stretch == 100 ? 100 : s)).horizontalAdvance(piece.text);
      return width;
    };
    ASSERT_LT(stretch, 100);
    if (c.narrowest) {
      EXPECT_EQ(stretch, 50);
      EXPECT_GT(widthAt(50), c.room);
    } else {
      EXPECT_LE(widthAt(stretch), c.room);
      EXPECT_GT(widthAt(stretch + 1), c.room);
    }
  }
}

TEST(Surface, RecordingMeasuresHalfAnEmForAHalfWidthCharacter) {
  const struct {
    const char* text;
    float points;
    float width;  // an em is points × 4 / 3 pixels
  } cases[] = {
      {"100000", 12, 48}, {"身長(cm)", 12, 64}, {"ｱｲ", 9, 12}, {"A", 15.75F, 10.5F}, {"", 12, 0},
  };
  RecordingSurface s(10, 10);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    s.setFontSize(c.points);
    EXPECT_FLOAT_EQ(s.textWidth(QString::fromUtf8(c.text)), c.width);
  }
}

// The image surface's width of a text is where its ink ends: drawn at x 20, its black
// pixels lie within a pixel of [20, 20 + width] and reach to within 3 pixels of its end.
TEST(ImageSurfaceText, WidthIsWhereTheTextsInkEnds) {
  testing::guiApplication();
  const struct {
    const char* text;
    float points;
    bool bold;
  } cases[] = {{"100000", 12, false},
               {"1.7E+308", 12, false},
               {"身長(cm)", 12, false},
               {"-0.5", 18, false},
               {"1200000", 12, true}};
  for (const int ratio : {1, 2}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.text << " at ratio " << ratio);
      ImageSurface s(300, 40, ratio);
      s.setBackColor(colors::white);
      s.cls();
      s.setFontSize(c.points);
      s.setFontBold(c.bold);
      const QString text = QString::fromUtf8(c.text);
      s.printAt(20, 5, text);
      const float width = s.textWidth(text);
      const std::pair<int, int> ink = blackColumns(s.image());
      EXPECT_GE(ink.first, (20 - 1) * ratio);
      EXPECT_LT(ink.second, static_cast<int>((20 + width + 1) * static_cast<float>(ratio)));
      EXPECT_GE(ink.second, static_cast<int>((20 + width - 3) * static_cast<float>(ratio)));
    }
  }
}

struct ImageSurfaceTest : ::testing::Test {
  ImageSurfaceTest() : s(60, 50) {
    testing::guiApplication();
    s.setBackColor(kBack);
    s.cls();
  }
  ImageSurface s;
};

TEST_F(ImageSurfaceTest, ClsPaintsEverythingInBackColor) {
  s.line(0, 0, 59, 49, colors::gridLine);
  s.setBackColor(colors::white);
  s.cls();
  EXPECT_EQ(pixelsOf(s, QRect(0, 0, 60, 50), colors::white), 60 * 50);
}

TEST_F(ImageSurfaceTest, LineIsDrawnInItsColourBothEndsIncluded) {
  s.setForeColor(kFore);
  s.line(10, 20, 30, 0, colors::gridLine);
  EXPECT_EQ(pixelsOf(s, QRect(10, 20, 31, 1), colors::gridLine), 31);
  EXPECT_EQ(at(s, 9, 20), q(kBack));
  EXPECT_EQ(at(s, 41, 20), q(kBack));
  EXPECT_EQ(pixelsOf(s, QRect(0, 0, 60, 50), kFore), 0);
}

TEST_F(ImageSurfaceTest, LineToUsesForeColor) {
  s.setForeColor(kFore);
  s.pset(5, 5);
  s.lineTo(5, 25);
  EXPECT_EQ(pixelsOf(s, QRect(5, 5, 1, 21), kFore), 21);
}

TEST_F(ImageSurfaceTest, WideLinesAndDotsAreWide) {
  s.setDrawWidth(3);
  s.line(10, 20, 30, 0, colors::gridLine);
  for (int y : {19, 20, 21}) EXPECT_EQ(at(s, 25, y), q(colors::gridLine)) << y;
  EXPECT_EQ(at(s, 25, 23), q(kBack));
  s.setForeColor(kFore);
  s.pset(40, 40);
  EXPECT_EQ(at(s, 40, 40), q(kFore));
  EXPECT_EQ(at(s, 41, 40), q(kFore));
  EXPECT_EQ(at(s, 39, 40), q(kFore));
}

TEST_F(ImageSurfaceTest, BoxIsOutlinedInForeColorAndHatchedInFillColor) {
  s.setForeColor(kFore);
  s.setFillColor(kFill);
  s.setFillStyle(FillStyle::DiagonalCross);
  s.box(10, 40, 30, -30);  // corners (10, 40) and (40, 10)
  // The outline, all four sides.
  EXPECT_EQ(pixelsOf(s, QRect(10, 10, 31, 1), kFore), 31);
  EXPECT_EQ(pixelsOf(s, QRect(10, 40, 31, 1), kFore), 31);
  EXPECT_EQ(pixelsOf(s, QRect(10, 10, 1, 31), kFore), 31);
  EXPECT_EQ(pixelsOf(s, QRect(40, 10, 1, 31), kFore), 31);
  // Inside: hatch lines in the fill colour with the back colour between them.
  const QRect inside(11, 11, 29, 29);
  const int hatch = pixelsOf(s, inside, kFill);
  const int back = pixelsOf(s, inside, kBack);
  EXPECT_GT(hatch, 29 * 2);
  EXPECT_GT(back, hatch);
  EXPECT_EQ(hatch + back, 29 * 29);
  // Nothing outside the box.
  EXPECT_EQ(pixelsOf(s, QRect(0, 0, 60, 9), kFill) + pixelsOf(s, QRect(0, 41, 60, 9), kFill), 0);
}

TEST_F(ImageSurfaceTest, TransparentBoxLeavesItsInside) {
  s.setForeColor(kFore);
  s.box(10, 10, 20, 20);
  EXPECT_EQ(pixelsOf(s, QRect(11, 11, 19, 19), kBack), 19 * 19);
}

TEST_F(ImageSurfaceTest, PrintDrawsFromTheTopLeftCornerWithoutABackground) {
  s.setForeColor(colors::black);
  s.setFontSize(18);
  s.setCurrentX(20);
  s.setCurrentY(15);
  s.print(QStringLiteral("合"));
  const int above = pixelsOf(s, QRect(0, 0, 60, 15), colors::black);
  const int left = pixelsOf(s, QRect(0, 0, 20, 50), colors::black);
  const int glyph = pixelsOf(s, QRect(20, 15, 24, 24), colors::black);
  EXPECT_EQ(above, 0);
  EXPECT_EQ(left, 0);
  EXPECT_GT(glyph, 20);
  // No background: every pixel that is not the text keeps the back colour.
  EXPECT_EQ(pixelsOf(s, QRect(0, 0, 60, 50), kBack) + pixelsOf(s, QRect(0, 0, 60, 50), colors::black), 60 * 50);
}

TEST_F(ImageSurfaceTest, PaintPictureCopiesAPartOneToOne) {
  ImageSurface source(60, 50);
  source.setBackColor(kFill);
  source.cls();
  source.line(5, 5, 0, 10, colors::gridLine);
  s.paintPicture(source, 20, 10, 10, 20, 0, 0, 10, 20);
  EXPECT_EQ(at(s, 25, 15), q(colors::gridLine));
  EXPECT_EQ(at(s, 25, 25), q(colors::gridLine));
  EXPECT_EQ(at(s, 25, 26), q(kFill));
  EXPECT_EQ(pixelsOf(s, QRect(20, 10, 10, 20), kFill), 10 * 20 - 11);
  EXPECT_EQ(at(s, 19, 10), q(kBack));
  EXPECT_EQ(at(s, 30, 10), q(kBack));
  EXPECT_EQ(at(s, 20, 30), q(kBack));
}

// Kept twice (as the print sheet keeps its copies at every print), then drawn on in every
// way the surface draws, at either ratio: the drawing after the last keep never reaches the
// kept picture.
TEST(ImageSurfaceKeep, KeptPictureIsWhatClsPaintsAfterwards) {
  testing::guiApplication();
  ImageSurface other(60, 50);
  other.setBackColor(colors::black);
  other.cls();
  const std::pair<const char*, std::function<void(ImageSurface&)>> ways[] = {
      {"straight line", [](ImageSurface& s) { s.line(0, 30, 59, 0, colors::gridLine); }},
      {"slanting line", [](ImageSurface& s) { s.line(0, 25, 59, 15, colors::gridLine); }},
      {"text", [](ImageSurface& s) { s.printAt(5, 28, QStringLiteral("合計 12")); }},
      {"copied picture", [&other](ImageSurface& s) { s.paintPicture(other, 0, 25, 60, 20, 0, 0, 60, 20); }},
  };
  for (const double ratio : {1.0, 2.0})
    for (const auto& [what, draw] : ways) {
      SCOPED_TRACE(::testing::Message() << what << " at ratio " << ratio);
      ImageSurface s(60, 50, ratio);
      s.setBackColor(kBack);
      s.cls();
      s.line(0, 5, 59, 0, colors::gridLine);
      s.keepDrawingAsPicture();
      s.line(0, 15, 59, 0, colors::gridLine);
      s.keepDrawingAsPicture();
      // A rectangle of the drawing in the image's pixels, and how many it holds.
      const auto r = static_cast<int>(ratio);
      const auto in = [r](int top, int height) { return QRect(0, top * r, 60 * r, height * r); };
      const int row = 60 * r * r;
      draw(s);
      EXPECT_LT(pixelsOf(s, in(25, 21), kBack), 21 * row);
      s.cls();
      EXPECT_EQ(pixelsOf(s, in(5, 1), colors::gridLine), row);
      EXPECT_EQ(pixelsOf(s, in(15, 1), colors::gridLine), row);
      EXPECT_EQ(pixelsOf(s, in(20, 30), kBack), 30 * row);
    }
}

// Cls over a kept picture writes into the surface's own image: a copy taken before stays
// as it was.
TEST_F(ImageSurfaceTest, ClsOverAKeptPictureLeavesEarlierCopiesAsTheyWere) {
  s.line(0, 5, 59, 0, colors::gridLine);
  s.keepDrawingAsPicture();
  s.line(0, 30, 59, 0, kFore);
  const QImage before = s.image();
  s.cls();
  EXPECT_EQ(before.pixelColor(10, 30), q(kFore));
  EXPECT_EQ(at(s, 10, 30), q(kBack));
  EXPECT_EQ(at(s, 10, 5), q(colors::gridLine));
  s.cls();  // again, now that nobody else holds the image
  EXPECT_EQ(pixelsOf(s, QRect(0, 5, 60, 1), colors::gridLine), 60);
  EXPECT_EQ(pixelsOf(s, QRect(0, 0, 60, 5), kBack), 60 * 5);
}

// A surface not drawn on yet shows the back colour it started with, whatever the back
// colour is set to before the first Cls.
TEST(ImageSurfaceImage, ASurfaceNotDrawnOnIsItsStartingBackColour) {
  testing::guiApplication();
  for (const double ratio : {1.0, 2.0}) {
    ImageSurface s(30, 20, ratio);
    s.setBackColor(kBack);
    const QImage& image = s.image();
    ASSERT_EQ(image.size(), QSize(30, 20) * ratio);
    EXPECT_EQ(image.devicePixelRatio(), ratio);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixelColor(x, y), q(colors::white)) << x << ", " << y;
  }
}

}  // namespace
}  // namespace tabulark
