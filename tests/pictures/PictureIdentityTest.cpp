// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture the program draws, compared pixel for pixel with the expected picture in
// tests/pictures/cases/<case>/expected.png: the graph and table cases, the print sheet's
// copies and its whole page, the hint picture, and the main and hint windows as they stand on
// the screen. Each picture is drawn through the real handlers onto the real ImageSurface.
// A case folder with a settings.txt is a case as data, run as its own test; the few that
// draw without data files are written out below. README.md in this folder says how to read
// a settings file, how to look at a mismatch and how to renew the expected pictures.

#include "PictureFont.h"
#include "WidgetProgram.h"
#include "app/FollowingWindows.h"
#include "ui/hint/HintImage.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/sheet/SheetPage.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace tabulark {
namespace {

using testing::widgetApplication;
using testing::WidgetProgram;

const QString kCasesDir = QStringLiteral(TABULARK_SOURCE_DIR "/tests/pictures/cases");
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

QString expectedFile(const QString& name) { return kCasesDir + u'/' + name + QStringLiteral("/expected.png"); }

// Compares the picture with tests/pictures/cases/<name>/expected.png; with
// TABULARK_UPDATE_PICTURES=1 writes that file instead wherever a pixel differs.
void expectSamePicture(const QString& name, const QImage& picture) {
  SCOPED_TRACE(name.toStdString());
  ASSERT_FALSE(picture.isNull());
  const QImage actual = picture.convertToFormat(QImage::Format_ARGB32);
  const QString expectedPath = expectedFile(name);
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

// A case as data: the folder cases/<name>/ holds the data files 1.txt and/or 2.txt, which the
// load buttons read, and settings.txt, which says what the pupil does then (README.md).
struct CaseSettings {
  bool ticked[2] = {false, false};  // the data sets' check boxes
  QString start, width;             // typed into the first class value and the class width
  bool relative = false;
  bool histogram = false;  // chosen only without relative frequencies, which are polygons only
  QString picture;  // table, graph, dot-plot, dot-plot-bars, polygon, sheet-table, sheet-graph, sheet-page, boxplot or
                    // boxplot-histogram
  QString name;     // typed when the print button asks, for the sheet pictures
  bool highContrast = false;  // the graph menu's high-contrast look switched on first
};

const QStringList kPictures{QStringLiteral("table"),       QStringLiteral("graph"),
                            QStringLiteral("sheet-table"), QStringLiteral("sheet-graph"),
                            QStringLiteral("sheet-page"),  QStringLiteral("boxplot"),
                            QStringLiteral("dot-plot"),    QStringLiteral("dot-plot-bars"),
                            QStringLiteral("polygon"),     QStringLiteral("boxplot-histogram")};

// Reads cases/<name>/settings.txt into `s`; what is wrong with the file, or empty text.
QString readSettings(const QString& name, CaseSettings& s) {
  const QString path = kCasesDir + u'/' + name + QStringLiteral("/settings.txt");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return path + QStringLiteral(": ") + file.errorString();
  QSet<QString> seen;
  bool hasGraph = false;
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const QString where = QStringLiteral("%1:%2: ").arg(path).arg(i + 1);
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) return where + QStringLiteral("not key = value");
    const QString key = line.left(eq).trimmed();
    const QString value = line.mid(eq + 1).trimmed();
    if (seen.contains(key)) return where + key + QStringLiteral(" twice");
    seen.insert(key);
    const bool yes = value == u"yes";
    const bool yesOrNo = yes || value == u"no";
    if (key == u"ticked") {
      for (const QString& k : value.split(u' ', Qt::SkipEmptyParts)) {
        if (k != u"1" && k != u"2") return where + QStringLiteral("ticked takes 1, 2 or 1 2");
        s.ticked[k == u"2" ? 1 : 0] = true;
      }
    } else if (key == u"start") {
      s.start = value;
    } else if (key == u"width") {
      s.width = value;
    } else if (key == u"relative" && yesOrNo) {
      s.relative = yes;
    } else if (key == u"graph" && (value == u"histogram" || value == u"polygon")) {
      s.histogram = value == u"histogram";
      hasGraph = true;
    } else if (key == u"picture" && kPictures.contains(value)) {
      s.picture = value;
    } else if (key == u"name") {
      s.name = value;
    } else if (key == u"look" && (value == u"usual" || value == u"high-contrast")) {
      s.highContrast = value == u"high-contrast";
    } else {
      return where + QStringLiteral("unknown key or value: ") + line;
    }
  }
  for (const char* key : {"ticked", "start", "width", "relative", "picture"})
    if (!seen.contains(QString::fromLatin1(key))) return path + QStringLiteral(": no ") + QString::fromLatin1(key);
  if (hasGraph == s.relative) return path + QStringLiteral(": graph = histogram or polygon, only with relative = no");
  if (s.picture.startsWith(QStringLiteral("sheet")) != seen.contains(QStringLiteral("name")))
    return path + QStringLiteral(": name = …, for the sheet pictures only");
  return {};
}

// The cases drawn in code below, with no data files and nothing to set: the hint picture
// is a picture of the main window as the program makes it, and the windows are shown as a
// pupil first sees them. Their folders hold only expected.png.
const QStringList kDrawnInCode{QStringLiteral("hint-main-window"), QStringLiteral("hint-picture"),
                               QStringLiteral("window-start-up"), QStringLiteral("window-hint")};

QStringList caseFolders() { return QDir(kCasesDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }

// A case folder's name, which CTest shows as the name of the case's test.
struct CaseName {
  QString name;
};
void PrintTo(const CaseName& c, std::ostream* out) { *out << c.name.toStdString(); }

// The folders with a settings.txt.
std::vector<CaseName> dataCases() {
  std::vector<CaseName> cases;
  for (const QString& name : caseFolders())
    if (QFile::exists(kCasesDir + u'/' + name + QStringLiteral("/settings.txt"))) cases.push_back({name});
  return cases;
}

class PictureCase : public ::testing::TestWithParam<CaseName> {
 protected:
  void SetUp() override {
    widgetApplication();
    ASSERT_TRUE(testing::drawsInPictureFont());
  }
};

// Loads the case's data files through the load buttons, sets the controls as settings.txt
// says, presses the table button, then the graph button as the user leaves the controls
// (and the print button for the sheet), and compares the picture it names.
TEST_P(PictureCase, DrawsItsExpectedPicture) {
  const QString name = GetParam().name;
  CaseSettings s;
  const QString fault = readSettings(name, s);
  ASSERT_TRUE(fault.isEmpty()) << fault.toStdString();

  WidgetProgram p;
  MainWindowControls& f = p.program.mainWindow;
  ButtonModel* loadButtons[] = {&f.loadButton1, &f.loadButton2};
  for (int k = 0; k < 2; ++k) {
    const QString file = QStringLiteral("%1.txt").arg(k + 1);
    const QString from = kCasesDir + u'/' + name + u'/' + file;
    if (!QFile::exists(from)) continue;
    ASSERT_TRUE(QFile::copy(from, QDir(p.folder.path()).filePath(file))) << from.toStdString();
    loadButtons[k]->click();
  }
  if (s.highContrast) f.graphMenu.items[kLookItem].click();
  f.dataSetChecks[0].setValue(s.ticked[0] ? 1 : 0);
  f.dataSetChecks[1].setValue(s.ticked[1] ? 1 : 0);
  f.relativeCheck.setValue(s.relative ? 1 : 0);
  if (!s.relative) f.graphKind.select(s.histogram ? kHistogramOption : kPolygonOption);
  f.startBox.text = s.start;
  f.widthBox.text = s.width;
  f.tableButton.click();
  f.graphButton.click();
  ASSERT_TRUE(p.shell.messages.empty()) << p.shell.messages[0].prompt.toStdString();
  ASSERT_GT(p.program.state.classCount, 0);  // the table was made

  if (s.picture == u"table") return expectSamePicture(name, p.tablePicture.image());
  if (s.picture == u"graph") return expectSamePicture(name, p.graphPicture.image());
  if (s.picture.startsWith(u"boxplot")) {
    f.graphMenu.items[0].click();
    p.program.boxPlot.histogram.setValue(s.picture == u"boxplot-histogram" ? 1 : 0);
    return expectSamePicture(name, p.boxPlotPicture.image());
  }
  if (s.picture == u"polygon") {
    f.tableMenu.items[0].click();  // "累積度数分布表を表示"
    return expectSamePicture(name, p.pictures.cumulativePolygon.image());
  }
  if (s.picture.startsWith(u"dot-plot")) {
    f.graphMenu.items[kDotPlotItem].click();  // "ドットプロットを表示"
    p.program.dotPlot.histogram.setValue(s.picture == u"dot-plot-bars" ? 1 : 0);
    return expectSamePicture(name, p.pictures.dotPlotPicture.image());
  }
  p.shell.answers.push_back(s.name);
  f.printButton.click();
  ASSERT_EQ(p.shell.printed.size(), 1U);
  if (s.picture == u"sheet-table") return expectSamePicture(name, p.sheetTablePicture.image());
  if (s.picture == u"sheet-graph") return expectSamePicture(name, p.sheetGraphPicture.image());
  SheetPage page(p.program.printSheet, p.sheetTablePicture, p.sheetGraphPicture);
  page.refresh();
  page.resize(kSheetPageWidth, kSheetPageHeight);
  QImage image(page.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  page.render(&image);
  expectSamePicture(name, image);
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureCase, ::testing::ValuesIn(dataCases()));

// Every folder under cases/ is a case: a forgotten settings.txt would otherwise leave a
// folder that no test draws. Folder names are plain, so that each names its test.
TEST(PictureCases, EveryFolderIsDrawn) {
  const QStringList folders = caseFolders();
  ASSERT_FALSE(dataCases().empty()) << kCasesDir.toStdString();
  for (const QString& name : folders) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$")).match(name).hasMatch());
    const bool data = QFile::exists(kCasesDir + u'/' + name + QStringLiteral("/settings.txt"));
    EXPECT_NE(data, kDrawnInCode.contains(name)) << "a case folder needs a settings.txt (README.md)";
  }
  for (const QString& name : kDrawnInCode) EXPECT_TRUE(folders.contains(name)) << name.toStdString();
}

// The cases that compare the same picture each draw something of their own: a setting that
// had no effect would show as two equal expected pictures.
TEST(PictureCases, CasesOfOnePictureDiffer) {
  struct Seen {
    QString name, picture;
    QImage expected;
  };
  std::vector<Seen> seen;
  for (const auto& [name] : dataCases()) {
    CaseSettings s;
    ASSERT_TRUE(readSettings(name, s).isEmpty()) << name.toStdString();
    const QImage expected(expectedFile(name));
    for (const Seen& other : seen) {
      if (other.picture == s.picture) {
        EXPECT_NE(expected, other.expected) << name.toStdString() << " and " << other.name.toStdString();
      }
    }
    seen.push_back({name, s.picture, expected});
  }
}

class PictureIdentity : public ::testing::Test {
 protected:
  void SetUp() override {
    widgetApplication();
    ASSERT_TRUE(testing::drawsInPictureFont());
  }
};

TEST_F(PictureIdentity, HintPicture) {
  const HintShot shot = hintMainWindowShot();
  expectSamePicture(QStringLiteral("hint-main-window"), shot.image);
  expectSamePicture(QStringLiteral("hint-picture"), composeHintImage(shot));
}

// The main window as a pupil first sees it, and the hint window that the hint button opens over it.
TEST_F(PictureIdentity, Windows) {
  WidgetProgram w;
  expectSamePicture(QStringLiteral("window-start-up"), w.window->grab().toImage());
  w.child<QPushButton>("HintButton")->click();
  ProgramWindow* hint = w.window->windowOf(w.program.hintWindow);
  ASSERT_NE(hint, nullptr);
  expectSamePicture(QStringLiteral("window-hint"), hint->grab().toImage());
}

}  // namespace
}  // namespace tabulark
