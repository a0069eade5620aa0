// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"
#include "Unprivileged.h"
#include "data/DataLoading.h"
#include "numbers/NumberRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

using testing::TestProgram;

// Expected header of four of the five fixtures in the first test, and the line that writeValues
// puts above its values.
const QString kHeader = QStringLiteral("身長(cm) 1組(人)");
const QString kTitle = QStringLiteral("お知らせ");

QByteArray fixture(const QString& name) {
  QFile file(testing::sourceFile(QStringLiteral("tests/data/fixtures/") + name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  return file.readAll();
}

// Value number i of the list, counted from 1, goes to slot i of dataLines at first, because the
// header takes slot 0; the sort then moves it.
void writeValues(TestProgram& t, int k, const QStringList& values) {
  t.writeDataLines(k, QStringList{kHeader} + values);
}

// Slot 0 is the header and the values fill slots 1 to lineCount - 1. Slots from lineCount on may
// still hold values of a longer earlier load, so the loop must not run to the end of the array.
QStringList sortedLines(const DataSet& d) {
  QStringList lines;
  for (int i = 1; i < d.lineCount; ++i) lines.append(d.dataLines[static_cast<std::size_t>(i)]);
  return lines;
}

// A number that is not set gets a text of its own, so a snapshot tells "not set" from a value of
// 0.
QString shown(const Number& n) { return n.hasValue ? numberText(n) : QStringLiteral("(none)"); }

// Everything a load may change, as text, to see that a refused load changes nothing.
QStringList snapshot(TestProgram& t, int k) {
  const DataSet& d = t.dataSet(k);
  QStringList s;
  // Takes all slots, also those past lineCount, so that a refused load that wrote some lines
  // before giving up is noticed.
  for (const QString& line : d.dataLines) s.append(line);
  for (const Number* n : {&d.valueSum, &d.classStart, &d.classWidth, &d.maxValue, &d.range, &d.mean, &d.median})
    s.append(shown(*n));
  s << QString::number(d.lineCount) << QString::number(d.decimals) << d.seriesLabel;
  // Data sets count from 1 and the check boxes from 0. The two text boxes added below belong to
  // the window and are shared by both data sets.
  const CheckBoxModel& box = t.mainWindow().dataSetChecks[static_cast<std::size_t>(k - 1)];
  s << QString::number(box.enabled) << QString::number(box.value) << t.mainWindow().startBox.text
    << t.mainWindow().widthBox.text;
  return s;
}

TEST(LoadDataSet, FixtureFilesInEveryEncodingAndLineEnd) {
  const struct {
    const char* file;
    QString header;
  } cases[] = {
      {"crlf.txt", kHeader},
      {"lf.txt", kHeader},
      {"cr.txt", kHeader},
      {"utf8_bom.txt", kHeader},
      {"cp932.txt", QStringLiteral("身長①(cm) 1組～(人)")},
  };
  for (const int k : {1, 2}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.file << " as data set " << k);
      // A new program for each row starts with an unticked check box, so the text boxes are filled
      // by this very load and not by an earlier one.
      TestProgram t;
      t.writeDataFile(k, fixture(QString::fromLatin1(c.file)));
      loadDataSet(t.program, k);
      EXPECT_TRUE(t.shell.messages.empty());
      const DataSet& d = t.dataSet(k);
      EXPECT_EQ(d.dataLines[0], c.header);
      EXPECT_EQ(d.seriesLabel, c.header);
      EXPECT_EQ(d.lineCount, 6);
      // Numbers that are not negative are stored with a leading blank. The figures below follow
      // from these five: the sum is 763.5, the mean 763.5 / 5 = 152.7, the median the third value,
      // 150.5, and the range 163.25 - 142 = 21.25.
      EXPECT_EQ(sortedLines(d), (QStringList{u" 142"_s, u" 149.75"_s, u" 150.5"_s, u" 158"_s, u" 163.25"_s}));
      EXPECT_EQ(d.decimals, 1);
      EXPECT_EQ(d.maxValue.value, 163.25);
      EXPECT_EQ(d.range.value, 21.25);
      EXPECT_EQ(d.valueSum.value, 763.5);
      EXPECT_EQ(d.mean.value, 152.7);
      EXPECT_EQ(d.median.value, 150.5);
      // A tenth of the range is 2.125, which gives the width 2, and the minimum 142 goes down to
      // the ten below, 140.
      EXPECT_EQ(d.classStart.value, 140);
      EXPECT_EQ(d.classWidth.value, 2);
      const CheckBoxModel& box = t.mainWindow().dataSetChecks[static_cast<std::size_t>(k - 1)];
      EXPECT_TRUE(box.enabled);
      EXPECT_TRUE(box.ticked());
      EXPECT_EQ(t.mainWindow().startBox.text, QStringLiteral("140"));
      EXPECT_EQ(t.mainWindow().widthBox.text, QStringLiteral("2"));
    }
  }
}

TEST(LoadDataSet, SampleFilesOfTheRepository) {
  // Both files are loaded into the same program, one after the other, so the text boxes checked at
  // the end have been through both loads.
  TestProgram t;
  for (const int k : {1, 2}) {
    QFile sample(QStringLiteral(TABULARK_SOURCE_DIR "/data/%1.txt").arg(k));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    t.writeDataFile(k, sample.readAll());
    loadDataSet(t.program, k);
  }
  EXPECT_TRUE(t.shell.messages.empty());
  const DataSet& one = t.dataSet(1);
  EXPECT_EQ(one.dataLines[0], QStringLiteral("身長(cm) 1組(人)"));
  // The count includes the header: 33 lines are 32 values, and the 36 of the second file are 35.
  EXPECT_EQ(one.lineCount, 33);
  EXPECT_EQ(numberText(one.mean), QStringLiteral("152.9"));
  EXPECT_EQ(numberText(one.median), QStringLiteral("154.4"));
  EXPECT_EQ(numberText(one.range), QStringLiteral("22.5"));
  const DataSet& two = t.dataSet(2);
  EXPECT_EQ(two.dataLines[0], QStringLiteral("身長(cm) 2組(人)"));
  EXPECT_EQ(two.lineCount, 36);
  EXPECT_EQ(numberText(two.mean), QStringLiteral("154.3"));
  EXPECT_EQ(numberText(two.range), QStringLiteral("24.2"));
  EXPECT_EQ(t.mainWindow().startBox.text, QStringLiteral("140"));
  // The ranges 22.5 and 24.2 give tenths of 2.25 and 2.42, so the width is 2 for either data set.
  EXPECT_EQ(t.mainWindow().widthBox.text, QStringLiteral("2"));
}

TEST(LoadDataSet, MissingFileShowsItsMessageAndChangesNothing) {
  for (const int k : {1, 2}) {
    SCOPED_TRACE(k);
    TestProgram t;
    // Taken from a program that has loaded nothing, so the numbers must still be without a value
    // after the failed load, not 0.
    const QStringList before = snapshot(t, k);
    loadDataSet(t.program, k);
    ASSERT_EQ(t.shell.messages.size(), 1U);
    EXPECT_EQ(t.shell.messages[0].title, kTitle);
    // The lines of the message are parted by CR alone, and the file name carries the number of the
    // data set.
    EXPECT_EQ(t.shell.messages[0].prompt,
              QStringLiteral("資料【 %1.txt 】がありません。\rそのファイルを同じフォルダに入れるか\r"
                             "下のボタンから作成しましょう。")
                  .arg(k));
    EXPECT_EQ(snapshot(t, k), before);
  }
}

// Loads a good file first, then a file that must be refused: the message names the file,
// and neither the data set nor its check box nor the text boxes change.
struct Refusal {
  const char* name;
  QByteArray bytes;
  // The prompt up to its first CR, with %1 where the number of the data set goes.
  QString firstLine;
  qint64 sparseSize = 0;  // when not 0, the file is made this long with zero bytes after `bytes`
};

// A failed ASSERT leaves only this function, so the loops of the callers still go on to their
// other rows. With loadedBefore the old data must survive the refusal; without it the data set
// must stay unset.
void expectRefused(const Refusal& c, int k, bool loadedBefore) {
  SCOPED_TRACE(::testing::Message() << c.name << " as data set " << k << (loadedBefore ? " after a load" : ""));
  TestProgram t;
  if (loadedBefore) {
    t.writeDataFile(k, fixture(QStringLiteral("crlf.txt")));
    loadDataSet(t.program, k);
    ASSERT_TRUE(t.shell.messages.empty());
  }
  // Must come after the good load and before the bad one: it is the state that the refused load
  // has to leave as it is.
  const QStringList before = snapshot(t, k);
  t.writeDataFile(k, c.bytes);
  const QString path = t.path(QStringLiteral("%1.txt").arg(k));
  if (c.sparseSize != 0) {
    // Resizing to a greater length adds zero bytes at the end, so a gigabyte file need not be
    // written byte by byte.
    ASSERT_TRUE(QFile::resize(path, c.sparseSize));
  }
  // Read after the resize, so that the last check can tell whether the load itself changed the
  // length of the file.
  const qint64 size = QFileInfo(path).size();
  loadDataSet(t.program, k);
  ASSERT_EQ(t.shell.messages.size(), 1U);
  const QString prompt = t.shell.messages[0].prompt;
  EXPECT_EQ(t.shell.messages[0].title, kTitle);
  EXPECT_EQ(prompt.section(QLatin1Char('\r'), 0, 0), c.firstLine.arg(k));
  // Two CRs make a prompt of exactly three lines, and no LF may be mixed in.
  EXPECT_EQ(prompt.count(QLatin1Char('\r')), 2);
  EXPECT_FALSE(prompt.contains(QLatin1Char('\n')));
  EXPECT_EQ(snapshot(t, k), before);
  EXPECT_EQ(QFileInfo(path).size(), size);
}

TEST(LoadDataSet, FileWithoutValuesIsRefused) {
  // The 10 MB header gets this message too: it is cut as an overlong line and stays below the size
  // at which a file is refused as too large, so what is wrong with it is the lack of values.
  const QString noValues = QStringLiteral("資料【 %1.txt 】に数値がありません。");
  const Refusal cases[] = {
      {"empty file", "", noValues},
      {"header alone", QStringLiteral("身長(cm) 1組(人)\r\n").toUtf8(), noValues},
      {"header and empty lines", QStringLiteral("\r\n身長(cm) 1組(人)\r\n\r\n\n\r").toUtf8(), noValues},
      {"byte-order mark alone", "\xEF\xBB\xBF", noValues},
      {"a 10 MB header alone", QByteArray(qsizetype{10} * 1024 * 1024, 'x'), noValues},
  };
  // Each row runs four times: as either data set, into a fresh program and over data that is
  // already loaded.
  for (const Refusal& c : cases)
    for (const int k : {1, 2})
      for (const bool loadedBefore : {false, true}) expectRefused(c, k, loadedBefore);
}

TEST(LoadDataSet, ValuesBeyondTheRangeOfNumbersAreRefused) {
  const QString tooLarge = QStringLiteral("資料【 %1.txt 】に大きすぎる数値があります。");
  // A double ends near 1.8E308. In the range and sum rows each value fits by itself, but 1.7E308 -
  // (-1.7E308) and 1.7E308 + 1.7E308 both come to 3.4E308, so checking the values one by one is
  // not enough.
  const Refusal cases[] = {
      {"beyond double", "h\r\n1\r\n1E400\r\n", tooLarge},
      {"beyond double negative", "h\r\n-1E309\r\n1\r\n", tooLarge},
      {"many digits", "h\r\n1" + QByteArray(400, '0') + "\r\n", tooLarge},
      {"range beyond double", "h\r\n1.7E308\r\n-1.7E308\r\n", tooLarge},
      {"sum beyond double", "h\r\n1.7E308\r\n1.7E308\r\n", tooLarge},
      {"a 10 MB value", "h\r\n" + QByteArray(qsizetype{10} * 1024 * 1024, '9') + "\r\n1\r\n", tooLarge},
  };
  for (const Refusal& c : cases)
    for (const int k : {1, 2})
      for (const bool loadedBefore : {false, true}) expectRefused(c, k, loadedBefore);
}

TEST(LoadDataSet, ValuesBeyondSinglePrecisionAreRefusedForDataSet2Only) {
  // Single precision ends near 3.4E38, so both values and their sum lie beyond it, while a double
  // holds them with ease. The same bytes are refused as data set 2 and loaded as data set 1.
  const QByteArray bytes = "h\r\n1E39\r\n2E39\r\n";
  expectRefused({"beyond single", bytes, QStringLiteral("資料【 %1.txt 】に大きすぎる数値があります。")}, 2, true);
  TestProgram t;
  t.writeDataFile(1, bytes);
  loadDataSet(t.program, 1);
  EXPECT_TRUE(t.shell.messages.empty());
  // (1E39 + 2E39) / 2, which shows that data set 1 is worked out in double throughout.
  EXPECT_EQ(t.dataSet(1).mean.value, 1.5e39);
}

TEST(LoadDataSet, AFileTooLargeToBeADataFileIsRefused) {
  // The file starts with a header and a good value, so neither the message for missing values nor
  // the one for large numbers would fit: the refusal comes from the length alone. The expected
  // first line ends in a comma because the sentence goes on after the CR.
  const Refusal gigabyte{"a value, then a sparse gigabyte", "h\r\n1\r\n",
                         QStringLiteral("資料【 %1.txt 】は大きすぎて、"), qint64{1024} * 1024 * 1024};
  expectRefused(gigabyte, 1, false);
  expectRefused(gigabyte, 2, true);
}

TEST(LoadDataSet, UnreadableFileIsRefused) {
  // Permission bits do not stop the superuser from reading, and the load would then succeed.
  if (testing::rerunUnprivileged()) return;
  for (const int k : {1, 2}) {
    SCOPED_TRACE(k);
    TestProgram t;
    const QString name = QStringLiteral("%1.txt").arg(k);
    t.writeDataFile(k, "h\r\n1\r\n");
    ASSERT_TRUE(QFile::setPermissions(t.path(name), QFile::WriteOwner));
    const QStringList before = snapshot(t, k);
    loadDataSet(t.program, k);
    // Put back before the checks, since a failed ASSERT returns at once and would leave the file
    // unreadable.
    QFile::setPermissions(t.path(name), QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_EQ(t.shell.messages.size(), 1U);
    EXPECT_EQ(t.shell.messages[0].title, kTitle);
    EXPECT_EQ(t.shell.messages[0].prompt.toStdString(),
              QStringLiteral("資料【 %1.txt 】を読み込めません。\r読み込みが許されたファイルか\r確かめましょう。")
                  .arg(k)
                  .toStdString());
    EXPECT_EQ(snapshot(t, k), before);
  }
}

// In a folder whose files cannot be reached every file would look missing.
TEST(LoadDataSet, AFolderThatCannotBeReadIsNotTakenForMissingFiles) {
  if (testing::rerunUnprivileged()) return;
  for (const int k : {1, 2}) {
    SCOPED_TRACE(k);
    TestProgram t;
    t.writeDataFile(k, fixture(QStringLiteral("crlf.txt")));
    const QStringList before = snapshot(t, k);
    // Without the execute bit no name inside the folder can be looked up, although the folder may
    // still be listed. The file is there, yet asking for it fails much as it would for a missing
    // one.
    ASSERT_TRUE(QFile::setPermissions(t.folder.path(), QFile::ReadOwner | QFile::WriteOwner));
    loadDataSet(t.program, k);
    // The execute bit must be back before anything else touches the folder: readFile below needs
    // it, and so does removing the files at the end.
    QFile::setPermissions(t.folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(t.shell.messages.size(), 1U);
    EXPECT_EQ(t.shell.messages[0].title, kTitle);
    EXPECT_EQ(t.shell.messages[0].prompt.toStdString(),
              QStringLiteral("資料【 %1.txt 】を読み込めません。\r資料のフォルダを開けません。\r先生に相談しましょう。")
                  .arg(k)
                  .toStdString());
    EXPECT_EQ(snapshot(t, k), before);
    // The message about a missing file offers to create one. Here the file exists, and its content
    // must be the same as before.
    EXPECT_EQ(t.readFile(QStringLiteral("%1.txt").arg(k)), fixture(QStringLiteral("crlf.txt")));
  }
}

TEST(LoadDataSet, ClassProposal) {
  // With t as a tenth of the range, the rows expect three rules. From 100 up, the start goes down
  // to a hundred and the width to a ten: -150 to 1000 has t = 115 and gives -200 and 110. From 1
  // to below 100, the start goes down to a ten and the width to a whole number: 80 to 215 has t =
  // 13.5 and gives 80 and 13. Below 1, the start goes down to a whole number and the width to a
  // tenth: 55 to 64.9 has t = 0.99 and gives 55 and 0.9.
  const struct {
    const char* name;
    QStringList values;
    double classStart;
    double classWidth;
    QString startText;
    QString widthText;
  } cases[] = {
      {"80 to 215", {u"80"_s, u"215"_s, u"100"_s}, 80, 13, u"80"_s, u"13"_s},
      {"minimum 123 range 1500", {u"123"_s, u"1623"_s}, 100, 150, u"100"_s, u"150"_s},
      {"t exactly 100 takes the first rule", {u"55"_s, u"1055"_s}, 0, 100, u"0"_s, u"100"_s},
      {"t just below 100", {u"55"_s, u"1054"_s}, 50, 99, u"50"_s, u"99"_s},
      {"t exactly 1 takes the second rule", {u"55"_s, u"65"_s}, 50, 1, u"50"_s, u"1"_s},
      {"t just below 1", {u"55"_s, u"64.9"_s}, 55, 0.9, u"55"_s, u"0.9"_s},
      {"range 5", {u"10"_s, u"15"_s}, 10, 0.5, u"10"_s, u"0.5"_s},
      {"negative minimum", {u"-15"_s, u"5"_s}, -20, 2, u"-20"_s, u"2"_s},
      {"negative minimum below 1", {u"-2.5"_s, u"-1"_s}, -3, 0.1, u"-3"_s, u"0.1"_s},
      {"negative minimum at least 100", {u"-150"_s, u"1000"_s}, -200, 110, u"-200"_s, u"110"_s},
      {"all values equal", {u"7.5"_s, u"7.5"_s, u"7.5"_s}, 7, 0, u"7"_s, u"0"_s},
      {"a single value", {u"42"_s}, 42, 0, u"42"_s, u"0"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram t;
    writeValues(t, 1, c.values);
    loadDataSet(t.program, 1);
    // Down means towards the smaller number, not towards zero: a minimum of -15 starts at -20, and
    // -2.5 at -3.
    EXPECT_EQ(t.dataSet(1).classStart.value, c.classStart);
    // Compared without tolerance, so widths such as 0.9 and 0.1 must be the very doubles of these
    // literals and carry no remainder from the rounding.
    EXPECT_EQ(t.dataSet(1).classWidth.value, c.classWidth);
    EXPECT_EQ(t.mainWindow().startBox.text, c.startText);
    EXPECT_EQ(t.mainWindow().widthBox.text, c.widthText);
  }
}

TEST(LoadDataSet, MeanRoundedByTheDecimalsOfTheFirstValue) {
  // Halves go up towards the greater number: -4.5 / 2 = -2.25 becomes -2.2, and -1.5 becomes -1.
  // The tied means, such as 61.25 / 5 = 12.25, are exact in binary, so they are true halves in
  // single precision as well as in double.
  const struct {
    const char* name;
    QStringList values;
    // Counted on the first value in file order, after trailing zeros are gone: 12.0 has none.
    // 1.5E-05 is 0.000015 and has six. In the rows with three or more the mean stays unrounded.
    int decimals;
    QString mean;  // as numberText shows it, the same for both data sets
  } cases[] = {
      {"half with one decimal goes up", {u"12.50"_s, u"12.25"_s, u"12"_s, u"12.25"_s, u"12.25"_s}, 1, u"12.3"_s},
      {"negative half goes up", {u"-2.5"_s, u"-2"_s}, 1, u"-2.2"_s},
      {"whole half goes up", {u"1"_s, u"2"_s}, 0, u"2"_s},
      {"negative whole half goes up", {u"-1"_s, u"-2"_s}, 0, u"-1"_s},
      {"two decimals", {u"0.25"_s, u"0.5"_s}, 2, u"0.38"_s},
      {"trailing zero typed does not count", {u"12.0"_s, u"13.5"_s}, 0, u"13"_s},
      {"later decimals do not count", {u"12"_s, u"12.5"_s}, 0, u"12"_s},
      {"three decimals are not rounded", {u"12.345"_s, u"1"_s}, 3, u"6.6725"_s},
      {"a small number counts the places of the number, not of its exponent form",
       {u"1.5E-05"_s, u"1"_s},
       6,
       u"0.5000075"_s},
      {"below 0.0001 the mean is not rounded away", {u"0.00001"_s, u"0.00003"_s}, 5, u"2E-05"_s},
  };
  for (const int k : {1, 2}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << " as data set " << k);
      TestProgram t;
      writeValues(t, k, c.values);
      loadDataSet(t.program, k);
      EXPECT_EQ(t.dataSet(k).decimals, c.decimals);
      EXPECT_EQ(numberText(t.dataSet(k).mean), c.mean);
    }
  }
}

TEST(LoadDataSet, DataSet2SumsAndDividesInSinglePrecision) {
  // 199 values of five digits and two decimals: the single-precision sum of data set 2
  // moves its mean in the last shown digit.
  TestProgram t;
  const QByteArray bytes = fixture(QStringLiteral("single_precision.txt"));
  t.writeDataFile(1, bytes);
  t.writeDataFile(2, bytes);
  loadDataSet(t.program, 1);
  loadDataSet(t.program, 2);
  const DataSet& one = t.dataSet(1);
  const DataSet& two = t.dataSet(2);
  EXPECT_EQ(one.lineCount, 200);
  EXPECT_EQ(two.lineCount, 200);
  // 10515678.56 / 199 is 52842.6058, which rounds to 52842.61. The single-precision sum 10515678
  // gives 52842.6030, which rounds to 52842.60 and is shown without its last zero.
  EXPECT_EQ(numberText(one.mean), QStringLiteral("52842.61"));
  EXPECT_EQ(numberText(two.mean), QStringLiteral("52842.6"));
  // Adding 199 decimal fractions gathers small binary errors, so this sum is compared with the few
  // units of tolerance that DOUBLE_EQ allows.
  EXPECT_DOUBLE_EQ(one.valueSum.value, 10515678.56);
  // Between 8388608 and 16777216 neighbouring single-precision numbers are 1 apart, so a sum of
  // this size can hold no fraction.
  EXPECT_EQ(two.valueSum.value, 10515678.0);
  EXPECT_TRUE(two.valueSum.single);
  // Only the sum and the mean differ. The other figures must be the same for both data sets;
  // 99623.54 is compared as a double, so the maximum of data set 2 may not pass through single
  // precision.
  for (const DataSet* d : {&one, &two}) {
    EXPECT_EQ(numberText(d->median), QStringLiteral("50921.45"));
    EXPECT_EQ(d->classStart.value, 10100);
    EXPECT_EQ(d->classWidth.value, 8940);
    EXPECT_EQ(d->maxValue.value, 99623.54);
  }
}

TEST(LoadDataSet, UnroundedMeanOfDataSet2ShowsSevenDigits) {
  TestProgram t;
  const QStringList values{u"1.001"_s, u"1.002"_s, u"1.004"_s};
  writeValues(t, 1, values);
  writeValues(t, 2, values);
  loadDataSet(t.program, 1);
  loadDataSet(t.program, 2);
  // 3.007 / 3 stays unrounded because the first value has three decimals. What is shown then
  // depends on the type alone: 15 significant digits for a double and seven for a single.
  EXPECT_EQ(numberText(t.dataSet(1).mean), QStringLiteral("1.00233333333333"));
  EXPECT_EQ(numberText(t.dataSet(2).mean), QStringLiteral("1.002333"));
}

TEST(LoadDataSet, ValuesAreStoredCanonicalAndSortedAndGiveTheMedian) {
  // The order is by number, not by text, which would put 10 before 2. The canonical form drops
  // trailing zeros and the 0 before the point; reading stops at a comma, so 1,234 counts as 1, and
  // &HFF is hexadecimal for 255. With an even count the median is the mean of the middle two: (2 +
  // 3) / 2 = 2.5.
  const struct {
    const char* name;
    QStringList values;
    QStringList sorted;
    QString median;
  } cases[] = {
      {"odd", {u"5"_s, u"1"_s, u"4"_s, u"2"_s, u"3"_s}, {u" 1"_s, u" 2"_s, u" 3"_s, u" 4"_s, u" 5"_s}, u"3"_s},
      {"even", {u"10"_s, u"1"_s, u"3"_s, u"2"_s}, {u" 1"_s, u" 2"_s, u" 3"_s, u" 10"_s}, u"2.5"_s},
      {"canonical forms",
       {u"12.50"_s, u"0.25"_s, u"-3.125"_s, u"1,234"_s, u"&HFF"_s},
       {u"-3.125"_s, u" .25"_s, u" 1"_s, u" 12.5"_s, u" 255"_s},
       u"1"_s},
      {"a line of blanks and text count as 0", {u"5"_s, u"   "_s, u"abc"_s}, {u" 0"_s, u" 0"_s, u" 5"_s}, u"0"_s},
      {"equal values", {u"2"_s, u"1"_s, u"2"_s, u"1"_s}, {u" 1"_s, u" 1"_s, u" 2"_s, u" 2"_s}, u"1.5"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram t;
    writeValues(t, 1, c.values);
    loadDataSet(t.program, 1);
    EXPECT_EQ(sortedLines(t.dataSet(1)), c.sorted);
    EXPECT_EQ(numberText(t.dataSet(1).median), c.median);
  }
}

TEST(LoadDataSet, SelectionSeesTheValuesInFileOrder) {
  // The box is ticked before the sort: whatever its handler reads, the proposal is ready.
  TestProgram t;
  QStringList seen;
  // Runs inside loadDataSet, at the moment the load ticks the box. It holds references to locals
  // of this test, so it may only be called while they exist.
  t.mainWindow().dataSetChecks[0].onClick = [&] {
    seen << t.dataSet(1).dataLines[1] << numberText(t.dataSet(1).classStart);
  };
  writeValues(t, 1, {u"30"_s, u"10"_s, u"20"_s});
  loadDataSet(t.program, 1);
  // Exactly two entries, so the handler ran once. It saw 30, the first value of the file, while
  // the start 10 was already worked out from the smallest value.
  EXPECT_EQ(seen, (QStringList{u" 30"_s, u"10"_s}));
  EXPECT_EQ(t.dataSet(1).dataLines[1], QStringLiteral(" 10"));
}

TEST(LoadDataSet, TakesTheHeaderAnd199Values) {
  TestProgram t;
  QStringList values;
  for (int i = 1; i <= 250; ++i) values.append(QString::number(i));
  writeValues(t, 1, values);
  loadDataSet(t.program, 1);
  const DataSet& d = t.dataSet(1);
  EXPECT_TRUE(t.shell.messages.empty());
  // The header and 199 values make up the 200 lines; the values 200 to 250 are not taken. The sum
  // of 1 to 199 is 199 * 200 / 2 = 19900, the mean is 100 and the median the hundredth value.
  EXPECT_EQ(d.lineCount, 200);
  EXPECT_EQ(d.maxValue.value, 199);
  EXPECT_EQ(d.range.value, 198);
  EXPECT_EQ(d.valueSum.value, 19900);
  EXPECT_EQ(d.mean.value, 100);
  EXPECT_EQ(d.median.value, 100);
  EXPECT_EQ(d.dataLines[199], QStringLiteral(" 199"));
  // The array has a slot with index 200, and even a full load leaves it empty.
  EXPECT_EQ(d.dataLines[200], QString());
}

TEST(LoadDataSet, AHundredThousandLinesGiveTheFirst199Values) {
  TestProgram t;
  QByteArray bytes = "h\n";
  // Counts down from 100000, so the first 199 values are 100000 to 99802. Sorting must come after
  // the cut: slot 1 would hold 1 if all values had been sorted first.
  for (int i = 0; i < 100000; ++i) bytes += QByteArray::number(100000 - i) + '\n';
  t.writeDataFile(1, bytes);
  loadDataSet(t.program, 1);
  EXPECT_EQ(t.dataSet(1).lineCount, 200);
  EXPECT_EQ(t.dataSet(1).dataLines[1], QStringLiteral(" 99802"));
  EXPECT_EQ(t.dataSet(1).maxValue.value, 100000);
}

TEST(LoadDataSet, EmptyLinesAnywhereChangeNothing) {
  TestProgram plain;
  plain.writeDataFile(1, "h\r\n3\r\n1\r\n2");
  loadDataSet(plain.program, 1);
  TestProgram spaced;
  spaced.writeDataFile(1, "\r\n\r\nh\r\n\r\n3\n\n\r\n1\r\r\r\n2\r\n\r\n");
  loadDataSet(spaced.program, 1);
  // The snapshot compares all slots, figures and boxes at once, so an empty line that took a slot
  // or counted as 0 would show up.
  EXPECT_EQ(snapshot(spaced, 1), snapshot(plain, 1));
  EXPECT_EQ(spaced.dataSet(1).lineCount, 4);
}

TEST(LoadDataSet, LoadingAgainWhileTickedKeepsTheTextBoxes) {
  TestProgram t;
  writeValues(t, 1, {u"80"_s, u"215"_s});
  loadDataSet(t.program, 1);
  t.mainWindow().startBox.text = QStringLiteral("75");
  t.mainWindow().widthBox.text = QStringLiteral("15");
  writeValues(t, 1, {u"10"_s, u"20"_s});
  loadDataSet(t.program, 1);
  // The box was ticked already, so the second load leaves the typed 75 and 15 alone. The data set
  // itself still gets its new start, as the check on classStart shows.
  EXPECT_EQ(t.mainWindow().startBox.text, QStringLiteral("75"));
  EXPECT_EQ(t.mainWindow().widthBox.text, QStringLiteral("15"));
  EXPECT_EQ(t.dataSet(1).classStart.value, 10);

  // Once the box is cleared, the next load ticks it anew, and this change fills the text boxes
  // with the proposal for 10 to 20: start 10 and width 1.
  t.mainWindow().dataSetChecks[0].setValue(0);
  loadDataSet(t.program, 1);
  EXPECT_TRUE(t.mainWindow().dataSetChecks[0].ticked());
  EXPECT_EQ(t.mainWindow().startBox.text, QStringLiteral("10"));
  EXPECT_EQ(t.mainWindow().widthBox.text, QStringLiteral("1"));
}

TEST(LoadDataSet, ShorterReloadLeavesOldSlotsBehind) {
  TestProgram t;
  writeValues(t, 1, {u"1"_s, u"2"_s, u"3"_s, u"4"_s});
  loadDataSet(t.program, 1);
  writeValues(t, 1, {u"9"_s});
  loadDataSet(t.program, 1);
  const DataSet& d = t.dataSet(1);
  EXPECT_EQ(d.lineCount, 2);
  EXPECT_EQ(d.dataLines[1], QStringLiteral(" 9"));
  // Slot 2 still holds the 2 of the first load, now past lineCount. Code that walks the values
  // must stop at lineCount; the median 9 and the range 0 show that the leftovers were not counted.
  EXPECT_EQ(d.dataLines[2], QStringLiteral(" 2"));
  EXPECT_EQ(d.median.value, 9);
  EXPECT_EQ(d.range.value, 0);
}

TEST(LoadDataSet, TouchesNoOtherState) {
  TestProgram t;
  // Set before the load to values that can be told apart afterwards; loading data set 2 must leave
  // them, and all of data set 1, as they are.
  t.state().classCount = 7;
  t.state().openStatsWindows = OpenStatsWindows::DataSet1;
  writeValues(t, 2, {u"1"_s, u"2"_s});
  loadDataSet(t.program, 2);
  EXPECT_EQ(t.state().classCount, 7);
  EXPECT_EQ(t.state().openStatsWindows, OpenStatsWindows::DataSet1);
  EXPECT_FALSE(t.dataSet(1).classStart.hasValue);
  EXPECT_FALSE(t.mainWindow().dataSetChecks[0].enabled);
}

TEST(DataFilePath, BesideTheProgram) {
  TestProgram t;
  // The path is compared as text, so the folder must be followed by exactly one slash and the
  // number of the data set.
  EXPECT_EQ(dataFilePath(t.program, 1), t.shell.programFolder() + QStringLiteral("/1.txt"));
  EXPECT_EQ(dataFilePath(t.program, 2), t.shell.programFolder() + QStringLiteral("/2.txt"));
}

}  // namespace
}  // namespace tabulark
