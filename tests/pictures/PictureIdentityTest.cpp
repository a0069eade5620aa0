// Every picture the program draws, compared pixel for pixel with the pictures it drew when
// picture_hashes.txt was last written: the nine graph cases, the table cases, the print
// sheet's copies and its whole page, and the hint picture. Each picture is drawn through
// the real handlers onto the real ImageSurface, converted to ARGB32 and hashed (SHA-256
// over its size and its pixel rows).
//
// A change that is meant to change pixels then rewrites the stored hashes, in one command:
//   scripts/update_pictures.sh [BUILD_DIR]
// which runs this program with TABULARK_UPDATE_PICTURES=1: every picture's hash is written
// into tests/pictures/picture_hashes.txt instead of compared. Look at the pictures first:
// with TABULARK_SHOTS=DIR set, each picture is also saved as DIR/picture-<name>.png.

#include "WidgetProgram.h"
#include "ui/HintImage.h"
#include "ui/SheetPage.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tabulark {
namespace {

using testing::widgetApplication;
using testing::WidgetProgram;

const QString kHashFile = QStringLiteral(TABULARK_SOURCE_DIR "/tests/pictures/picture_hashes.txt");

bool updating() { return qEnvironmentVariableIntValue("TABULARK_UPDATE_PICTURES") == 1; }

QByteArray pictureHash(const QImage& picture) {
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(QByteArray::number(argb.width()) + 'x' + QByteArray::number(argb.height()) + '\n');
  const auto rowBytes = static_cast<qsizetype>(argb.width()) * 4;
  for (int y = 0; y < argb.height(); ++y)
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(argb.constScanLine(y)), rowBytes));
  return hash.result().toHex();
}

// "name hash" lines, sorted by name.
std::map<QString, QByteArray> readHashes() {
  std::map<QString, QByteArray> hashes;
  QFile file(kHashFile);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return hashes;
  while (!file.atEnd()) {
    const QList<QByteArray> parts = file.readLine().trimmed().split(' ');
    if (parts.size() == 2 && !parts[0].startsWith('#')) hashes[QString::fromUtf8(parts[0])] = parts[1];
  }
  return hashes;
}

void writeHash(const QString& name, const QByteArray& hash) {
  QLockFile lock(kHashFile + QStringLiteral(".lock"));  // ctest may run the cases side by side
  ASSERT_TRUE(lock.lock());
  std::map<QString, QByteArray> hashes = readHashes();
  hashes[name] = hash;
  QSaveFile file(kHashFile);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
  QTextStream out(&file);
  out << "# SHA-256 of each picture, written by scripts/update_pictures.sh; see PictureIdentityTest.cpp\n";
  for (const auto& [n, h] : hashes) out << n << ' ' << QString::fromLatin1(h) << '\n';
  out.flush();
  ASSERT_TRUE(file.commit());
}

// Compares (or, when updating, stores) the picture's hash under its name.
void expectSamePicture(const QString& name, const QImage& picture) {
  SCOPED_TRACE(name.toStdString());
  ASSERT_FALSE(picture.isNull());
  const QString shots = qEnvironmentVariable("TABULARK_SHOTS");
  if (!shots.isEmpty()) {
    QDir().mkpath(shots);
    picture.save(QDir(shots).filePath(QStringLiteral("picture-") + name + QStringLiteral(".png")));
  }
  const QByteArray hash = pictureHash(picture);
  if (updating()) {
    writeHash(name, hash);
    return;
  }
  const std::map<QString, QByteArray> stored = readHashes();
  const auto it = stored.find(name);
  ASSERT_NE(it, stored.end()) << "no stored hash; scripts/update_pictures.sh writes one";
  EXPECT_EQ(it->second, hash) << "the picture changed; if that is meant, scripts/update_pictures.sh";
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

// Form1 on image surfaces with both data files loaded through Command1 and Command3.
struct PictureProgram : WidgetProgram {
  PictureProgram() {
    writeFile("1.txt", kHeights1);
    writeFile("2.txt", kHeights2);
    program.form1.command1.click();
    program.form1.command3.click();
  }

  void writeFile(const char* name, const char* bytes) const {
    QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  }

  // The table (Command4), then Command5 as the user leaves the controls.
  void draw(bool first, bool second, bool relative, bool histogram, const QString& start = QStringLiteral("135"),
            const QString& width = QStringLiteral("5")) {
    Form1Controls& f = program.form1;
    f.check1[0].setValue(first ? 1 : 0);
    f.check1[1].setValue(second ? 1 : 0);
    f.check2.setValue(relative ? 1 : 0);
    if (!relative) f.option1.select(histogram ? 0 : 1);
    f.text1.text = start;
    f.text2.text = width;
    f.command4.click();
    f.command5.click();
  }
};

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
  std::set<QByteArray> distinct;
  for (const Case& c : kGraphCases) {
    PictureProgram p;
    p.draw(c.first, c.second, c.relative, c.histogram);
    ASSERT_GE(p.program.state.classCount, 6) << c.name;  // the table was made
    expectSamePicture(QString::fromLatin1(c.name), p.picture2.image());
    distinct.insert(pictureHash(p.picture2.image()));
  }
  EXPECT_EQ(distinct.size(), std::size(kGraphCases));  // no two cases draw the same graph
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
  std::set<QByteArray> distinct;
  for (const TableCase& c : cases) {
    PictureProgram p;
    p.draw(c.first, c.second, c.relative, false, QString::fromLatin1(c.start), QString::fromLatin1(c.width));
    expectSamePicture(QString::fromLatin1(c.name), p.picture1.image());
    distinct.insert(pictureHash(p.picture1.image()));
  }
  EXPECT_EQ(distinct.size(), std::size(cases));
}

// Command10: the sheet's copies of both pictures and the whole page as it is printed.
TEST(PictureIdentity, PrintSheet) {
  PictureProgram p;
  p.draw(true, true, false, true);
  p.shell.answers.push_back(QStringLiteral("山田 花子"));
  p.program.form1.command10.click();
  ASSERT_EQ(p.shell.printed.size(), 1U);
  expectSamePicture(QStringLiteral("sheet-table"), p.sheetPicture1.image());
  expectSamePicture(QStringLiteral("sheet-graph"), p.sheetPicture2.image());

  SheetPage page(p.program.form4, p.sheetPicture1, p.sheetPicture2);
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

}  // namespace
}  // namespace tabulark
