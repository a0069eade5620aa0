// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unprivileged.h"
#include "data/DataFileReading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

// A file that cannot be opened is recorded as a failure, but EXPECT does not leave the function:
// the caller goes on with an empty array and its own checks fail after this one.
QByteArray fixture(const char* name) {
  QFile file(QStringLiteral(TABULARK_SOURCE_DIR "/tests/data/fixtures/") + QString::fromLatin1(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

// The UTF-8 form of U+FEFF, three bytes. Being joined to text by + keeps its last hex escape apart
// from what follows: "\xBF1" in one literal would be read as a single escape.
const QByteArray kBom("\xEF\xBB\xBF");

TEST(DataFileLines, LineEndsEmptyLinesAndEncodings) {
  // The two broken UTF-8 rows show that one invalid sequence turns the whole content to CP932. C0
  // AF is an overlong form, so each byte becomes one half-width katakana; in the row cut short, E3
  // 81 lacks its third byte and becomes one double-byte character.
  const struct {
    const char* name;
    QByteArray bytes;
    QStringList lines;
  } cases[] = {
      {"CR LF", "h\r\n1\r\n2\r\n", {u"h"_s, u"1"_s, u"2"_s}},
      {"lone CR", "h\r1\r2", {u"h"_s, u"1"_s, u"2"_s}},
      {"lone LF", "h\n1\n2\n", {u"h"_s, u"1"_s, u"2"_s}},
      {"mixed ends", "h\r\n1\n2\r3", {u"h"_s, u"1"_s, u"2"_s, u"3"_s}},
      {"CR CR is two ends", "h\r\r1", {u"h"_s, u"1"_s}},
      {"LF CR is two ends", "h\n\r1", {u"h"_s, u"1"_s}},
      {"no final line end", "h\r\n1", {u"h"_s, u"1"_s}},
      {"empty file", "", {}},
      {"line ends only", "\r\n\n\r\r\n", {}},
      {"empty lines before the header", "\r\n\n\r\nh\r\n1", {u"h"_s, u"1"_s}},
      {"empty lines between values", "h\r\n\r\n1\n\n\n2\r\r", {u"h"_s, u"1"_s, u"2"_s}},
      {"a line of blanks is not empty", "h\r\n \r\n1", {u"h"_s, u" "_s, u"1"_s}},
      {"tabs stay in the line", "h\r\n1\t2", {u"h"_s, u"1\t2"_s}},
      {"UTF-8", u"身長(cm) 1組(人)\n150"_s.toUtf8(), {u"身長(cm) 1組(人)"_s, u"150"_s}},
      {"UTF-8 byte-order mark dropped", kBom + u"身長\r\n1"_s.toUtf8(), {u"身長"_s, u"1"_s}},
      {"byte-order mark on a line of its own", kBom + u"\r\n身長\r\n1"_s.toUtf8(), {u"身長"_s, u"1"_s}},
      {"byte-order mark alone", kBom, {}},
      {"byte-order mark later is kept", QByteArray("h\r\n") + kBom + "1", {u"h"_s, u"\uFEFF1"_s}},
      {"CP932", QByteArray("\x90\x67\x92\xB7\x87\x40\x81\x60\r\n1"), {u"身長①～"_s, u"1"_s}},
      {"CP932 with LF", QByteArray("\x82\xA0\n\x82\xA2\n"), {u"あ"_s, u"い"_s}},
      {"CP932 half-width katakana", QByteArray("\xB6\xC5"), {u"ｶﾅ"_s}},
      {"overlong UTF-8 is read as CP932", QByteArray("\xC0\xAF"), {u"ﾀｯ"_s}},
      {"UTF-8 cut short is read as CP932", QByteArray("a\r\n\xE3\x81"), {u"a"_s, u"縺"_s}},
      {"ASCII reads the same either way", "abc\\~", {u"abc\\~"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // No row comes near 200 lines, so the limit plays no part in these results.
    EXPECT_EQ(dataFileLines(c.bytes, 200), c.lines);
  }
}

// Fed one byte at a time, the byte-order mark, each multi-byte character and each CR LF pair are
// split between calls. The collector must therefore carry its state from one feed to the next and
// not judge a piece on its own.
TEST(DataFileLines, PiecesSplitAnywhereGiveTheSameLines) {
  const QByteArray bytes = kBom + QStringLiteral("身長(cm)\r\n\r\n12.5\r\n13\r14\n").toUtf8();
  DataLineCollector collector(200);
  for (const char c : bytes) collector.feed(&c, 1);
  EXPECT_EQ(collector.finish(), dataFileLines(bytes, 200));
  // The literal list is needed beside the comparison above, which would also pass if both ways of
  // reading were wrong in the same manner.
  EXPECT_EQ(dataFileLines(bytes, 200), (QStringList{u"身長(cm)"_s, u"12.5"_s, u"13"_s, u"14"_s}));
}

// The line rules on their own, byte by byte: CR LF, a lone CR and a lone LF end a line,
// empty lines take no place, a line keeps at most kMaxLineBytes bytes.
QStringList linesByTheRules(const QByteArray& bytes, int maxLines) {
  QStringList lines;
  QByteArray line;
  // The line is cleared whether it was kept or not; otherwise the bytes of a line past maxLines
  // would run into the next one. Latin-1 is enough here because the random bytes are all ASCII.
  auto end = [&] {
    if (!line.isEmpty() && lines.size() < maxLines) lines.append(QString::fromLatin1(line));
    line.clear();
  };
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      end();
      // The LF of a CR LF pair is skipped as part of the same line end. Counting it as a second
      // end would give the same list, since the empty line between them takes no place.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else if (line.size() < kMaxLineBytes) {
      // Bytes past kMaxLineBytes fall through both branches until the next line end, so an
      // overlong line is cut and its rest does not become a line of its own.
      line.append(c);
    }
  }
  // Closes a last line that has no line end. After a final CR or LF the line is empty and this
  // adds nothing.
  end();
  return lines;
}

TEST(DataFileLines, RandomLineEndsFollowTheRulesInPiecesOfAnySize) {
  // A fixed seed gives the same 300 inputs on each run, so a failure can be repeated.
  std::mt19937 random(1222);
  // CR and LF stand here twice, which makes four of ten bytes line ends: empty lines, CR LF pairs
  // and LF CR pairs come up often.
  const char alphabet[] = {'\r', '\n', '\r', '\n', ' ', '1', '2', '.', '-', 'a'};
  for (int n = 0; n < 300; ++n) {
    QByteArray bytes;
    const int length = static_cast<int>(random() % 400);
    for (int i = 0; i < length; ++i) bytes.append(alphabet[random() % sizeof alphabet]);
    // Six of the 300 rounds (0, 50, up to 250) get a run seven bytes longer than a line may be.
    // The + 1 lets the run also go at the very end, and keeps the modulo from dividing by zero
    // when the input is empty.
    if (n % 50 == 0)
      bytes.insert(static_cast<qsizetype>(random() % (bytes.size() + 1)), QByteArray(kMaxLineBytes + 7, 'x'));
    const int maxLines = 1 + static_cast<int>(random() % 60);
    SCOPED_TRACE(bytes.left(200).toStdString());
    const QStringList expected = linesByTheRules(bytes, maxLines);
    EXPECT_EQ(dataFileLines(bytes, maxLines), expected);
    DataLineCollector collector(maxLines);
    for (qsizetype at = 0; at < bytes.size();) {
      const qsizetype piece = std::min<qsizetype>(1 + static_cast<qsizetype>(random() % 9), bytes.size() - at);
      // False means that the collector needs no more bytes. Leaving the loop there must still give
      // the full expected list from finish().
      if (!collector.feed(bytes.constData() + at, piece)) break;
      at += piece;
    }
    EXPECT_EQ(collector.finish(), expected);
  }
}

TEST(DataFileLines, StopsAtTheLimitOfNonEmptyLines) {
  QByteArray bytes;
  // Each number has an empty line before it. Were empty lines counted, the limit of 200 would be
  // used up long before the number 199.
  for (int i = 0; i < 300; ++i) bytes += "\r\n" + QByteArray::number(i) + "\r\n";
  const QStringList lines = dataFileLines(bytes, 200);
  ASSERT_EQ(lines.size(), 200);
  EXPECT_EQ(lines.front(), u"0"_s);
  EXPECT_EQ(lines.back(), u"199"_s);

  DataLineCollector collector(2);
  EXPECT_TRUE(collector.feed("a\r\n", 3));
  // The second piece completes line two of two, so feed reports that it is done, although "c" is
  // in the same piece. That line must not show up in the result.
  EXPECT_FALSE(collector.feed("b\r\nc\r\n", 6));
  EXPECT_EQ(collector.finish(), (QStringList{u"a"_s, u"b"_s}));
}

TEST(DataFileLines, EncodingIsDecidedByTheBytesRead) {
  // Lines past the limit are never read, so a stray CP932 byte there does not matter.
  const QByteArray bytes = QStringLiteral("身長\r\n1\r\n").toUtf8() + "\x82\xA0";
  EXPECT_EQ(dataFileLines(bytes, 2), (QStringList{u"身長"_s, u"1"_s}));
  // With room for a third line the bytes 82 A0 are read too. They are not valid UTF-8, so every
  // line is read as CP932 and even the header comes out different.
  EXPECT_NE(dataFileLines(bytes, 3).front(), QStringLiteral("身長"));
}

TEST(DataFileLines, ByteOrderMarkLineCountsOnlyInCp932) {
  // Not UTF-8, so the mark is two CP932 characters and its line counts.
  const QByteArray bytes = kBom + "\r\n\x82\xA0\r\n1\r\n2\r\n";
  const QStringList lines = dataFileLines(bytes, 2);
  ASSERT_EQ(lines.size(), 2);
  // Were the mark's line left out as in UTF-8, the two lines would be あ and 1.
  EXPECT_EQ(lines[1], QStringLiteral("あ"));
}

TEST(DataFileLines, OverlongLineIsCut) {
  const QByteArray bytes = QByteArray(100000, 'x') + "\r\n1";
  const QStringList lines = dataFileLines(bytes, 200);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0].size(), kMaxLineBytes);
  // The rest of the cut line is skipped up to its CR LF; otherwise the second line would be more
  // of the x run.
  EXPECT_EQ(lines[1], u"1"_s);
}

// GoogleTest makes a new object for each test, and QTemporaryDir removes its folder with all
// content at the end, so tests can use the same file names without meeting each other's files.
class ReadDataFile : public ::testing::Test {
 protected:
  QString path(const char* name) const { return QDir(folder.path()).filePath(QString::fromLatin1(name)); }
  // WriteOnly empties an existing file first, and the QFile destructor closes it, so the bytes are
  // written when this returns. A failed ASSERT leaves only this helper, not the test that called
  // it.
  void write(const char* name, const QByteArray& bytes) const {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QTemporaryDir folder;
};

TEST_F(ReadDataFile, ReadsARegularFile) {
  write("1.txt", fixture("crlf.txt"));
  const DataFileLines read = readDataFileLines(path("1.txt"), 200);
  EXPECT_EQ(read.outcome, DataFileLines::Read);
  EXPECT_EQ(read.lines.size(), 6);
  // value(0) gives an empty string for an empty list, where an index would be out of range if the
  // read had failed.
  EXPECT_EQ(read.lines.value(0), QStringLiteral("身長(cm) 1組(人)"));
}

TEST_F(ReadDataFile, RefusesWhatIsNotAReadableFile) {
  EXPECT_EQ(readDataFileLines(path("missing.txt"), 200).outcome, DataFileLines::CannotRead);
  // The name exists and can be opened as a folder, so a check for existence alone would not refuse
  // it.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("1.txt")));
  EXPECT_EQ(readDataFileLines(path("1.txt"), 200).outcome, DataFileLines::CannotRead);
  // A pipe would wait for a writer for ever.
  ASSERT_EQ(::mkfifo(path("2.txt").toLocal8Bit().constData(), 0600), 0);
  EXPECT_EQ(readDataFileLines(path("2.txt"), 200).outcome, DataFileLines::CannotRead);
}

TEST_F(ReadDataFile, RefusesAFileWithoutReadPermission) {
  // The superuser reads files whatever their permission bits say, so the rest has a meaning only
  // for an ordinary user. When the call returns true, nothing below runs in this process.
  if (testing::rerunUnprivileged()) return;
  write("1.txt", "h\r\n1\r\n");
  ASSERT_TRUE(QFile::setPermissions(path("1.txt"), QFileDevice::WriteOwner));
  ASSERT_NE(::access(path("1.txt").toLocal8Bit().constData(), R_OK), 0) << "this user reads any file";
  EXPECT_EQ(readDataFileLines(path("1.txt"), 200).outcome, DataFileLines::CannotRead);
}

TEST_F(ReadDataFile, HugeFilesAreReadOnlyAsFarAsNeeded) {
  // Without a single line end the whole 10 MiB are one line, of which kMaxLineBytes characters are
  // kept.
  write("long.txt", QByteArray(qsizetype{10} * 1024 * 1024, '7'));
  const DataFileLines single = readDataFileLines(path("long.txt"), 200);
  EXPECT_EQ(single.outcome, DataFileLines::Read);
  ASSERT_EQ(single.lines.size(), 1);
  EXPECT_EQ(single.lines.front().size(), kMaxLineBytes);

  QByteArray many;
  for (int i = 0; i < 100000; ++i) many += QByteArray::number(i) + '\n';
  write("many.txt", many);
  const DataFileLines lines = readDataFileLines(path("many.txt"), 200);
  EXPECT_EQ(lines.outcome, DataFileLines::Read);
  ASSERT_EQ(lines.lines.size(), 200);
  EXPECT_EQ(lines.lines.back(), u"199"_s);
}

// 64 MiB: no data file comes near it. The long stretches are sparse (zero bytes, made by
// truncate) or line ends only.
TEST_F(ReadDataFile, ReadingStopsAtTheBoundOfADataFilesSize) {
  // The edge is held from both sides: a file of kBound bytes is read to its last byte, and one of
  // kBound + 1 bytes gives TooLarge.
  constexpr qint64 kBound = qint64{64} * 1024 * 1024;
  constexpr qint64 kGigabyte = qint64{1024} * 1024 * 1024;
  QByteArray twoHundredLines;
  for (int i = 0; i < 200; ++i) twoHundredLines += QByteArray::number(i) + "\r\n";
  // Size alone does not decide. A gigabyte file is read when its 200 lines come before the bound,
  // and gives TooLarge when the line limit is still open there.
  const struct {
    const char* name;
    QByteArray start;  // the file is `start`, then `fill` up to `size` bytes less `end`, then `end`
    char fill;
    qint64 size;
    QByteArray end;
    DataFileLines::Outcome outcome;
    QStringList firstAndLast;  // the lines read: the first and the last
  } cases[] = {
      {"a sparse gigabyte after a value", "h\r\n1\r\n", '\0', kGigabyte, "", DataFileLines::TooLarge, {}},
      {"line ends only past the bound", "h\r\n1\r\n", '\n', kBound + 1, "", DataFileLines::TooLarge, {}},
      {"a value in the bound's last byte", "h\r\n", '\n', kBound, "7", DataFileLines::Read, {u"h"_s, u"7"_s}},
      {"200 lines, then a sparse gigabyte",
       twoHundredLines,
       '\0',
       kGigabyte,
       "",
       DataFileLines::Read,
       {u"0"_s, u"199"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write("1.txt", c.start);
    const QByteArray name = QFile::encodeName(path("1.txt"));
    // Length of the file before `end` is added. For the row with the value in the last byte this
    // is kBound - 1, so the 7 lands exactly on byte number kBound.
    const qint64 filled = c.size - c.end.size();
    if (c.fill == '\0') {
      // Growing a file with truncate fills it with zero bytes, so the gigabyte need not be written
      // out.
      ASSERT_EQ(::truncate(name.constData(), filled), 0);
    } else {
      QFile file(path("1.txt"));
      ASSERT_TRUE(file.open(QIODevice::Append));
      const QByteArray block(qsizetype{1024} * 1024, c.fill);
      // Counting starts behind `start`, and the last block is cut to fit: with 6 bytes of start
      // and a size of kBound + 1, it has 1048571 bytes instead of 1048576.
      for (qint64 at = c.start.size(); at < filled; at += block.size())
        file.write(block.constData(), std::min<qint64>(filled - at, block.size()));
    }
    QFile file(path("1.txt"));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(c.end);
    // QFile buffers what it writes, so the file has its full size on disk only after the close;
    // the size check below depends on that.
    file.close();
    ASSERT_EQ(QFileInfo(path("1.txt")).size(), c.size);

    const DataFileLines read = readDataFileLines(path("1.txt"), 200);
    EXPECT_EQ(read.outcome, c.outcome);
    if (c.firstAndLast.isEmpty()) {
      // The lines h and 1 stand before the bound, yet TooLarge must come back without them, not
      // with a partial list.
      EXPECT_TRUE(read.lines.isEmpty());
    } else {
      ASSERT_FALSE(read.lines.isEmpty());
      EXPECT_EQ((QStringList{read.lines.front(), read.lines.back()}), c.firstAndLast);
    }
    EXPECT_EQ(QFileInfo(path("1.txt")).size(), c.size);
    ASSERT_TRUE(QFile::remove(path("1.txt")));
  }
}

}  // namespace
}  // namespace tabulark
