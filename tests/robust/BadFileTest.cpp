// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Data files that no pupil means to write: each is loaded as data set 1 and as data set 2,
// then taken through the table, the graph, the windows and the print sheet.
#include "Invariants.h"
#include "TestProgram.h"
#include "Unprivileged.h"

#include "numbers/NumberRules.h"
#include "print/PrintSheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>

namespace tabulark {
namespace {

using testing::TestProgram;

// Data set 1 lives in "1.txt" and data set 2 in "2.txt". The tests that put a folder, a pipe or a
// link under this name, or read the file back, rely on it being the name the load uses.
QString fileName(int k) { return QString::number(k) + QStringLiteral(".txt"); }

// Here and in editButton, k is 1 or 2; whatever is not 1 falls to the second data set.
ButtonModel& loadButton(Program& p, int k) { return k == 1 ? p.mainWindow.loadButton1 : p.mainWindow.loadButton2; }
ButtonModel& editButton(Program& p, int k) { return k == 1 ? p.mainWindow.editButton1 : p.mainWindow.editButton2; }

// Gathers what is broken in the state and in the four pictures, window and sheet alike, into one
// list before the single expectation, so that a failure shows all of it together with the step
// that came before.
void expectNoViolations(TestProgram& t, const char* after, bool textsTyped = false) {
  QStringList broken = robust::stateViolations(t.program, {textsTyped});
  broken += robust::drawingViolations(t.program, t.tablePicture, QStringLiteral("TablePicture"));
  broken += robust::drawingViolations(t.program, t.graphPicture, QStringLiteral("GraphPicture"));
  broken += robust::drawingViolations(t.program, t.sheetTablePicture, QStringLiteral("PrintSheet.TablePicture"));
  broken += robust::drawingViolations(t.program, t.sheetGraphPicture, QStringLiteral("PrintSheet.GraphPicture"));
  EXPECT_TRUE(broken.isEmpty()) << "after " << after << ":\n  " << broken.join(QStringLiteral("\n  ")).toStdString();
}

// Everything a pupil may click once a data set is in: tables and graphs of both kinds,
// relative frequencies, the window of the data set and the print sheet.
void useEverything(TestProgram& t, int k) {
  // The steps build on one another: the graph kind, the relative check and the typed texts stay as
  // set, so each later click works on what the earlier ones left behind.
  Program& p = t.program;
  auto table = [&](ButtonModel& button, const char* name) {
    // The count from before the click tells whether this very click brought a message. Messages of
    // earlier steps stay in the list, so a mere test for emptiness would not do.
    const std::size_t before = t.shell.messages.size();
    button.click();
    const QStringList broken = robust::tableViolations(p, t.shell.messages.size() > before);
    EXPECT_TRUE(broken.isEmpty()) << name << ":\n  " << broken.join(QStringLiteral("\n  ")).toStdString();
    expectNoViolations(t, name);
  };
  table(p.mainWindow.tableButton, "TableButton");
  table(p.mainWindow.graphButton, "GraphButton (polygon)");
  // Only now does the kind change: the graph click before this one runs with the kind the program
  // starts with, the polygon.
  p.mainWindow.graphKind.select(0);
  table(p.mainWindow.graphButton, "GraphButton (histogram)");
  p.mainWindow.relativeCheck.setValue(1);
  table(p.mainWindow.graphButton, "GraphButton (relative)");
  (k == 1 ? p.mainWindow.statsButton1 : p.mainWindow.statsButton2).click();
  expectNoViolations(t, "StatsButton1/StatsButton2");
  // The answer is queued before the click, because the print button asks its question while the
  // click is still running.
  t.shell.answers.push_back(QStringLiteral("山田"));
  p.mainWindow.printButton.click();
  expectNoViolations(t, "PrintButton");
  // Typing over the proposal: the widest, the narrowest and nonsense.
  const char* const typing[][2] = {{"", ""}, {"-1e308", "1e308"}, {"1e308", "1e-308"}, {"abc", "0.001"}, {"0", "-1"}};
  // Each pair is a start and a class width, and the graph here is still the relative histogram.
  // With start 1e308 and width 1e-308 the sum is the start again, as neighbouring doubles up there
  // lie far more than 1e-308 apart; "0" with "-1" gives a width that runs backwards.
  for (const auto& texts : typing) {
    p.mainWindow.startBox.text = QString::fromUtf8(texts[0]);
    p.mainWindow.widthBox.text = QString::fromUtf8(texts[1]);
    table(p.mainWindow.graphButton, "GraphButton over typed texts");
  }
}

struct BadFile {
  const char* name;
  // A function, not the bytes themselves: the files of many megabytes are built only when their
  // case runs, and are not all held in memory together.
  std::function<QByteArray()> bytes;
  // Either makes no claim about the load, for content where both results are acceptable; the
  // state, the pictures and the untouched file are checked all the same.
  enum Outcome { NotLoaded, Loaded, Either } outcome;
  // The stored values when loaded, ascending; empty: not checked.
  QStringList values = {};
};

QByteArray header() { return QByteArray("身長(cm) 1組(人)\r\n"); }

// The fixed seed gives the same bytes on each run with one standard library. Another library may
// map the generator's numbers to other bytes, since the standard leaves the distribution's method
// open.
QByteArray noise() {
  std::mt19937 rng(7);
  QByteArray bytes;
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
  return bytes;
}

// The heading and then the values 1 to count, so numbered(5) has six lines. The values are already
// ascending, which lets a test work out the median and the range by hand.
QByteArray numbered(int count) {
  QByteArray bytes = header();
  for (int i = 1; i <= count; ++i) bytes += QByteArray::number(i) + "\r\n";
  return bytes;
}

// The stored form of what the number rule reads from `text`, whatever range it gives.
QString storedAs(const char* text) { return canonicalText(leadingNumber(QString::fromUtf8(text))); }

// The expected values follow a few rules. Empty lines are passed over, and the first line that is
// not empty is the heading: two lines of blanks are thus a heading and one value. A line without a
// readable number counts as 0, and reading stops at the first character that does not fit, so 12,
// a NUL and 34 give 12. The stored text has a blank where a minus sign would stand. Values come
// out sorted: 3, 1, 2 are stored as 1, 2, 3.
const BadFile kBadFiles[] = {
    {"Empty", [] { return QByteArray(); }, BadFile::NotLoaded},
    {"HeaderOnly", [] { return header(); }, BadFile::NotLoaded},
    {"HeaderOnlyWithoutLineEnd", [] { return QByteArray("身長(cm) 1組(人)"); }, BadFile::NotLoaded},
    {"OnlyEmptyLines", [] { return QByteArray("\r\n\r\n\r\r\n\n"); }, BadFile::NotLoaded},
    {"OnlyBlankLines", [] { return QByteArray("   \r\n   \r\n"); }, BadFile::Loaded, {QStringLiteral(" 0")}},
    {"BinaryNoise", noise, BadFile::Either},
    {"NulBytes",
     [] { return header() + QByteArray::fromRawData("12\0 34\r\n\0\0\0\r\n15", 15); },
     BadFile::Loaded,
     {QStringLiteral(" 0"), QStringLiteral(" 12"), QStringLiteral(" 15")}},
    {"InvalidCp932",
     [] { return QByteArray("\x82\xA0\xFF\x81\x7F(cm) \x85\x40(x)\r\n7\r\n\x80\xA0\xFD\r\n5\r\n"); },
     BadFile::Loaded,
     {QStringLiteral(" 0"), QStringLiteral(" 5"), QStringLiteral(" 7")}},
    {"InvalidUtf8",
     [] { return QByteArray("h\xC3(cm) x\r\n5\r\n\xE3\x81\r\n\xC0\xAF\r\n"); },
     BadFile::Loaded,
     {QStringLiteral(" 0"), QStringLiteral(" 0"), QStringLiteral(" 5")}},
    {"Utf8Surrogate",
     [] { return QByteArray("h\r\n\xED\xA0\x80\r\n4\r\n"); },
     BadFile::Loaded,
     {QStringLiteral(" 0"), QStringLiteral(" 4")}},
    {"TenMegabyteLine", [] { return QByteArray(10 << 20, 'A'); }, BadFile::NotLoaded},
    {"TenMegabyteNumber", [] { return header() + QByteArray(10 << 20, '9') + "\r\n3\r\n"; }, BadFile::Either},
    {"TenMegabyteFraction",
     [] { return header() + "0." + QByteArray(10 << 20, '0') + "1\r\n"; },
     BadFile::Loaded,
     {QStringLiteral(" 0")}},
    {"HundredThousandLines", [] { return numbered(100000); }, BadFile::Loaded},
    {"HundredThousandEmptyLinesFirst",
     [] { return QByteArray(200000, '\n') + header() + "3\r\n"; },
     BadFile::Loaded,
     {QStringLiteral(" 3")}},
    {"OverflowingValues", [] { return header() + "1e400\r\n-1e400\r\n5\r\n"; }, BadFile::Either},
    {"LargestDoubles", [] { return header() + "1.7976931348623157e308\r\n-1.7976931348623157e308\r\n"; },
     BadFile::Either},
    {"SmallestDoubles", [] { return header() + "4.9e-324\r\n-4.9e-324\r\n1e-400\r\n"; }, BadFile::Either},
    {"NegativeZero",
     [] { return header() + "-0\r\n-0.0\r\n"; },
     BadFile::Loaded,
     {QStringLiteral(" 0"), QStringLiteral(" 0")}},
    {"HexAllOnes", [] { return header() + "&HFFFFFFFF\r\n"; }, BadFile::Loaded, {storedAs("&HFFFFFFFF")}},
    {"LongOctal", [] { return header() + "&O777777777777\r\n"; }, BadFile::Loaded, {storedAs("&O777777777777")}},
    {"FullWidthDigits", [] { return header() + "１２３\r\n－５\r\n"; }, BadFile::Either},
    {"LoneLineFeeds",
     [] { return QByteArray("h\n3\n1\n2"); },
     BadFile::Loaded,
     {QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3")}},
    {"Utf8ByteOrderMark", [] { return QByteArray("\xEF\xBB\xBFh\r\n1\r\n"); }, BadFile::Loaded, {QStringLiteral(" 1")}},
    {"MegabyteHeader",
     [] { return QByteArray(1 << 20, 'x') + " (y)\r\n1\r\n2\r\n"; },
     BadFile::Loaded,
     {QStringLiteral(" 1"), QStringLiteral(" 2")}},
};

struct BadFileCase {
  // Points into kBadFiles, which lives until the program ends, so cases can be copied freely
  // without copying the functions and lists.
  const BadFile* file;
  int k;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of BadFileCase;
// without it a failing case would be shown as raw bytes.
void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.file->name << " as data set " << c.k; }

class BadFiles : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadFiles, GiveTheirOutcomeAndLeaveTheFileAsItWas) {
  const BadFile& file = *GetParam().file;
  const int k = GetParam().k;
  TestProgram t;
  // Built once and kept, as the same bytes are compared with the file at the very end.
  const QByteArray bytes = file.bytes();
  t.writeDataFile(k, bytes);

  loadButton(t.program, k).click();
  expectNoViolations(t, "the load");
  // The checks are counted from 0 and the data sets from 1.
  const CheckBoxModel& box = t.mainWindow().dataSetChecks[static_cast<std::size_t>(k - 1)];
  const DataSet& d = t.dataSet(k);
  // The tick is the sign of a load that went through. It is taken here, before the later clicks
  // can change anything.
  const bool loaded = box.ticked();
  if (file.outcome == BadFile::NotLoaded) {
    EXPECT_FALSE(box.enabled);
    EXPECT_FALSE(box.ticked());
  }
  if (file.outcome == BadFile::Loaded) {
    EXPECT_TRUE(loaded);
  }
  if (loaded && !file.values.isEmpty()) {
    QStringList stored;
    // Values stand from index 1, and lineCount is one past the last of them: three values give a
    // lineCount of 4.
    for (int i = 1; i < d.lineCount; ++i) stored << d.dataLines[static_cast<std::size_t>(i)];
    EXPECT_EQ(stored, file.values);
  }
  if (loaded) useEverything(t, k);

  // Pressed for files that were not loaded too. The comparison comes last so that it covers the
  // load, the drawing, the printing and the edit button together.
  editButton(t.program, k).click();
  EXPECT_EQ(t.readFile(fileName(k)), bytes) << "the data file changed";
}

std::vector<BadFileCase> allCases() {
  std::vector<BadFileCase> cases;
  for (const BadFile& file : kBadFiles)
    for (int k = 1; k <= 2; ++k) cases.push_back({&file, k});
  return cases;
}

// Gives names such as Empty_DataSet1. GoogleTest takes only letters, digits and underscores here
// and wants no name twice, which binds the names in kBadFiles as well.
INSTANTIATE_TEST_SUITE_P(Corpus, BadFiles, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<BadFileCase>& param) {
                           return std::string(param.param.file->name) + "_DataSet" + std::to_string(param.param.k);
                         });

class BadFileDataSet : public ::testing::TestWithParam<int> {};

TEST_P(BadFileDataSet, HundredThousandLinesKeepTheFirst199Values) {
  const int k = GetParam();
  TestProgram t;
  t.writeDataFile(k, numbered(100000));
  loadButton(t.program, k).click();
  const DataSet& d = t.dataSet(k);
  // 199 values and the unused index 0; the lines from 200 on are dropped.
  EXPECT_EQ(d.lineCount, 200);
  EXPECT_EQ(d.dataLines[1], QStringLiteral(" 1"));
  EXPECT_EQ(d.dataLines[199], QStringLiteral(" 199"));
  // The statistics cover the kept values only: the middle of 1 to 199 is 100, and the range is 199
  // - 1 = 198. Over the whole file the median would be 50000.5.
  EXPECT_EQ(d.median.value, 100);
  EXPECT_EQ(d.range.value, 198);
}

TEST_P(BadFileDataSet, NegativeZeroShowsWithoutASign) {
  const int k = GetParam();
  TestProgram t;
  t.writeDataFile(k, header() + "-0\r\n-0.0\r\n");
  loadButton(t.program, k).click();
  // Both values are zero, so the proposed start, the width, the median and the range all come to
  // zero, and a sign kept anywhere on the way would show as "-0".
  EXPECT_EQ(t.mainWindow().startBox.text, QStringLiteral("0"));
  EXPECT_EQ(t.mainWindow().widthBox.text, QStringLiteral("0"));
  EXPECT_EQ(numberText(t.dataSet(k).median), QStringLiteral("0"));
  EXPECT_EQ(numberText(t.dataSet(k).range), QStringLiteral("0"));
}

TEST_P(BadFileDataSet, FolderOfTheFilesNameIsNeitherLoadedNorTouched) {
  const int k = GetParam();
  TestProgram t;
  ASSERT_TRUE(QDir(t.folder.path()).mkdir(fileName(k)));
  // The file inside shows that the folder is still the same one: a folder removed and made anew
  // would be empty.
  QFile inside(t.path(fileName(k) + QStringLiteral("/keep")));
  ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
  inside.close();

  loadButton(t.program, k).click();
  expectNoViolations(t, "the load");
  EXPECT_FALSE(t.mainWindow().dataSetChecks[static_cast<std::size_t>(k - 1)].enabled);
  EXPECT_FALSE(t.mainWindow().dataSetChecks[static_cast<std::size_t>(k - 1)].ticked());
  editButton(t.program, k).click();
  // A click with no data set loaded has to leave the state and the pictures in order too.
  t.mainWindow().tableButton.click();
  expectNoViolations(t, "TableButton");
  EXPECT_TRUE(QFileInfo(t.path(fileName(k))).isDir());
  EXPECT_TRUE(QFileInfo::exists(t.path(fileName(k) + QStringLiteral("/keep"))));
}

TEST_P(BadFileDataSet, UnreadableFileIsNotLoadedAndStaysAsItWas) {
  // Permission bits do not hold back the superuser, so the test needs an ordinary user. When the
  // helper returns true there is nothing left to do in this process.
  if (testing::rerunUnprivileged()) return;
  const int k = GetParam();
  TestProgram t;
  const QByteArray bytes = numbered(5);
  t.writeDataFile(k, bytes);
  QFile file(t.path(fileName(k)));
  ASSERT_TRUE(file.setPermissions(QFileDevice::Permissions()));
  // Makes sure the file really cannot be read; otherwise the checks below would say nothing about
  // unreadable files.
  ASSERT_FALSE(file.open(QIODevice::ReadOnly)) << "this user reads files without read permission";
  loadButton(t.program, k).click();
  expectNoViolations(t, "the load");
  EXPECT_FALSE(t.mainWindow().dataSetChecks[static_cast<std::size_t>(k - 1)].ticked());
  editButton(t.program, k).click();
  // Reading rights have to come back before the bytes can be compared.
  ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  EXPECT_EQ(t.readFile(fileName(k)), bytes);
}

// A pipe or a device under the file's name would block or never end if read.
TEST_P(BadFileDataSet, PipeOrDeviceOfTheFilesNameIsNotLoaded) {
  const int k = GetParam();
  for (const char* kind : {"pipe", "device"}) {
    SCOPED_TRACE(kind);
    // A new program and folder for each kind, since both need the same file name.
    TestProgram t;
    const QByteArray path = QFile::encodeName(t.path(fileName(k)));
    if (kind[0] == 'p') {
      ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
    } else {
      // Reading /dev/zero never comes to an end, so a load that went by the name alone would hang
      // here.
      ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), t.path(fileName(k))));
    }
    loadButton(t.program, k).click();
    expectNoViolations(t, "the load");
    EXPECT_FALSE(t.mainWindow().dataSetChecks[static_cast<std::size_t>(k - 1)].ticked());
    editButton(t.program, k).click();
    // For the device this follows the link, so the name must still lead to something that is
    // there.
    EXPECT_TRUE(QFileInfo(t.path(fileName(k))).exists());
  }
}

INSTANTIATE_TEST_SUITE_P(BothDataSets, BadFileDataSet, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "DataSet" + std::to_string(param.param);
                         });

}  // namespace
}  // namespace tabulark
