// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureFont.h"
#include "WidgetProgram.h"
#include "app/Application.h"
#include "graph/GraphDrawing.h"
#include "graph/GraphScales.h"
#include "numbers/TableFormats.h"

#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using testing::saveShot;
using testing::WidgetProgram;

const QColor kBack(255, 255, 128);
const QColor kGrid(3, 0, 0);
const QColor kOrange(255, 128, 0);
const QColor kCyan(0, 255, 255);
const QColor kBlack(0, 0, 0);

// Heights of pupils in two years: 8 classes from 140 cm by 5 cm, 33 and 31 values.
void fillHeights(Program& p) {
  AppState& st = p.state;
  st.classCount = 8;
  st.xStep = 43;
  st.variableUnit = QStringLiteral("(cm)");
  const int f1[] = {1, 3, 6, 9, 7, 4, 2, 1};
  const double r1[] = {0.03, 0.09, 0.18, 0.28, 0.21, 0.12, 0.06, 0.03};
  const int f2[] = {0, 2, 4, 7, 8, 6, 3, 1};
  const double r2[] = {0, 0.06, 0.13, 0.23, 0.26, 0.19, 0.10, 0.03};
  for (int k = 1; k <= 2; ++k) {
    DataSet& d = st.dataSet(k);
    d.lineCount = k == 1 ? 34 : 32;
    d.classStart = 140;
    d.classWidth = 5;
    for (std::size_t j = 0; j < 8; ++j) {
      d.frequency[j] = k == 1 ? f1[j] : f2[j];
      d.relFrequency[j] = k == 1 ? r1[j] : r2[j];
    }
    d.seriesLabel = k == 1 ? QStringLiteral("2006年") : QStringLiteral("2016年");
    d.seriesUnit = QStringLiteral("(人)");
  }
  p.mainWindow.dataSetChecks[0].value = 1;
  p.mainWindow.dataSetChecks[1].value = 1;
}

int countPixels(const QImage& image, QRect area, const QColor& c) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) == c) ++n;
  return n;
}

void show(WidgetProgram& w, const char* name, const ImageSurface& picture) {
  w.window->refresh();
  saveShot(w.window.get(), QStringLiteral("window-") + QLatin1String(name));
  const QString dir = qEnvironmentVariable("TABULARK_SHOTS");
  if (!dir.isEmpty()) picture.image().save(QDir(dir).filePath(QLatin1String(name) + QStringLiteral(".png")));
}

TEST(GraphRender, HistogramOfTwoDataSets) {
  WidgetProgram w;
  fillHeights(w.program);
  w.program.mainWindow.graphKind.selected = 0;
  drawGraph(w.program);
  show(w, "histogram-both", w.graphPicture);
  const QImage& img = w.graphPicture.image();

  EXPECT_EQ(img.pixelColor(300, 300), kBack);  // above every bar
  EXPECT_EQ(img.pixelColor(49, 300), kGrid);   // the two-pixel vertical axis
  EXPECT_EQ(img.pixelColor(50, 300), kGrid);
  EXPECT_EQ(img.pixelColor(300, 581), kGrid);  // the two-pixel horizontal axis
  // The fourth class (slot 4, x 222 to 265, up to 9 × 33 above the axis): the hatch of two
  // bars, black with gaps.
  const QRect inside(224, 300, 38, 260);
  EXPECT_GT(countPixels(img, inside, kBlack), 100);
  EXPECT_GT(countPixels(img, inside, kBack), 100);
  // The legends in their colours, data set 2 a row below data set 1.
  EXPECT_GT(countPixels(img, QRect(180, 10, 80, 20), kOrange), 20);
  EXPECT_EQ(countPixels(img, QRect(180, 10, 80, 20), kCyan), 0);
  EXPECT_GT(countPixels(img, QRect(180, 32, 80, 22), kCyan), 20);
}

TEST(GraphRender, RelativePolygonOfTwoDataSets) {
  WidgetProgram w;
  fillHeights(w.program);
  w.program.mainWindow.relativeCheck.value = 1;
  drawGraph(w.program);
  show(w, "relative-polygon-both", w.graphPicture);
  const QImage& img = w.graphPicture.image();

  // Both polygons, three pixels wide, rise from the axis at the middle of slot 0 (x 71.5).
  EXPECT_GT(countPixels(img, QRect(60, 400, 380, 175), kOrange), 200);
  EXPECT_GT(countPixels(img, QRect(60, 300, 380, 275), kCyan), 200);
  // Every fifth grid row is two pixels wide: the row of 0.05 at y 535, the row of 0.04 at 544.
  int wide = 0, thin = 0;
  for (int y = 533; y <= 537; ++y) wide += img.pixelColor(483, y) == kGrid ? 1 : 0;
  for (int y = 542; y <= 546; ++y) thin += img.pixelColor(483, y) == kGrid ? 1 : 0;
  EXPECT_EQ(wide, 2);
  EXPECT_EQ(thin, 1);
  // No series unit above the vertical axis for relative frequencies.
  EXPECT_EQ(countPixels(img, QRect(0, 0, 40, 8), kBlack), 0);
}

// The columns of a rectangle that hold a pixel of colour c, or {} when none does.
std::optional<std::pair<int, int>> columnsWith(const QImage& image, QRect area, const QColor& c) {
  std::optional<std::pair<int, int>> found;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y) != c) continue;
      if (!found) found = {x, x};
      found->first = std::min(found->first, x);
      found->second = std::max(found->second, x);
    }
  return found;
}

// The columns of a text's black pixels when it is printed freely at x in FontSize 16.
std::optional<std::pair<int, int>> printedAlone(const QString& text, float x) {
  ImageSurface alone(kGraphWidth, 40);
  alone.setFontSize(16);
  alone.setCurrentX(x);
  alone.setCurrentY(0);
  alone.print(text);
  return columnsWith(alone.image(), QRect(0, 0, kGraphWidth, 40), kBlack);
}

// Every label of the frequency and the relative scale: black pixels only left of the
// vertical axis (x 49 and 50), starting where the same text starts when printed freely.
TEST(GraphRender, ScaleLabelsEndLeftOfTheVerticalAxis) {
  testing::widgetApplication();
  ASSERT_TRUE(testing::drawsInPictureFont());
  const struct {
    const char* name;
    int lineCount;
    bool relative;
  } cases[] = {
      {"relative frequencies", 34, true},
      {"frequencies up to 100", 200, false},
      {"frequencies up to 57", 114, false},
      {"frequencies up to 25", 50, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WidgetProgram w;
    fillHeights(w.program);
    w.program.mainWindow.dataSetChecks[1].value = 0;
    w.program.state.dataSet(1).lineCount = c.lineCount;
    w.program.mainWindow.relativeCheck.value = c.relative ? 1 : 0;
    drawGraph(w.program);
    show(w, c.relative ? "scale-relative" : qPrintable(QStringLiteral("scale-%1").arg(c.lineCount)), w.graphPicture);
    const QImage& img = w.graphPicture.image();

    const double yStep = w.program.state.yStep;
    const int lines = c.relative ? graph::kRelativeLines : c.lineCount / 2;
    const int x = c.relative ? 10 : 20;
    int labels = 0;
    for (int i = 1; i <= lines; ++i) {
      const bool labelled = c.relative ? i % 5 == 0 : graph::frequencyLineLabelled(i, yStep);
      if (!labelled) continue;
      ++labels;
      const QString text = c.relative ? formatPadded(i / 100.0, 2) : formatPadded(i, 2);
      SCOPED_TRACE(text.toStdString());
      const int top = static_cast<int>(568 - i * yStep);
      const QRect row(0, top, 70, 22);  // the label's row up to x 69, right of the axis too
      const auto drawn = columnsWith(img, row, kBlack);
      ASSERT_TRUE(drawn);
      EXPECT_LT(drawn->second, 49);
      const auto free = printedAlone(text, static_cast<float>(x));
      ASSERT_TRUE(free);
      EXPECT_EQ(drawn->first, free->first);  // the left edge stays
      if (free->second < 49) {
        EXPECT_EQ(drawn->second, free->second);  // a label that fits is unchanged
      }
    }
    EXPECT_GT(labels, 10);
  }
}

// The class-boundary labels stand below the axis, and three-character labels do not run
// into each other at the narrowest spacing (every fourth line of 40 classes, 40 px apart).
TEST(GraphRender, ClassLabelsStayBelowTheAxisAndApart) {
  WidgetProgram w;
  fillHeights(w.program);
  w.program.mainWindow.dataSetChecks[1].value = 0;
  AppState& st = w.program.state;
  st.classCount = 40;
  st.xStep = 10;
  st.dataSet(1).classStart = 100;
  st.dataSet(1).classWidth = 20;  // 100, 180, …, 900: three digits each
  drawGraph(w.program);
  show(w, "class-labels-40", w.graphPicture);
  const QImage& img = w.graphPicture.image();
  EXPECT_FALSE(columnsWith(img, QRect(0, 582, kGraphWidth, 3), kBlack));  // between axis and labels
  for (int i = 1; i <= 41; i += 4) {
    SCOPED_TRACE(i);
    const int left = 38 + i * 10;
    EXPECT_TRUE(columnsWith(img, QRect(left, 585, 30, 21), kBlack));
    if (i + 4 > 41) continue;
    // A column free of text between this label and the next one, 40 px further.
    bool gap = false;
    for (int x = left + 30; x <= left + 41 && !gap; ++x) gap = !columnsWith(img, QRect(x, 585, 1, 21), kBlack);
    EXPECT_TRUE(gap);
  }
}

// The image columns of a text's black pixels when it is printed on its own at (x, 0) at the
// pixel ratio, within `room` pixels, on a surface wider than the graph.
std::optional<std::pair<int, int>> printedAlone(const QString& text, float x, double ratio, float room) {
  ImageSurface alone(kGraphWidth + 100, 30, ratio);
  alone.setFontSize(16);
  alone.printAt(x, 0, text, room);
  const QImage& image = alone.image();
  return columnsWith(image, image.rect(), kBlack);
}

// The last class boundary of the sample heights (6 classes of 5 cm from 140, "175" on line 8)
// and of one class of long labels stands too near the right edge for its text:
// it keeps its left edge and is drawn narrower, within the picture, at every pixel ratio;
// every other label is drawn as it is on its own.
TEST(GraphRender, ClassLabelsEndWithinThePicture) {
  testing::widgetApplication();
  const struct {
    const char* name;
    int classCount;
    double xStep, start, width;
    int lastLine;  // the last labelled line, the one nearest the edge
  } cases[] = {
      {"the sample heights", 6, 54, 140, 5, 8},
      {"one class of long labels", 1, 145, 12.25, 1, 3},
  };
  for (const double ratio : {1.0, 1.5, 2.0}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << " at ratio " << ratio);
      QTemporaryDir folder;
      testing::ScriptedShell shell(folder.path());
      ProgramPictures pictures(ratio);
      Program program(shell, pictures.surfaces());
      startUp(program);
      fillHeights(program);
      program.mainWindow.dataSetChecks[1].value = 0;
      AppState& st = program.state;
      st.classCount = c.classCount;
      st.xStep = c.xStep;
      st.dataSet(1).classStart = c.start;
      st.dataSet(1).classWidth = c.width;
      drawGraph(program);
      const QImage& img = pictures.graphPicture.image();
      const int edge = img.width();  // the first image column past the picture

      for (int i = 1; i <= c.lastLine; ++i) {
        if (!graph::classLineLabelled(i, c.xStep)) continue;
        const QString text = formatPadded(c.start + (i - 1) * c.width, 3);
        SCOPED_TRACE(text.toStdString());
        const float x = static_cast<float>(38 + i * c.xStep);
        // The label's rows above the variable's unit at y 605, from a little left of its
        // place up to the next line's label.
        const int left = static_cast<int>(x * ratio);
        const int from = static_cast<int>((x - 8) * ratio);
        const int right = std::min(edge, static_cast<int>((x + c.xStep) * ratio));
        const auto drawn = columnsWith(
            img, QRect(from, static_cast<int>(585 * ratio), right - from, static_cast<int>(19 * ratio)), kBlack);
        ASSERT_TRUE(drawn);
        const auto free = printedAlone(text, x, ratio, kAnyWidth);
        ASSERT_TRUE(free);
        if (i < c.lastLine) {
          EXPECT_LT(free->second, edge);
          EXPECT_EQ(drawn, free);
          continue;
        }
        EXPECT_GE(free->second, edge);  // on its own it would run past the edge
        const auto fitted = printedAlone(text, x, ratio, static_cast<float>(kGraphWidth - x));
        ASSERT_TRUE(fitted);
        EXPECT_LT(fitted->second, edge - 1);  // at least a clear column before the edge
        EXPECT_EQ(drawn, fitted);             // from the same place, at the label's x
        EXPECT_GE(drawn->first, left);
      }
    }
  }
}

TEST(GraphWindow, OptionAndRelativeCheckClicksChangeTheButtonAndTheOptions) {
  WidgetProgram w;
  auto* histogram = w.child<QRadioButton>("HistogramOption");
  auto* polygon = w.child<QRadioButton>("PolygonOption");
  auto* relativeCheck = w.child<QCheckBox>("RelativeCheck");
  auto* graphButton = w.child<QPushButton>("GraphButton");
  ASSERT_TRUE(histogram && polygon && relativeCheck && graphButton);

  histogram->click();
  EXPECT_EQ(graphButton->text(), QStringLiteral("【ヒストグラム】作成"));
  EXPECT_TRUE(histogram->isChecked());

  relativeCheck->click();
  EXPECT_EQ(graphButton->text(), QStringLiteral("【度数分布多角形】作成"));
  EXPECT_TRUE(polygon->isChecked());
  EXPECT_FALSE(histogram->isEnabled());
  saveShot(w.window.get(), QStringLiteral("window-relative-ticked"));

  relativeCheck->click();
  EXPECT_TRUE(histogram->isEnabled());
  EXPECT_FALSE(histogram->isChecked());
  EXPECT_TRUE(polygon->isChecked());
}

}  // namespace
}  // namespace tabulark
