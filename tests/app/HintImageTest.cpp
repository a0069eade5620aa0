// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"
#include "WidgetProgram.h"
#include "render/QtColor.h"
#include "ui/hint/HintImage.h"
#include "ui/parts/ProgramWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using testing::TestProgram;
using testing::WidgetProgram;

// Checks the hint from its sample lines to its finished picture. The two writeSamples overloads
// hand the same hintDataLines to a TestProgram, whose models are read directly, or to a
// WidgetProgram, whose pictures can be compared pixel by pixel. They run before finishHintProgram,
// which takes the program through to a drawn table and graph. Later tests look at the main window
// shot, at the composed image and at the window that shows it. Images are brought to RGB32 before
// they are compared, because QImage treats different pixel formats as unequal.
void writeSamples(const TestProgram& t) {
  t.writeDataLines(1, hintDataLines(1));
  t.writeDataLines(2, hintDataLines(2));
}

void writeSamples(const WidgetProgram& w) {
  for (int k = 1; k <= 2; ++k) {
    // The names must be 1.txt and 2.txt in the program's own folder. ASSERT_TRUE can stand here
    // only because the helper returns void.
    QFile file(QDir(w.folder.path()).filePath(QString::number(k) + QStringLiteral(".txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The join puts CR LF between the lines and none after the last.
    file.write(hintDataLines(k).join(QStringLiteral("\r\n")).toUtf8());
  }
}

// Collects the pixel values in a set and returns its size. QRect::bottom() and right() are the
// last row and column inside the area, hence the <= in both loops: a width of 659 starting at 0
// ends at x 658. The area must lie within the image.
int distinctColours(const QImage& image, const QRect& area) {
  QSet<QRgb> seen;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) seen.insert(image.pixel(x, y));
  return static_cast<int>(seen.size());
}

// Counts a pixel only when red, green and blue are each within the tolerance; alpha is ignored.
// With black and a tolerance of 60, (60, 60, 60) counts but (61, 0, 0) does not.
int pixelsNear(const QImage& image, const QRect& area, QColor colour, int tolerance) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance &&
          std::abs(c.blue() - colour.blue()) <= tolerance)
        ++n;
    }
  return n;
}

void saveImage(const QImage& image, const QString& name) {
  const QString dir = qEnvironmentVariable("TABULARK_SHOTS");
  // Without TABULARK_SHOTS in the environment nothing is written, so an ordinary run leaves no
  // pictures behind.
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  image.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

TEST(HintData, HeaderLineHoldsNamePartSpaceSeriesPartWithUnitsInBrackets) {
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    const QStringList lines = hintDataLines(k);
    // A header and at least one value are needed: first() requires a line, and the loop over the
    // values would otherwise check nothing.
    ASSERT_GE(lines.size(), 2);
    const QString& header = lines.first();
    // Exactly one ASCII space means that the split gives two parts, as "身長(cm) 1組(人)" gives
    // "身長(cm)" and "1組(人)". An ideographic space (U+3000) would not be split, so it is ruled out
    // separately.
    EXPECT_EQ(header.count(QLatin1Char(' ')), 1);
    EXPECT_FALSE(header.contains(QChar(0x3000)));
    const QStringList parts = header.split(QLatin1Char(' '));
    for (const QString& part : parts) {
      EXPECT_TRUE(part.contains(QLatin1Char('('))) << part.toStdString();
      EXPECT_TRUE(part.endsWith(QLatin1Char(')'))) << part.toStdString();
    }
    // Starts at 1 to pass over the header. toInt leaves ok false for an empty line and for text
    // such as 151.3, so the sample values have to be whole numbers.
    for (qsizetype i = 1; i < lines.size(); ++i) {
      bool ok = false;
      lines[i].toInt(&ok);
      EXPECT_TRUE(ok) << lines[i].toStdString();
    }
  }
}

// The steps run on the program's own handlers.
TEST(HintProgram, SampleFilesGiveATwoSeriesTableAndPolygon) {
  TestProgram t;
  writeSamples(t);
  finishHintProgram(t.program);
  ASSERT_TRUE(t.mainWindow().dataSetChecks[0].enabled);
  ASSERT_TRUE(t.mainWindow().dataSetChecks[1].enabled);

  EXPECT_TRUE(t.mainWindow().dataSetChecks[0].ticked());
  EXPECT_TRUE(t.mainWindow().dataSetChecks[1].ticked());
  EXPECT_EQ(t.mainWindow().startBox.text, QStringLiteral("0"));
  EXPECT_EQ(t.mainWindow().widthBox.text, QStringLiteral("5"));
  EXPECT_EQ(t.mainWindow().graphKind.selected, 1);
  EXPECT_FALSE(t.mainWindow().relativeCheck.ticked());
  EXPECT_TRUE(t.shell.messages.empty());
  EXPECT_TRUE(t.shell.created.empty());
  // Twelve classes of width 5 starting at 0 reach up to 60.
  EXPECT_EQ(t.state().classCount, 12);
  EXPECT_EQ(t.dataSet(1).total, 30);
  EXPECT_EQ(t.dataSet(2).total, 30);
  EXPECT_EQ(t.state().xStep, 31);

  // Both series are drawn on the graph, each in its own colour.
  bool drawn[2] = {false, false};
  // Only calls since the last clearing are looked at, so a series that was drawn and then wiped
  // does not pass. The clearing itself is skipped because its colour draws no series.
  for (const DrawCall& c : t.graphPicture.callsSinceCls()) {
    if (c.kind == DrawCall::Kind::Cls) continue;
    if (c.color == colors::dataSet1) drawn[0] = true;
    if (c.color == colors::dataSet2) drawn[1] = true;
  }
  EXPECT_TRUE(drawn[0]);
  EXPECT_TRUE(drawn[1]);
}

TEST(HintImage, MainWindowShotShowsThePicturesOfTheFinishedProgram) {
  WidgetProgram w;
  writeSamples(w);
  finishHintProgram(w.program);
  w.window->refresh();

  // The shot takes nothing from w, so the equal title and pictures below show that it reaches the
  // same result on its own.
  const HintShot taken = hintMainWindowShot();
  EXPECT_EQ(taken.title, w.window->windowTitle());
  const QImage shot = taken.image.convertToFormat(QImage::Format_RGB32);
  saveImage(shot, QStringLiteral("hint-main-window"));
  // Fatal, because the copies below are cut out at fixed coordinates that hold only at this size.
  ASSERT_EQ(shot.size(), QSize(kMainWindowWidth, kMainWindowHeight));
  EXPECT_EQ(shot.copy(144, 64, kTableWidth, kTableHeight),
            w.tablePicture.image().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(shot.copy(480, 64, kGraphWidth, kGraphHeight),
            w.graphPicture.image().convertToFormat(QImage::Format_RGB32));
  // The window around the pictures: the main window's dark green.
  EXPECT_EQ(shot.pixelColor(5, 300), QColor(0, 128, 0));
}

TEST(HintImage, IsSixFiveNineByFourEightyOneAndShowsItsParts) {
  testing::widgetApplication();
  const QImage image = hintImage().convertToFormat(QImage::Format_RGB32);
  saveImage(image, QStringLiteral("hint-image"));
  ASSERT_EQ(image.size(), QSize(659, 481));
  EXPECT_GT(distinctColours(image, image.rect()), 50);

  const HintLayout layout = hintLayout();
  EXPECT_TRUE(image.rect().contains(layout.mainWindow));
  // The editors may touch the main window but not share a pixel with it. The text count leaves out
  // 40 pixels at the top of each editor, 14 at the right and 2 on the other sides.
  for (const QRect& editor : layout.editor) {
    EXPECT_TRUE(image.rect().contains(editor));
    EXPECT_FALSE(editor.intersects(layout.mainWindow));
    // Dark text on the editor's white page.
    EXPECT_GT(pixelsNear(image, editor.adjusted(2, 40, -14, -2), Qt::black, 60), 100);
  }
  // The scaled main window: mostly the main window's green on the left, the light yellow pictures.
  const QRect client = layout.mainClient;
  // The strip has 50 x 150 = 7500 pixels, of which more than 3000 must be green, which leaves room
  // for the controls. The tolerance of 24 allows for colours blended by the scaling.
  EXPECT_GT(pixelsNear(image, QRect(client.left(), client.top() + 30, 50, 150), QColor(0, 128, 0), 24), 3000);
  EXPECT_GT(pixelsNear(image, client, toQColor(colors::lightYellow), 24), 40000);
  // Built once.
  EXPECT_EQ(hintImage().constBits(), hintImage().constBits());
}

TEST(HintImage, ComposesAroundAnyShot) {
  testing::widgetApplication();
  // A null image, one far smaller than the result and one larger than it with an alpha format: the
  // composed size must not depend on the shot. fill() does nothing on the null image.
  QImage shots[] = {QImage(), QImage(3, 2, QImage::Format_RGB32), QImage(2000, 1400, QImage::Format_ARGB32)};
  for (QImage& shot : shots) {
    shot.fill(Qt::gray);
    SCOPED_TRACE(shot.width());
    const QImage image = composeHintImage({shot, QStringLiteral("MainWindow")});
    EXPECT_EQ(image.size(), QSize(659, 481));
  }
}

TEST(HintImage, HintButtonOpensTheHintWindowWithThePicture) {
  WidgetProgram w;
  w.child<QPushButton>("HintButton")->click();
  ProgramWindow* hintWindow = w.window->windowOf(w.program.hintWindow);
  ASSERT_NE(hintWindow, nullptr);
  EXPECT_TRUE(hintWindow->isVisible());
  auto* image = hintWindow->findChild<QLabel*>(QStringLiteral("Picture"));
  ASSERT_NE(image, nullptr);
  // The picture keeps its full 659 x 481 pixels, so it is shown unscaled; it ends at x 667 and y
  // 521.
  EXPECT_EQ(image->geometry(), QRect(8, 40, 659, 481));
  EXPECT_EQ(image->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
            hintImage().convertToFormat(QImage::Format_RGB32));
  testing::saveShot(hintWindow, QStringLiteral("hint-window"));
}

}  // namespace
}  // namespace tabulark

namespace tabulark {
namespace {

// On a screen at 200 % the picture has four pixels to each of its own, and brought back to
// its own size it is the picture of 100 %: the same parts in the same places.
TEST(HintImage, AtRatioTwoHasTheScreensPixelsAndTheSameLayout) {
  testing::WidgetProgram w;  // the application and its fonts
  const QImage one = hintImage().convertToFormat(QImage::Format_RGB32);
  const QImage two = hintImage(2.0);
  ASSERT_EQ(two.size(), QSize(2 * kHintImageWidth, 2 * kHintImageHeight));
  // The ratio makes Qt lay the 1318 x 962 pixels out as 659 x 481, so the picture takes the same
  // room in the window.
  EXPECT_EQ(two.devicePixelRatio(), 2.0);
  const QImage back =
      two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
  // Sums the differences of three channels over the whole picture. For 659 x 481 the divisor below
  // is 950937, and since the division drops the remainder, sums up to 5705621 pass.
  long long difference = 0;
  for (int y = 0; y < one.height(); ++y)
    for (int x = 0; x < one.width(); ++x) {
      const QColor a = one.pixelColor(x, y);
      const QColor b = back.pixelColor(x, y);
      difference += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    }
  // Under six levels of 255 a channel on average: edges of texts differ, nothing moved.
  EXPECT_LT(difference / (qint64{one.width()} * one.height() * 3), 6);
}

}  // namespace
}  // namespace tabulark
