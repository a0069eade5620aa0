// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures on a scaled screen: at ratio 2 every line, box, dot and text stands where it
// stands at ratio 1, in pixels of the drawing, and is drawn with the finer pixels.
#include "GuiApplication.h"
#include "TestProgram.h"
#include "app/Application.h"
#include "render/ProgramPictures.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tabulark {
namespace {

using testing::ScriptedShell;

// A program over the sample files whose four pictures draw at `ratio`.
struct ScaledProgram {
  explicit ScaledProgram(double ratio)
      : shell(QDir(folder.path()).absolutePath()), pictures(ratio), program(shell, pictures.surfaces()) {
    testing::guiApplication();
    for (const char* name : {"1.txt", "2.txt"})
      QFile::copy(QStringLiteral(TABULARK_SOURCE_DIR "/data/") + QLatin1String(name),
                  QDir(folder.path()).filePath(QLatin1String(name)));
    startUp(program);
    MainWindowControls& f = program.mainWindow;
    f.loadButton1.click();
    f.loadButton2.click();
    f.tableButton.click();
  }

  QTemporaryDir folder;
  ScriptedShell shell;
  ProgramPictures pictures;
  Program program;
};

// The pixel of the drawing at (x, y) of an image at `ratio`: the colour of its block of
// image pixels when the whole block has one, else nothing.
std::optional<QRgb> blockColour(const QImage& image, int ratio, int x, int y) {
  const QRgb first = image.pixel(x * ratio, y * ratio);
  for (int dy = 0; dy < ratio; ++dy)
    for (int dx = 0; dx < ratio; ++dx)
      if (image.pixel(x * ratio + dx, y * ratio + dy) != first) return std::nullopt;
  return first;
}

// Where each colour stands, in pixels of the drawing: a pixel counts for every colour that
// any of its image pixels has.
using Places = std::map<QRgb, std::set<std::pair<int, int>>>;
Places placesOf(const QImage& image, int ratio) {
  Places places;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) places[image.pixel(x, y)].insert({x / ratio, y / ratio});
  return places;
}

// How many pixels of `a` of a colour have no pixel of that colour in `b` within two pixels.
// Two, not one: a glyph hinted at twice the size differs from the small one by a pixel here
// and there, and the end of a thick line can show half a pixel beyond the grid line drawn
// over it.
// The background is left out: between two thick lines the finer pixels may show a speck of it.
int strays(const Places& a, const Places& b, QRgb background) {
  constexpr int kNear = 2;
  int n = 0;
  for (const auto& [colour, points] : a) {
    if (colour == background) continue;
    const auto other = b.find(colour);
    for (const auto& [x, y] : points) {
      bool near = false;
      for (int dy = -kNear; dy <= kNear && !near; ++dy)
        for (int dx = -kNear; dx <= kNear && !near; ++dx)
          near = other != b.end() && other->second.count({x + dx, y + dy});
      if (!near) ++n;
    }
  }
  return n;
}

struct Comparison {
  int pixels = 0;
  int same = 0;    // one colour over the whole block, the colour of ratio 1
  int finer = 0;   // blocks of more than one colour: detail only the finer pixels show
  int strays = 0;  // ink of either image with no ink of its colour near it in the other
};

Comparison compare(const QImage& one, const QImage& two) {
  Comparison c;
  for (int y = 0; y < one.height(); ++y)
    for (int x = 0; x < one.width(); ++x) {
      ++c.pixels;
      const std::optional<QRgb> block = blockColour(two, 2, x, y);
      if (!block)
        ++c.finer;
      else if (*block == one.pixel(x, y))
        ++c.same;
    }
  const Places a = placesOf(one, 1);
  const Places b = placesOf(two, 2);
  const QRgb background = one.pixel(0, 0);
  c.strays = strays(a, b, background) + strays(b, a, background);
  return c;
}

TEST(ScaledSurface, ImagesHaveTheScreensPixelsAndTheDrawingsSize) {
  testing::guiApplication();
  const ImageSurface surface(kGraphWidth, kGraphHeight, 2.0);
  EXPECT_EQ(surface.image().size(), QSize(2 * kGraphWidth, 2 * kGraphHeight));
  EXPECT_EQ(surface.image().devicePixelRatio(), 2.0);
  EXPECT_EQ(surface.image().deviceIndependentSize(), QSizeF(kGraphWidth, kGraphHeight));
  const ImageSurface plain(kGraphWidth, kGraphHeight);
  EXPECT_EQ(plain.image().size(), QSize(kGraphWidth, kGraphHeight));
}

// Straight lines, boxes, fills, the hatch and dots of width 1 are the same pixels, each now
// a block of four.
TEST(ScaledSurface, StraightLinesBoxesAndHatchCoverTheSamePixels) {
  testing::guiApplication();
  ImageSurface one(120, 90);
  ImageSurface two(120, 90, 2.0);
  for (Surface* s : {static_cast<Surface*>(&one), static_cast<Surface*>(&two)}) {
    s->setBackColor(0x0080FFFF);
    s->cls();
    s->line(5, 7, 100, 0, 3);
    s->line(9.5F, 3, 0, 70.4F, 3);
    s->setFillStyle(FillStyle::DiagonalCross);
    s->setFillColor(0);
    s->setForeColor(0x00FF8000);
    s->box(20, 20, 40, -15.5F);
    s->box(70, 80, 30, -50);
    s->setFillStyle(FillStyle::Solid);
    s->setFillColor(0x000080FF);
    s->box(30, 60, 20, 20);
    s->pset(3, 88);
  }
  const QImage& a = one.image();
  const QImage& b = two.image();
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const std::optional<QRgb> block = blockColour(b, 2, x, y);
      ASSERT_TRUE(block.has_value()) << "pixel " << x << ", " << y << " is not one colour";
      ASSERT_EQ(*block, a.pixel(x, y)) << "pixel " << x << ", " << y;
    }
}

// The real table, graphs and print-sheet copies: the same geometry, finer texts and slopes.
TEST(ScaledSurface, TableGraphAndSheetStandWhereTheyStandAtRatioOne) {
  ScaledProgram one(1.0);
  ScaledProgram two(2.0);
  const auto check = [](const char* what, const ImageSurface& a, const ImageSurface& b) {
    SCOPED_TRACE(what);
    const Comparison c = compare(a.image(), b.image());
    EXPECT_EQ(c.strays, 0) << c.pixels << " pixels, " << c.same << " same, " << c.finer << " finer";
    // Nearly every pixel is a plain block of its colour at ratio 1 ...
    EXPECT_GT(c.same, c.pixels * 95 / 100);
    // ... and the texts and slanting lines show detail that a blown-up image cannot.
    EXPECT_GT(c.finer, 500);
  };
  check("table", one.pictures.tablePicture, two.pictures.tablePicture);
  for (int kind : {1, 0}) {  // frequency polygon, then histogram
    for (ScaledProgram* p : {&one, &two}) {
      p->program.mainWindow.graphKind.select(kind);
      p->program.mainWindow.graphButton.click();
    }
    check(kind == 1 ? "polygon" : "histogram", one.pictures.graphPicture, two.pictures.graphPicture);
  }
  for (ScaledProgram* p : {&one, &two}) {
    p->shell.answers.push_back(QStringLiteral("山田"));
    p->program.mainWindow.printButton.click();
  }
  check("sheet table", one.pictures.sheetTablePicture, two.pictures.sheetTablePicture);
  check("sheet graph", one.pictures.sheetGraphPicture, two.pictures.sheetGraphPicture);
}

}  // namespace
}  // namespace tabulark
