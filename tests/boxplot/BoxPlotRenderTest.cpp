// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The box-plot drawing on a real image surface, measured with the real font: every text
// within the picture's margins, no ink in its outer column or row, and no two numbers of the
// scale running together.
#include "GuiApplication.h"
#include "boxplot/BoxPlotDrawing.h"
#include "core/Program.h"
#include "render/ImageSurface.h"
#include "render/QtColor.h"
#include "surface/RecordingSurface.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tabulark {
namespace {

// Records the calls, with the widths the image surface measures.
class RecordingWithTheFont : public RecordingSurface {
 public:
  RecordingWithTheFont() : RecordingSurface(kBoxPlotWidth, kBoxPlotHeight) {}
  float textWidth(const QString& text) const override {
    font_.setFontSize(fontSize());
    font_.setFontBold(fontBold());
    return font_.textWidth(text);
  }

 private:
  mutable ImageSurface font_{1, 1};
};

std::vector<BoxPlotSeries> plotOf(const std::vector<double>& values) {
  const FiveNumbers f = fiveNumbers(values);
  return {{QStringLiteral("1組"), f, f.median, colors::dataSet1}};
}

// The pixels of the image in the drawing's outer column and row on each side that are not
// the back colour.
int inkOnTheEdges(const ImageSurface& s, int ratio) {
  const QImage& image = s.image();
  const QColor back = toQColor(colors::lightYellow);
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const bool edge = x < ratio || y < ratio || x >= image.width() - ratio || y >= image.height() - ratio;
      if (edge && image.pixelColor(x, y) != back) ++ink;
    }
  return ink;
}

// The first and last image columns in which the text, drawn alone where it was drawn, puts ink.
std::pair<int, int> inkColumns(const DrawCall& print, int ratio) {
  ImageSurface s(kBoxPlotWidth, kBoxPlotHeight, ratio);
  s.setBackColor(colors::white);
  s.cls();
  s.setFontSize(print.fontSize);
  s.printAt(print.x1, print.y1, print.text);
  const QImage& image = s.image();
  int first = image.width();
  int last = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != Qt::white) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  return {first, last};
}

struct RenderCase {
  const char* name;
  std::vector<double> values;
  QString title;
};

const RenderCase kCases[] = {
    {"last number 100000", {12000, 98000}, QStringLiteral("売上(円)")},
    {"numbers of seven digits", {0.001, 1000003}, QStringLiteral("距離(m)")},
    {"a long title",
     {2, 20},
     QStringLiteral("50m走 (time of the run of every pupil of the class this year and last year, s)")},
    {"long decimals", {1234567.5, 1234568.9}, QStringLiteral("x")},
    {"the ends of the double range", {-1.7e308, 1.7e308}, QStringLiteral("x")},
    {"subnormal values", {4.9e-324, 1e-320}, QStringLiteral("x")},
    {"long numbers near the top", {1.61234567891234e308, 1.79654321098765e308}, QStringLiteral("x")},
    {"one value", {10.123}, QStringLiteral("x")},
};

TEST(BoxPlotRender, NoInkOnThePicturesEdgesAndNoNumbersRunTogether) {
  testing::guiApplication();
  for (const int ratio : {1, 2}) {
    for (const RenderCase& c : kCases) {
      SCOPED_TRACE(::testing::Message() << c.name << " at ratio " << ratio);
      ImageSurface image(kBoxPlotWidth, kBoxPlotHeight, ratio);
      image.setBackColor(colors::lightYellow);
      drawBoxPlotPicture(image, plotOf(c.values), c.title);
      EXPECT_EQ(inkOnTheEdges(image, ratio), 0);

      RecordingWithTheFont recorded;
      drawBoxPlotPicture(recorded, plotOf(c.values), c.title);
      std::vector<DrawCall> numbers;
      for (const DrawCall& p : recorded.prints()) {
        ImageSurface measure(1, 1);
        measure.setFontSize(p.fontSize);
        EXPECT_GE(p.x1, boxplot::kMargin) << p.text.toStdString();
        EXPECT_LE(p.x1 + measure.textWidth(p.text), kBoxPlotWidth - boxplot::kMargin) << p.text.toStdString();
        if (p.y1 == static_cast<float>(boxplot::kAxisY + 8)) numbers.push_back(p);
      }
      ASSERT_GE(numbers.size(), 2U);
      // At least one clear column of the drawing between one number's ink and the next's.
      for (std::size_t i = 1; i < numbers.size(); ++i)
        EXPECT_GT(inkColumns(numbers[i], ratio).first, inkColumns(numbers[i - 1], ratio).second + ratio)
            << numbers[i - 1].text.toStdString() << " / " << numbers[i].text.toStdString();
    }
  }
}

TEST(BoxPlotRender, NoInkOnThePicturesEdgesForRangesOfEverySize) {
  testing::guiApplication();
  ImageSurface image(kBoxPlotWidth, kBoxPlotHeight);
  image.setBackColor(colors::lightYellow);
  for (int exponent = -6; exponent <= 9; ++exponent) {
    for (const double mantissa : {-98.5, -3.7, 1.2, 12.0, 45.5}) {
      for (const double stretch : {1.01, 2.0, 8.1}) {
        const double lowest = mantissa * std::pow(10.0, exponent);
        const double highest = lowest + std::fabs(lowest) * stretch;
        SCOPED_TRACE(::testing::Message() << lowest << " to " << highest);
        drawBoxPlotPicture(image, plotOf({lowest, highest}), QStringLiteral("長さ(m)"));
        ASSERT_EQ(inkOnTheEdges(image, 1), 0);
      }
    }
  }
}

}  // namespace
}  // namespace tabulark
