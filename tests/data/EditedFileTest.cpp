// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unprivileged.h"
#include "data/EditedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

// Gives each test an empty temporary folder and helpers that take bare file names in it.
// googletest makes a new fixture object for each test, and the folder goes with it, so files do
// not pass from one test to the next.
class EditedFileTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
  QString path(const char* name) const { return path(QString::fromLatin1(name)); }
  // Replaces the whole file, byte for byte: without the Text flag, Qt leaves the line ends alone.
  // A failed assertion here ends the helper but not the test that called it.
  void write(const char* name, const QByteArray& bytes) const {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  // Uses EXPECT because an ASSERT cannot stand in a function that returns a value. A file that
  // does not open gives empty bytes and a recorded failure.
  QByteArray bytesOf(const char* name) const {
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
  }
  // Hidden entries and, through QDir::System, broken links are listed too, so a temporary file
  // left behind by a save shows up. The names come sorted.
  QStringList entries() const {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  QTemporaryDir folder;
};

// U+FEFF in UTF-8. At the start of a file it is reported as a flag and kept out of the text;
// further on it is an ordinary character.
const QByteArray kBom("\xEF\xBB\xBF");

// Every kind of file reads as its lines joined by "\n" and, saved unchanged, gives its bytes
// back. The lines: a header, an empty line, two values; "身長" and "組" in each encoding.
TEST_F(EditedFileTest, ReadingAndSavingUnchangedGivesTheSameBytes) {
  // Three encodings, three line ends and two endings make 18 files. The bytes are written out by
  // hand, so that a mistake shared by the decoder and the encoder cannot hide.
  const struct {
    const char* name;
    TextEncoding encoding;
    bool bom;
    QByteArray lines[4];
  } encodings[] = {
      {"UTF-8",
       TextEncoding::Utf8,
       false,
       {"\xE8\xBA\xAB\xE9\x95\xB7(cm) 1\xE7\xB5\x84(\xE4\xBA\xBA)", "", "152", "148.5"}},
      {"UTF-8 with BOM",
       TextEncoding::Utf8,
       true,
       {"\xE8\xBA\xAB\xE9\x95\xB7(cm) 1\xE7\xB5\x84(\xE4\xBA\xBA)", "", "152", "148.5"}},
      {"CP932", TextEncoding::Cp932, false, {"\x90\x67\x92\xB7(cm) 1\x91\x67(\x90\x6C)", "", "152", "148.5"}},
  };
  const struct {
    const char* name;
    LineEnd lineEnd;
    QByteArray bytes;
  } ends[] = {{"LF", LineEnd::Lf, "\n"}, {"CR LF", LineEnd::CrLf, "\r\n"}, {"CR", LineEnd::Cr, "\r"}};
  // The same text is expected from every file, since encoding, mark and line end are told by other
  // fields.
  const QString text = u"身長(cm) 1組(人)\n\n152\n148.5"_s;
  for (const auto& e : encodings) {
    for (const auto& end : ends) {
      for (const bool finalEnd : {false, true}) {
        SCOPED_TRACE(std::string(e.name) + ", " + end.name + (finalEnd ? ", final line end" : ", no final line end"));
        QByteArray bytes = e.bom ? kBom : QByteArray();
        // The first three lines get a line end in any case, the fourth only when the file is to
        // close with one.
        for (int i = 0; i < 4; ++i) bytes += e.lines[i] + (i < 3 || finalEnd ? end.bytes : QByteArray());
        write("1.txt", bytes);
        // Not const: saving brings the record up to date, so that it describes the file as it then
        // is.
        EditedFile read = readFileForEditing(path("1.txt"));
        ASSERT_EQ(read.outcome, EditedFile::Opened);
        // The final line end stays visible as a last "\n". Without it, a save could not tell the
        // two kinds of file apart.
        EXPECT_EQ(read.text, finalEnd ? text + u"\n"_s : text);
        EXPECT_EQ(read.encoding, e.encoding);
        EXPECT_EQ(read.byteOrderMark, e.bom);
        EXPECT_EQ(read.lineEnd, end.lineEnd);
        // The last argument says whether to write over a change made on disk since reading. Here
        // it is false, so the stamp has to match.
        const SaveOutcome saved = saveEditedFile(path("1.txt"), read.text, read, false);
        EXPECT_EQ(saved.result, SaveOutcome::Saved);
        EXPECT_EQ(bytesOf("1.txt"), bytes);
      }
    }
  }
}

TEST_F(EditedFileTest, AChangedTextIsSavedInTheFilesOwnForm) {
  // In the third case B replaces b and keeps its LF, while E is new and takes CR LF, the first
  // kind in the file. In the fourth, d had no line end and gets CR LF too. Lines left alone keep
  // their bytes: ≒ stays 87 90 on its old line but is written 81 E0 on the changed one.
  const struct {
    const char* name;
    QByteArray before;
    // The window's text: line ends are "\n" whatever the file uses, and a leading byte-order mark
    // is not part of it.
    QString text;
    QByteArray after;
  } cases[] = {
      {"CP932 CR LF", "\x90\x67\x92\xB7\r\n1\r\n", u"身長\n1\n①\n"_s, "\x90\x67\x92\xB7\r\n1\r\n\x87\x40\r\n"},
      {"UTF-8 BOM CR", kBom + "a\rb", u"a\nb\n𠮷"_s, kBom + "a\rb\r\xF0\xA0\xAE\xB7"},
      {"mixed ends: each line keeps its own, a new line takes the first kind", "a\r\nb\nc\rd\n", u"a\nB\nc\nd\nE\n"_s,
       "a\r\nB\nc\rd\nE\r\n"},
      {"mixed ends, a line removed and one added in front", "a\r\nb\nc\rd", u"x\na\nc\nd\n"_s, "x\r\na\r\nc\rd\r\n"},
      {"CP932 codes that are written otherwise stay where unchanged", "\x87\x90\r\n\xED\x40\r\n1\r\n",
       u"≒\n纊\n1≒\n2\n"_s, "\x87\x90\r\n\xED\x40\r\n1\x81\xE0\r\n2\r\n"},
      {"an empty file", "", u"h\n1"_s, "h\n1"},
      {"a byte-order mark alone", kBom, u"h\n"_s, kBom + "h\n"},
      {"a mark further on is text",
       "h\n\xEF\xBB\xBF"
       "1",
       u"h\n\uFEFF1\n"_s,
       "h\n\xEF\xBB\xBF"
       "1\n"},
      {"髙 and 﨑 in the codes Windows writes", "\xFB\xFC\x96\xD8 \x8E\x52\xFA\xB1", u"髙木 山﨑\n"_s,
       "\xFB\xFC\x96\xD8 \x8E\x52\xFA\xB1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write("1.txt", c.before);
    EditedFile read = readFileForEditing(path("1.txt"));
    ASSERT_EQ(read.outcome, EditedFile::Opened);
    EXPECT_EQ(saveEditedFile(path("1.txt"), c.text, read, false).result, SaveOutcome::Saved);
    // Compared as hex, because many of these bytes would not print readably in a failure message.
    EXPECT_EQ(bytesOf("1.txt").toHex(' '), c.after.toHex(' '));
  }
}

TEST_F(EditedFileTest, WhatIsReadOfAFileBesidesItsText) {
  write("empty.txt", "");
  // Nothing in an empty file shows its form, so it takes UTF-8, no mark and LF, the same as a new
  // file; only the stamp tells that it exists.
  const EditedFile empty = readFileForEditing(path("empty.txt"));
  EXPECT_EQ(empty.outcome, EditedFile::Opened);
  EXPECT_EQ(empty.text, u""_s);
  EXPECT_EQ(empty.encoding, TextEncoding::Utf8);
  EXPECT_FALSE(empty.byteOrderMark);
  EXPECT_EQ(empty.lineEnd, LineEnd::Lf);
  EXPECT_TRUE(empty.stamp.exists);
  EXPECT_EQ(empty.stamp, stampOf(path("empty.txt")));

  // A CR followed by CR LF: two line ends with an empty line between them. The file's kind is that
  // of the first, CR.
  write("crs.txt", "a\r\r\nb");
  const EditedFile crs = readFileForEditing(path("crs.txt"));
  EXPECT_EQ(crs.text, u"a\n\nb"_s);
  EXPECT_EQ(crs.lineEnd, LineEnd::Cr);
}

TEST_F(EditedFileTest, NothingAtThePathIsANewFileSavedAsUtf8) {
  EditedFile read = readFileForEditing(path("1.txt"));
  // Nothing at the path is no failure: it is an outcome of its own, with an empty text and a stamp
  // that says the file did not exist.
  EXPECT_EQ(read.outcome, EditedFile::New);
  EXPECT_EQ(read.text, u""_s);
  EXPECT_EQ(read.encoding, TextEncoding::Utf8);
  EXPECT_FALSE(read.byteOrderMark);
  EXPECT_EQ(read.lineEnd, LineEnd::Lf);
  EXPECT_FALSE(read.stamp.exists);
  const SaveOutcome saved = saveEditedFile(path("1.txt"), u"身長\n1\n"_s, read, false);
  EXPECT_EQ(saved.result, SaveOutcome::Saved);
  EXPECT_EQ(bytesOf("1.txt"), QByteArray("\xE8\xBA\xAB\xE9\x95\xB7\n1\n"));
  // The save has put the new file's stamp into the record. Without that, the next save would take
  // our own write for another program's.
  EXPECT_EQ(read.stamp, stampOf(path("1.txt")));
  EXPECT_EQ(read.saves, 1);
  // No temporary file may be left beside the saved one.
  EXPECT_EQ(entries(), QStringList{u"1.txt"_s});
}

// Saving such a file could only change or lose what is in it.
TEST_F(EditedFileTest, RefusesFilesThatAreNotTextOrThatATextWindowWouldChange) {
  // The length 6 is given because a QByteArray made from a plain literal ends at the first NUL.
  // The literals are split after an escape so that the digits that follow are not read as part of
  // it.
  const struct {
    const char* name;
    QByteArray bytes;
    // CannotRead is for bytes that are no text in either encoding. ChangesInWindow is for readable
    // text holding U+2029, U+FDD0 or U+FDD1, which a Qt text document uses as marks of its own for
    // paragraphs and frames.
    EditedFile::Outcome outcome;
  } cases[] = {
      {"a NUL byte",
       QByteArray("h\n1\0"
                  "2\n",
                  6),
       EditedFile::CannotRead},
      {"bytes that are neither UTF-8 nor CP932", "h\n\x80\xA0\n", EditedFile::CannotRead},
      {"a lead byte at the end", "h\n1\x81", EditedFile::CannotRead},
      {"a paragraph separator",
       "h\n160\xE2\x80\xA9"
       "170\n",
       EditedFile::ChangesInWindow},
      {"U+FDD0",
       "h\n160\xEF\xB7\x90"
       "170\n",
       EditedFile::ChangesInWindow},
      {"U+FDD1",
       "h\n160\xEF\xB7\x91"
       "170\n",
       EditedFile::ChangesInWindow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write("1.txt", c.bytes);
    EXPECT_EQ(readFileForEditing(path("1.txt")).outcome, c.outcome);
  }
  // Beside them, the other noncharacters and U+2028 are kept as they are.
  write("2.txt", "h\n1\xEF\xB7\x8F\xEF\xB7\x92\xEF\xBF\xBE\xE2\x80\xA8\n");
  // U+FDCF and U+FDD2 lie right beside the refused pair, so a range one too wide on either side
  // would fail here.
  EXPECT_EQ(readFileForEditing(path("2.txt")).outcome, EditedFile::Opened);
}

TEST_F(EditedFileTest, RefusesWhatIsNotARegularFile) {
  ASSERT_TRUE(QDir(folder.path()).mkdir(u"folder.txt"_s));
  EXPECT_EQ(readFileForEditing(path("folder.txt")).outcome, EditedFile::NotRegularFile);
  // A pipe would wait for a writer for ever.
  ASSERT_EQ(::mkfifo(path("pipe.txt").toLocal8Bit().constData(), 0600), 0);
  EXPECT_EQ(readFileForEditing(path("pipe.txt")).outcome, EditedFile::NotRegularFile);
  // A link to nothing is not taken for a new file: the name is in use, and saving would create a
  // file somewhere else.
  ASSERT_TRUE(QFile::link(path("nowhere.txt"), path("dangling.txt")));
  EXPECT_EQ(readFileForEditing(path("dangling.txt")).outcome, EditedFile::NotRegularFile);
  // A device that gives zero bytes without end, so reading it to the end would not finish.
  EXPECT_EQ(readFileForEditing(u"/dev/zero"_s).outcome, EditedFile::NotRegularFile);
}

TEST_F(EditedFileTest, RefusesFilesPastTheBoundWithoutReadingThem) {
  // The bound itself is still allowed; one byte more is too large.
  write("bound.txt", QByteArray(kMaxEditedFileBytes, '7'));
  EXPECT_EQ(readFileForEditing(path("bound.txt")).outcome, EditedFile::Opened);
  write("past.txt", QByteArray(kMaxEditedFileBytes + 1, '7'));
  EXPECT_EQ(readFileForEditing(path("past.txt")).outcome, EditedFile::TooLarge);
  // A gigabyte of zero bytes that take no room on the disk.
  write("huge.txt", "");
  // truncate lengthens the file without writing data. Zero bytes would be refused as CannotRead
  // once read, so the answer TooLarge shows that the size is judged first.
  ASSERT_EQ(::truncate(path("huge.txt").toLocal8Bit().constData(), qint64{1} << 30), 0);
  EXPECT_EQ(readFileForEditing(path("huge.txt")).outcome, EditedFile::TooLarge);
}

TEST_F(EditedFileTest, OpensTheLargestFileAClassCouldWrite) {
  // A header and 199 values, each line 254 characters and CR LF: far more than any class writes.
  QByteArray bytes = QByteArray(254, 'h') + "\r\n";
  for (int i = 0; i < 199; ++i) bytes += QByteArray(250, '1') + ".125\r\n";
  write("largest.txt", bytes);
  const EditedFile read = readFileForEditing(path("largest.txt"));
  EXPECT_EQ(read.outcome, EditedFile::Opened);
  EXPECT_EQ(read.lines.size(), 201U);  // the empty line after the last line end
}

TEST_F(EditedFileTest, RefusesCharactersCp932CannotHold) {
  const QByteArray before("\x90\x67\x92\xB7\r\n1\r\n");
  write("1.txt", before);
  EditedFile read = readFileForEditing(path("1.txt"));
  // The cases need this: in a file taken for UTF-8 the characters below could all be saved.
  ASSERT_EQ(read.encoding, TextEncoding::Cp932);
  const struct {
    QString text;
    int line;
    // A string and not a QChar, because 𠮷 takes two UTF-16 units and must be reported whole.
    QString character;
  } cases[] = {
      {u"身長\n1\n𠮷田\n"_s, 3, u"𠮷"_s},
      {u"身長 ♥\n1\n"_s, 1, u"♥"_s},
      {u"身長\n①\n1〜2\n"_s, 3, u"〜"_s},  // the wave dash; CP932 holds the full-width tilde "～"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    // The same record serves all three cases: a refused save leaves the file as it was, so the
    // stamp still matches the next time.
    const SaveOutcome saved = saveEditedFile(path("1.txt"), c.text, read, false);
    EXPECT_EQ(saved.result, SaveOutcome::NotEncodable);
    EXPECT_EQ(saved.line, c.line);
    EXPECT_EQ(saved.character, c.character);
    // The text is checked before anything is written, so the lines ahead of the bad character do
    // not reach the file either.
    EXPECT_EQ(bytesOf("1.txt"), before);
  }
  // A UTF-8 file holds them all.
  write("2.txt", "h\n");
  EditedFile utf8 = readFileForEditing(path("2.txt"));
  EXPECT_EQ(saveEditedFile(path("2.txt"), u"h\n𠮷♥〜\n"_s, utf8, false).result, SaveOutcome::Saved);
}

TEST_F(EditedFileTest, RefusesToSaveOverAChangeByAnotherProgram) {
  write("1.txt", "h\n1\n");
  EditedFile read = readFileForEditing(path("1.txt"));

  // Size alone would not reveal this change, so the stamp has to hold more than that.
  write("1.txt", "h\n2\n");  // the same size
  EXPECT_EQ(saveEditedFile(path("1.txt"), u"h\n3\n"_s, read, false).result, SaveOutcome::ChangedOnDisk);
  EXPECT_EQ(bytesOf("1.txt"), QByteArray("h\n2\n"));
  // With overwrite set, the same text goes through and the record takes the new stamp.
  EXPECT_EQ(saveEditedFile(path("1.txt"), u"h\n3\n"_s, read, true).result, SaveOutcome::Saved);
  EXPECT_EQ(bytesOf("1.txt"), QByteArray("h\n3\n"));

  // With the new stamp, the next save goes through.
  EXPECT_EQ(saveEditedFile(path("1.txt"), u"h\n4\n"_s, read, false).result, SaveOutcome::Saved);
  // A save of our own does not end the watch: a later change by another program is refused again.
  write("1.txt", "h\n5\n");
  EXPECT_EQ(saveEditedFile(path("1.txt"), u"h\n6\n"_s, read, false).result, SaveOutcome::ChangedOnDisk);

  // Another program's editor saves a file of its own over it: a change like any other.
  write("other.txt", "h\n7\n");
  // Read anew, since the record from before no longer matches the file after the last change.
  EditedFile again = readFileForEditing(path("1.txt"));
  // Removed first because QFile::rename does not replace an existing file. The new file was
  // written before this record was read, so a check for a later modification time would not be
  // enough.
  ASSERT_TRUE(QFile::remove(path("1.txt")));
  ASSERT_TRUE(QFile::rename(path("other.txt"), path("1.txt")));
  EXPECT_EQ(saveEditedFile(path("1.txt"), u"h\n8\n"_s, again, false).result, SaveOutcome::ChangedOnDisk);

  ASSERT_TRUE(QFile::remove(path("1.txt")));
  // A deleted file counts as changed too, and the refused save does not bring it back.
  EXPECT_EQ(saveEditedFile(path("1.txt"), u"h\n6\n"_s, again, false).result, SaveOutcome::ChangedOnDisk);
  EXPECT_FALSE(QFileInfo::exists(path("1.txt")));

  EditedFile fresh = readFileForEditing(path("2.txt"));
  ASSERT_EQ(fresh.outcome, EditedFile::New);
  // Even an empty file that appears after reading is a change: the stamp tells "not there" from
  // "there with nothing in it".
  write("2.txt", "");
  EXPECT_EQ(saveEditedFile(path("2.txt"), u"h\n"_s, fresh, false).result, SaveOutcome::ChangedOnDisk);
  EXPECT_EQ(bytesOf("2.txt"), QByteArray());
}

// A link put in the file's place (or turned to another file) since it was opened leads
// somewhere the pupil never opened: nothing is written there, whatever the pupil answers.
TEST_F(EditedFileTest, NeverWritesThroughALinkToAnotherFileThanTheOneOpened) {
  // A second folder outside the one the file is opened in, so a stray write or temporary file
  // there can be seen.
  QTemporaryDir elsewhere;
  const QString other = QDir(elsewhere.path()).filePath(u"other.txt"_s);
  // Written anew for each case, so that damage done in one would not carry over to the next.
  const auto writeOther = [&] {
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("teacher\n1\n");
  };
  const struct {
    const char* name;
    bool openedALink;
    bool missingWhenOpened;
  } cases[] = {{"a file replaced by a link", false, false},
               {"a missing file replaced by a link", false, true},
               {"a link turned to another file", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes a link itself and not its target. In the first round there is nothing to remove, and
    // the result is ignored.
    QFile::remove(path("1.txt"));
    writeOther();
    if (c.openedALink) {
      write("target.txt", "h\n1\n");
      ASSERT_TRUE(QFile::link(path("target.txt"), path("1.txt")));
    } else if (!c.missingWhenOpened) {
      write("1.txt", "h\n1\n");
    }
    // Read before the swap, so the record describes a plain file, nothing at all, or a link to
    // target.txt, depending on the case.
    EditedFile read = readFileForEditing(path("1.txt"));
    // Another program makes a link and renames it over the name.
    ASSERT_TRUE(QFile::link(other, path("link.tmp")));
    // rename() replaces the name in one step, without following a link there. QFile::rename would
    // refuse because the name is taken.
    ASSERT_EQ(::rename(path("link.tmp").toLocal8Bit().constData(), path("1.txt").toLocal8Bit().constData()), 0);
    // Overwriting is meant for changed content, not for another target, so true has to fail in the
    // same way.
    for (const bool overwrite : {false, true}) {
      const SaveOutcome saved = saveEditedFile(path("1.txt"), u"h\n1\n2\n"_s, read, overwrite);
      EXPECT_EQ(saved.result, SaveOutcome::CannotWrite);
      EXPECT_EQ(saved.failure, SaveFailure::Replaced);
    }
    QFile in(other);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), QByteArray("teacher\n1\n"));
    // The listing also catches a temporary file made beside the link's target, which the content
    // check alone would not show.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"other.txt"_s});
  }
}

TEST_F(EditedFileTest, SavesThroughALinkAndKeepsThePermissions) {
  write("target.txt", "h\n1\n");
  ASSERT_TRUE(QFile::setPermissions(path("target.txt"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
  ASSERT_TRUE(QFile::link(path("target.txt"), path("1.txt")));
  EditedFile read = readFileForEditing(path("1.txt"));
  ASSERT_EQ(read.outcome, EditedFile::Opened);
  EXPECT_EQ(saveEditedFile(path("1.txt"), u"h\n2\n"_s, read, false).result, SaveOutcome::Saved);
  // Putting a new file over the name 1.txt would have turned the link into a plain file and left
  // target.txt with the old text.
  EXPECT_TRUE(QFileInfo(path("1.txt")).isSymLink());
  EXPECT_EQ(bytesOf("target.txt"), QByteArray("h\n2\n"));
  // Qt reports the rights of the current user beside those of the owner, so the User flags appear
  // although they were not set above. The group's read right shows that the mode was carried over.
  EXPECT_EQ(QFile::permissions(path("target.txt")),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
  EXPECT_EQ(entries(), (QStringList{u"1.txt"_s, u"target.txt"_s}));
}

// A link the pupil opened is saved through only while it leads into the data folder: a file
// elsewhere on the machine is never written, whatever the link.
TEST_F(EditedFileTest, WritesThroughALinkOnlyIntoTheDataFolder) {
  QTemporaryDir elsewhere;
  const QString outside = QDir(elsewhere.path()).filePath(u"shared.txt"_s);
  {
    // The block closes the file before it is opened again through the link; until then the bytes
    // could still be in Qt's buffer.
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("h\n1\n");
  }
  ASSERT_TRUE(QFile::link(outside, path("1.txt")));
  EditedFile read = readFileForEditing(path("1.txt"));
  // Reading through such a link is allowed. The refusal comes only with the save.
  ASSERT_EQ(read.outcome, EditedFile::Opened);
  for (const bool overwrite : {false, true}) {
    const SaveOutcome saved = saveEditedFile(path("1.txt"), u"h\n2\n"_s, read, overwrite);
    EXPECT_EQ(saved.result, SaveOutcome::CannotWrite);
    EXPECT_EQ(saved.failure, SaveFailure::OutsideFolder);
  }
  QFile in(outside);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  EXPECT_EQ(in.readAll(), QByteArray("h\n1\n"));
  // No temporary file may appear in the other folder, not even for a save that is refused.
  EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"shared.txt"_s});
  EXPECT_TRUE(QFileInfo(path("1.txt")).isSymLink());

  // A folder of the data folder is inside it.
  ASSERT_TRUE(QDir(folder.path()).mkdir(u"class"_s));
  write("class/2.txt", "h\n3\n");
  ASSERT_TRUE(QFile::link(path("class/2.txt"), path("2.txt")));
  EditedFile inner = readFileForEditing(path("2.txt"));
  // The target is judged by where it lies, at any depth below the data folder, so a link into a
  // subfolder is saved through.
  EXPECT_EQ(saveEditedFile(path("2.txt"), u"h\n4\n"_s, inner, false).result, SaveOutcome::Saved);
  EXPECT_EQ(bytesOf("class/2.txt"), QByteArray("h\n4\n"));
}

TEST_F(EditedFileTest, AReadOnlyFileIsLeftAsItWas) {
  // Permission bits do not hold back a privileged user, so the checks below mean something only
  // without such rights. When this returns true, nothing is left to do here.
  if (testing::rerunUnprivileged()) return;
  write("1.txt", "h\n1\n");
  EditedFile read = readFileForEditing(path("1.txt"));
  ASSERT_TRUE(QFile::setPermissions(path("1.txt"), QFile::ReadOwner));
  // Makes sure the precondition holds: if this user could write the file anyway, the test would
  // say nothing about the refusal.
  ASSERT_NE(::access(path("1.txt").toLocal8Bit().constData(), W_OK), 0) << "this user writes any file";
  const SaveOutcome saved = saveEditedFile(path("1.txt"), u"h\n2\n"_s, read, false);
  EXPECT_EQ(saved.result, SaveOutcome::CannotWrite);
  // The folder is still writable, so the system would let a new file be renamed over this one. The
  // file's own permission has to be respected all the same.
  EXPECT_EQ(saved.failure, SaveFailure::FileReadOnly);
  EXPECT_EQ(bytesOf("1.txt"), QByteArray("h\n1\n"));
  EXPECT_EQ(entries(), QStringList{u"1.txt"_s});
}

TEST_F(EditedFileTest, AReadOnlyFolderIsLeftAsItWas) {
  if (testing::rerunUnprivileged()) return;
  write("1.txt", "h\n1\n");
  EditedFile read = readFileForEditing(path("1.txt"));
  // A record for a file that does not exist yet, so that creating is tried in the locked folder as
  // well as replacing.
  EditedFile fresh = readFileForEditing(path("2.txt"));
  // Without the write right, entries can be listed and opened but not created, renamed or removed.
  ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
  const SaveOutcome saved = saveEditedFile(path("1.txt"), u"h\n2\n"_s, read, false);
  const SaveOutcome created = saveEditedFile(path("2.txt"), u"h\n2\n"_s, fresh, false);
  // Taken while the folder is still locked, but checked after the rights are back.
  const QStringList left = entries();
  const QByteArray bytes = bytesOf("1.txt");
  // The write right is given back before the checks; the temporary folder could not remove its
  // files otherwise.
  QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(saved.result, SaveOutcome::CannotWrite);
  EXPECT_EQ(saved.failure, SaveFailure::FolderReadOnly);
  EXPECT_EQ(created.result, SaveOutcome::CannotWrite);
  EXPECT_EQ(created.failure, SaveFailure::FolderReadOnly);
  EXPECT_EQ(bytes, QByteArray("h\n1\n"));
  EXPECT_EQ(left, QStringList{u"1.txt"_s});
}

TEST_F(EditedFileTest, NeverWritesThroughALinkToNothingNorOverAFolder) {
  EditedFile fresh = readFileForEditing(path("1.txt"));
  ASSERT_TRUE(QFile::link(path("nowhere.txt"), path("1.txt")));
  // Overwrite is true, so the refusal cannot come from the changed stamp: what stands at the path
  // decides.
  const SaveOutcome linked = saveEditedFile(path("1.txt"), u"h\n"_s, fresh, true);
  EXPECT_EQ(linked.result, SaveOutcome::CannotWrite);
  EXPECT_EQ(linked.failure, SaveFailure::NotAFile);
  // Writing through the link would have created this file, under a name that was not opened.
  EXPECT_FALSE(QFileInfo::exists(path("nowhere.txt")));
  ASSERT_TRUE(QDir(folder.path()).mkdir(u"2.txt"_s));
  // The record still says that nothing was there; here a folder has taken the name, and it must
  // not be replaced.
  const SaveOutcome overFolder = saveEditedFile(path("2.txt"), u"h\n"_s, fresh, true);
  EXPECT_EQ(overFolder.result, SaveOutcome::CannotWrite);
  EXPECT_EQ(overFolder.failure, SaveFailure::NotAFile);
  EXPECT_TRUE(QFileInfo(path("2.txt")).isDir());
}

// The reason comes from the system's answer: a full disk says so, whoever runs the test.
TEST(SavingBytes, AFullDiskIsToldAsSuch) {
  // On Linux this device fails each write with "no space left", so the test needs no full disk and
  // no special rights.
  const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(writeAndSync(fd, QByteArray("h\n152\n")), SaveFailure::DiskFull);
  ::close(fd);
}

TEST(PastedValues, CellsBecomeLines) {
  // Tabs and line ends both part cells; cells that are empty or hold only spaces are dropped, so
  // "152\t\t148\r\n\r\n150\r" gives three lines. A final line end is kept if there was one. The
  // space inside a header does not split it.
  const struct {
    QString pasted;
    QString lines;
  } cases[] = {
      {u"152\t148\t150"_s, u"152\n148\n150"_s},            // a row
      {u"152\r\n148\r\n150\r\n"_s, u"152\n148\n150\n"_s},  // a column
      {u"152\t\t148\r\n\r\n150\r"_s, u"152\n148\n150\n"_s},
      {u"身長(cm) 1組(人)\n152"_s, u"身長(cm) 1組(人)\n152"_s},
      {u"152"_s, u"152"_s},
      {u"\t \r\n"_s, u""_s},
      {u""_s, u""_s},
  };
  for (const auto& c : cases) EXPECT_EQ(pastedAsValueLines(c.pasted), c.lines) << c.pasted.toStdString();
}

// Where the line ends go around a paste: several values never glue to the one beside them.
TEST(PastedValues, SeveralLinesStandOnLinesOfTheirOwn) {
  const struct {
    QString before, after;  // the line's text before and after the cursor
    QString pasted;
    QString inserted;
  } cases[] = {
      {u"160"_s, u""_s, u"170\r\n180\r\n"_s, u"\n170\n180\n"_s},  // a column after the last value
      {u""_s, u"160"_s, u"170\t180"_s, u"170\n180\n"_s},          // a row at the start of a line
      {u"16"_s, u"0"_s, u"170\r\n180"_s, u"\n170\n180\n"_s},      // inside a value
      {u""_s, u""_s, u"170\r\n180\r\n"_s, u"170\n180\n"_s},       // on an empty line
      {u""_s, u"160"_s, u"170\r\n"_s, u"170\n"_s},                // one cell with its line end
      {u"160"_s, u""_s, u"170\n"_s, u"\n170\n"_s},
      {u"身長"_s, u" 1組(人)"_s, u"(cm)"_s, u"(cm)"_s},  // a single value goes in as typed
  };
  // The function takes the pasted text first, unlike the order of the fields above.
  for (const auto& c : cases)
    EXPECT_EQ(pastedIntoLine(c.pasted, c.before, c.after).toStdString(), c.inserted.toStdString())
        << c.before.toStdString() << "|" << c.after.toStdString();
}

}  // namespace
}  // namespace tabulark
