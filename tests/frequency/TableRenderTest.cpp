// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders real tables into images. The images go to $TABULARK_SHOTS when it is set, for a
// developer to look at; the checks here are on pixels the layout fixes.
#include "FrequencyFixture.h"
#include "GuiApplication.h"
#include "app/Application.h"
#include "render/Fonts.h"
#include "render/ProgramPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using testing::ScriptedShell;

// A program whose table picture is a real image.
struct RenderProgram {
  RenderProgram() : shell(QDir(folder.path()).absolutePath()), program(shell, pictures.surfaces()) {
    testing::guiApplication();
    startUp(program);
  }

  void fill(int k, const QString& header, std::vector<double> values) {
    DataSet& d = program.state.dataSet(k);
    std::sort(values.begin(), values.end());
    d.dataLines[0] = header;
    for (std::size_t i = 0; i < values.size(); ++i) d.dataLines[i + 1] = canonicalText(values[i]);
    d.lineCount = static_cast<int>(values.size()) + 1;
    d.maxValue = values.back();
    program.mainWindow.dataSetChecks[static_cast<std::size_t>(k - 1)].value = 1;
  }

  void table(const QString& start, const QString& width) {
    program.mainWindow.startBox.text = start;
    program.mainWindow.widthBox.text = width;
    program.mainWindow.tableButton.click();
  }

  void save(const QString& name) const {
    const QString dir = qEnvironmentVariable("TABULARK_SHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    tablePicture.image().save(QDir(dir).filePath(name + QStringLiteral(".png")));
  }

  QTemporaryDir folder;
  ScriptedShell shell;
  ProgramPictures pictures;
  const ImageSurface& tablePicture = pictures.tablePicture;
  Program program;
};

bool isDark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 80; }

// Dark pixels in a rectangle: where a text was drawn.
int darkPixels(const QImage& image, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += isDark(image, x, y) ? 1 : 0;
  return n;
}

const std::vector<double> kClass1{62,  75,  81,  88,  90,  95,  99,  101, 104, 108, 110, 112, 113,
                                  118, 121, 125, 127, 133, 139, 141, 148, 156, 171, 182, 215};
const std::vector<double> kClass2{55,  68,  72,  79,  84,  86,  93,  97,  102, 103, 105, 109, 115,
                                  117, 119, 124, 126, 131, 137, 144, 152, 160, 168, 199, 236, 240};

TEST(TableRender, OneDataSet) {
  RenderProgram r;
  r.fill(1, QStringLiteral("年間消費電力量(kWh/年) 2006年12月(台)"), kClass1);
  r.table(QStringLiteral("50"), QStringLiteral("20"));
  ASSERT_EQ(r.program.state.classCount, 9);
  r.save(QStringLiteral("table-one"));
  const QImage& img = r.tablePicture.image();
  EXPECT_EQ(img.pixel(5, 5), qRgb(255, 255, 128));  // light yellow
  for (int y : {10, 11, 60, 61, 580, 581, 610, 611}) EXPECT_TRUE(isDark(img, 100, y)) << y;
  EXPECT_TRUE(isDark(img, 190, 300));
  EXPECT_FALSE(isDark(img, 260, 300));  // one data column only
  // h = 56: separators at 75 + 56 i.
  EXPECT_TRUE(isDark(img, 100, 131));
  EXPECT_TRUE(isDark(img, 100, 523));
  EXPECT_FALSE(isDark(img, 100, 579));
  // Texts: the name, the first class, its count and the total.
  EXPECT_GT(darkPixels(img, QRect(15, 20, 100, 16)), 20);
  EXPECT_GT(darkPixels(img, QRect(30, 91, 150, 24)), 20);
  EXPECT_GT(darkPixels(img, QRect(205, 91, 50, 24)), 10);
  EXPECT_GT(darkPixels(img, QRect(205, 582, 50, 24)), 10);
}

TEST(TableRender, BothDataSets) {
  RenderProgram r;
  r.fill(1, QStringLiteral("年間消費電力量(kWh/年) 2006年12月(台)"), kClass1);
  r.fill(2, QStringLiteral("年間消費電力量(kWh/年) 2016年12月(台)"), kClass2);
  r.table(QStringLiteral("50"), QStringLiteral("20"));
  ASSERT_EQ(r.program.state.classCount, 10);
  r.save(QStringLiteral("table-both"));
  const QImage& img = r.tablePicture.image();
  EXPECT_TRUE(isDark(img, 260, 300));
  EXPECT_GT(darkPixels(img, QRect(270, 88, 45, 24)), 10);
  EXPECT_GT(darkPixels(img, QRect(270, 582, 45, 24)), 10);
}

TEST(TableRender, RelativeFrequencies) {
  RenderProgram r;
  r.fill(1, QStringLiteral("身長(cm) 1組(人)"), kClass1);
  r.fill(2, QStringLiteral("身長(cm) 2組(人)"), kClass2);
  r.program.mainWindow.relativeCheck.value = 1;
  r.table(QStringLiteral("50"), QStringLiteral("12.5"));
  ASSERT_EQ(r.program.state.classCount, 16);
  r.save(QStringLiteral("table-relative"));
  const QImage& img = r.tablePicture.image();
  // No units over the columns; "1" in both total cells.
  EXPECT_EQ(darkPixels(img, QRect(220, 40, 30, 16)), 0);
  EXPECT_GT(darkPixels(img, QRect(222, 582, 20, 24)), 5);
  EXPECT_GT(darkPixels(img, QRect(285, 582, 20, 24)), 5);
}

// Pure black pixels in a rectangle: texts (the lines are drawn in colour 3).
int textPixels(const QImage& image, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
  return n;
}

// Class texts with two decimals and three-digit bounds, and a series label of digits, are
// wider in the substitute face than their columns: they end left of the line after them.
TEST(TableRender, TextsEndLeftOfTheLinesAfterThem) {
  RenderProgram r;
  r.fill(1, QStringLiteral("身長(cm) 2006年12月(人)"), {100.1, 100.3, 100.6, 101.2, 101.9});
  r.fill(2, QStringLiteral("身長(cm) 2016年12月(人)"), {100.2, 101.5});
  r.table(QStringLiteral("100"), QStringLiteral("0.25"));
  ASSERT_EQ(r.program.state.classCount, 8);
  r.save(QStringLiteral("table-narrowed"));
  const QImage& img = r.tablePicture.image();
  // Right of the line at x 190 and short of data set 1's label (195) and values (205).
  EXPECT_EQ(textPixels(img, QRect(190, 12, 5, 566)), 0);
  // Right of the line at x 260 and short of data set 2's label (265) and values (270).
  EXPECT_EQ(textPixels(img, QRect(260, 12, 5, 598)), 0);
  // The texts are there, from where they start: class texts from x 30, the label from 195.
  const int h = 505 / 8;
  for (int i = 0; i < 8; ++i) {
    const QRect row(0, static_cast<int>(72 + (h - 18) / 2.0 + i * h), 190, 24);
    EXPECT_GT(textPixels(img, row), 100) << i;
    EXPECT_EQ(textPixels(img, row.adjusted(0, 0, 30 - 190, 0)), 0) << i;
  }
  EXPECT_GT(textPixels(img, QRect(195, 20, 65, 16)), 50);
}

}  // namespace
}  // namespace tabulark
