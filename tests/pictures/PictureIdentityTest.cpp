// Every picture the program draws, compared pixel for pixel with the expected picture in
// tests/pictures/expected/<case>.png: the nine graph cases, the table cases, the print
// sheet's copies and its whole page, the hint picture, and the main and hint windows as
// they stand on the screen. Each picture is drawn through the real handlers onto the real
// ImageSurface; README.md in this folder says how to look at a mismatch and how to renew
// the expected pictures.

#include "WidgetProgram.h"
#include "ui/hint/HintImage.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/sheet/SheetPage.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPushButton>
#include <QSet>

#include <gtest/gtest.h>

#include <vector>

namespace tabulark {
namespace {

using testing::widgetApplication;
using testing::WidgetProgram;

const QString kExpectedDir = QStringLiteral(TABULARK_SOURCE_DIR "/tests/pictures/expected");
const QString kMismatchDir = QStringLiteral(TABULARK_MISMATCH_DIR);

bool renewing() { return qEnvironmentVariableIntValue("TABULARK_UPDATE_PICTURES") == 1; }

// Saved losslessly and small: with a palette when the picture has at most 256 colours,
// otherwise with 8 bits a channel (and alpha only when a pixel is not opaque).
bool savePng(const QImage& picture, const QString& path) {
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  QList<QRgb> palette;
  QSet<QRgb> seen;
  bool opaque = true;
  for (int y = 0; y < argb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      opaque = opaque && qAlpha(row[x]) == 255;
      if (palette.size() <= 256 && !seen.contains(row[x])) {
        seen.insert(row[x]);
        palette.push_back(row[x]);
      }
    }
  }
  QImage stored;
  if (palette.size() <= 256) {
    QHash<QRgb, uchar> index;
    for (qsizetype i = 0; i < palette.size(); ++i) index.insert(palette[i], static_cast<uchar>(i));
    stored = QImage(argb.size(), QImage::Format_Indexed8);
    stored.setColorTable(palette);
    for (int y = 0; y < argb.height(); ++y) {
      const auto* from = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
      uchar* to = stored.scanLine(y);
      for (int x = 0; x < argb.width(); ++x) to[x] = index.value(from[x]);
    }
  } else {
    stored = opaque ? argb.convertToFormat(QImage::Format_RGB32) : argb;
  }
  QImageWriter writer(path, "png");
  writer.setCompression(100);  // the strongest
  return writer.write(stored);
}

// The pixels where two pictures differ, the picture a pixel lacks counting as different.
struct Difference {
  long long pixels = 0;
  QRect bounds;
  QImage image;  // the expected picture faded, every differing pixel red
};

Difference differenceOf(const QImage& expected, const QImage& actual) {
  Difference d;
  d.image = QImage(expected.size().expandedTo(actual.size()), QImage::Format_RGB32);
  for (int y = 0; y < d.image.height(); ++y)
    for (int x = 0; x < d.image.width(); ++x) {
      const bool inBoth = expected.rect().contains(x, y) && actual.rect().contains(x, y);
      if (inBoth && expected.pixel(x, y) == actual.pixel(x, y)) {
        const QRgb e = expected.pixel(x, y);
        d.image.setPixel(x, y, qRgb(191 + qRed(e) / 4, 191 + qGreen(e) / 4, 191 + qBlue(e) / 4));
      } else {
        d.image.setPixel(x, y, qRgb(255, 0, 0));
        ++d.pixels;
        d.bounds |= QRect(x, y, 1, 1);
      }
    }
  return d;
}

std::string rectText(const QRect& r) {
  return QStringLiteral("x %1..%2, y %3..%4").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom()).toStdString();
}

// Compares the picture with tests/pictures/expected/<name>.png; with TABULARK_UPDATE_PICTURES=1
// writes that file instead wherever a pixel differs.
void expectSamePicture(const QString& name, const QImage& picture) {
  SCOPED_TRACE(name.toStdString());
  ASSERT_FALSE(picture.isNull());
  const QImage actual = picture.convertToFormat(QImage::Format_ARGB32);
  const QString expectedPath = QDir(kExpectedDir).filePath(name + QStringLiteral(".png"));
  QImageReader reader(expectedPath);
  const QImage expected = reader.read().convertToFormat(QImage::Format_ARGB32);
  if (renewing()) {
    if (expected != actual) {
      ASSERT_TRUE(savePng(actual, expectedPath)) << expectedPath.toStdString();
    }
    return;
  }

  const QString actualPath = QDir(kMismatchDir).filePath(name + QStringLiteral("-actual.png"));
  const QString diffPath = QDir(kMismatchDir).filePath(name + QStringLiteral("-diff.png"));
  if (!expected.isNull() && expected == actual) {
    QFile::remove(actualPath);  // from an earlier failing run
    QFile::remove(diffPath);
    return;
  }
  ASSERT_TRUE(QDir().mkpath(kMismatchDir));
  ASSERT_TRUE(savePng(actual, actualPath));
  if (expected.isNull()) {
    QFile::remove(diffPath);
    FAIL() << "no expected picture " << expectedPath.toStdString() << " (" << reader.errorString().toStdString()
           << ")\n  the picture drawn: " << actualPath.toStdString()
           << "\n  scripts/update_pictures.sh makes it, once the picture drawn is right";
  }
  const Difference d = differenceOf(expected, actual);
  ASSERT_TRUE(d.image.save(diffPath));
  ADD_FAILURE() << d.pixels << " pixels differ from " << expectedPath.toStdString() << ", within " << rectText(d.bounds)
                << "; expected " << expected.width() << "x" << expected.height() << ", drawn " << actual.width() << "x"
                << actual.height() << "\n  the picture drawn: " << actualPath.toStdString()
                << "\n  the pixels that differ, in red: " << diffPath.toStdString()
                << "\n  if the change is meant: scripts/update_pictures.sh";
}

// Heights of pupils in two years, one value a line as a pupil types them.
const char* const kHeights1 =
    "身長(cm) 2006年(人)\r\n142\r\n147\r\n151\r\n138\r\n155\r\n149\r\n160\r\n152\r\n146\r\n158\r\n"
    "150\r\n144\r\n153\r\n149\r\n157\r\n141\r\n163\r\n148\r\n152\r\n154\r\n139\r\n151\r\n147\r\n"
    "156\r\n150\r\n145\r\n159\r\n153\r\n148\r\n162\r\n";
const char* const kHeights2 =
    "身長(cm) 2016年(人)\r\n145\r\n150\r\n153\r\n141\r\n158\r\n151\r\n166\r\n155\r\n149\r\n161\r\n"
    "152\r\n147\r\n156\r\n150\r\n160\r\n144\r\n168\r\n151\r\n154\r\n157\r\n143\r\n155\r\n"
    "149\r\n159\r\n153\r\n170\r\n";

// The main window on image surfaces with both data files loaded through the load buttons.
struct PictureProgram : WidgetProgram {
  PictureProgram() {
    writeFile("1.txt", kHeights1);
    writeFile("2.txt", kHeights2);
    program.mainWindow.loadButton1.click();
    program.mainWindow.loadButton2.click();
  }

  void writeFile(const char* name, const char* bytes) const {
    QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  }

  // The table (the table button), then the graph button as the user leaves the controls.
  void draw(bool first, bool second, bool relative, bool histogram, const QString& start = QStringLiteral("135"),
            const QString& width = QStringLiteral("5")) {
    MainWindowControls& f = program.mainWindow;
    f.dataSetChecks[0].setValue(first ? 1 : 0);
    f.dataSetChecks[1].setValue(second ? 1 : 0);
    f.relativeCheck.setValue(relative ? 1 : 0);
    if (!relative) f.graphKind.select(histogram ? 0 : 1);
    f.startBox.text = start;
    f.widthBox.text = width;
    f.tableButton.click();
    f.graphButton.click();
  }
};

// No picture of the list equals an earlier one.
void expectAllDistinct(const std::vector<QImage>& pictures) {
  for (std::size_t i = 0; i < pictures.size(); ++i)
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(pictures[i], pictures[j]) << "pictures " << j << " and " << i;
}

struct Case {
  const char* name;
  bool first, second, relative, histogram;
};

// The graph for every choice of data sets, as histogram, polygon and relative polygon
// (relative frequencies are drawn as polygons only).
const Case kGraphCases[] = {
    {"graph-histogram-1", true, false, false, true},   {"graph-histogram-2", false, true, false, true},
    {"graph-histogram-both", true, true, false, true}, {"graph-polygon-1", true, false, false, false},
    {"graph-polygon-2", false, true, false, false},    {"graph-polygon-both", true, true, false, false},
    {"graph-relative-1", true, false, true, false},    {"graph-relative-2", false, true, true, false},
    {"graph-relative-both", true, true, true, false},
};

TEST(PictureIdentity, GraphCases) {
  std::vector<QImage> drawn;
  for (const Case& c : kGraphCases) {
    PictureProgram p;
    p.draw(c.first, c.second, c.relative, c.histogram);
    ASSERT_GE(p.program.state.classCount, 6) << c.name;  // the table was made
    expectSamePicture(QString::fromLatin1(c.name), p.graphPicture.image());
    drawn.push_back(p.graphPicture.image());
  }
  expectAllDistinct(drawn);
}

TEST(PictureIdentity, TableCases) {
  struct TableCase {
    const char* name;
    bool first, second, relative;
    const char* start;
    const char* width;
  };
  const TableCase cases[] = {
      {"table-1", true, false, false, "135", "5"},
      {"table-2", false, true, false, "135", "5"},
      {"table-both", true, true, false, "135", "5"},
      {"table-relative-both", true, true, true, "135", "5"},
      {"table-decimal-width", true, true, false, "137.5", "2.5"},  // bounds in "0.0"
      {"table-many-classes", true, true, false, "136", "1"},
  };
  std::vector<QImage> drawn;
  for (const TableCase& c : cases) {
    PictureProgram p;
    p.draw(c.first, c.second, c.relative, false, QString::fromLatin1(c.start), QString::fromLatin1(c.width));
    expectSamePicture(QString::fromLatin1(c.name), p.tablePicture.image());
    drawn.push_back(p.tablePicture.image());
  }
  expectAllDistinct(drawn);
}

// The print button: the sheet's copies of both pictures and the whole page as it is printed.
TEST(PictureIdentity, PrintSheet) {
  PictureProgram p;
  p.draw(true, true, false, true);
  p.shell.answers.push_back(QStringLiteral("山田 花子"));
  p.program.mainWindow.printButton.click();
  ASSERT_EQ(p.shell.printed.size(), 1U);
  expectSamePicture(QStringLiteral("sheet-table"), p.sheetTablePicture.image());
  expectSamePicture(QStringLiteral("sheet-graph"), p.sheetGraphPicture.image());

  SheetPage page(p.program.printSheet, p.sheetTablePicture, p.sheetGraphPicture);
  page.refresh();
  page.resize(kSheetPageWidth, kSheetPageHeight);
  QImage image(page.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  page.render(&image);
  expectSamePicture(QStringLiteral("sheet-page"), image);
}

TEST(PictureIdentity, HintPicture) {
  widgetApplication();
  const HintShot shot = hintMainWindowShot();
  expectSamePicture(QStringLiteral("hint-main-window"), shot.image);
  expectSamePicture(QStringLiteral("hint-picture"), composeHintImage(shot));
}

// The main window as a pupil first sees it, and the hint window that the hint button opens over it.
TEST(PictureIdentity, Windows) {
  WidgetProgram w;
  expectSamePicture(QStringLiteral("window-start-up"), w.window->grab().toImage());
  w.child<QPushButton>("HintButton")->click();
  ProgramWindow* hint = w.window->windowOf(w.program.hintWindow);
  ASSERT_NE(hint, nullptr);
  expectSamePicture(QStringLiteral("window-hint"), hint->grab().toImage());
}

}  // namespace
}  // namespace tabulark
