// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The edit buttons on a desktop without an application for text files: the program's own
// editor, its saving and its questions before unsaved text could be lost.

#include "TestProgram.h"
#include "Unprivileged.h"
#include "data/DataEditor.h"
#include "data/DataFileEditing.h"
#include "data/EditedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

using testing::TestProgram;

// The title that the messages and questions checked below have in common.
const QString kTitle = u"お知らせ"_s;
// The order matters: the shell's answer is an index into this list, and kSave, kDontSave and
// kCancel are the matching positions. Change one and the other must follow.
const QStringList kSaveOrNot{u"保存"_s, u"保存しない"_s, u"キャンセル"_s};
const QStringList kOverwriteOrNot{u"上書きする"_s, u"上書きしない"_s};
constexpr int kSave = 0, kDontSave = 1, kCancel = 2;

// A program on a desktop without an application for text files.
struct NoDesktopEditor : TestProgram {
  // With this off, the edit buttons open the program's own editor, which the tests below rely on.
  // A test may switch it on again later.
  NoDesktopEditor() { shell.hasTextApplication = false; }
  // A reference to the living model, so a test that holds it sees the state after every further
  // click. The number k is 1 or 2, as in the file names.
  DataEditorModel& editor(int k) { return program.dataEditor(k); }
  QString name(int k) const { return QStringLiteral("%1.txt").arg(k); }
  // The pupil types the whole text anew.
  void type(int k, const QString& text) { editDataText(program, k, text); }
};

TEST(DataEditor, TheDesktopsApplicationGetsTheFileAndTheEditorOnlyWithoutOne) {
  // The last case has an application that fails to take the file. It must end as if there were
  // none, with the program's editor open and no message.
  const struct {
    const char* name;
    bool hasApplication;
    bool handOverFails;
    bool editor;
  } cases[] = {
      {"a desktop application", true, false, false},
      {"none", false, false, true},
      {"one that cannot be reached", true, true, true},
  };
  // Both buttons go through the same cases, since each must work on its own file.
  for (const auto& c : cases) {
    for (const int k : {1, 2}) {
      SCOPED_TRACE(QStringLiteral("%1, %2.txt").arg(QString::fromLatin1(c.name)).arg(k).toStdString());
      TestProgram t;
      t.shell.hasTextApplication = c.hasApplication;
      t.shell.failHandOver = c.handOverFails;
      const QString path = t.path(QStringLiteral("%1.txt").arg(k));

      (k == 1 ? t.mainWindow().editButton1 : t.mainWindow().editButton2).click();

      // The file does not exist before the click, so it is created exactly once, whichever program
      // then shows it.
      EXPECT_EQ(t.shell.created, QStringList{path});  // made empty first, either way
      EXPECT_EQ(QFileInfo(path).size(), 0);
      // The shell lists just the files handed over with success; a failed attempt leaves the list
      // empty.
      EXPECT_EQ(t.shell.opened, c.editor ? QStringList() : QStringList{path});
      EXPECT_EQ(t.program.dataEditor(k).loaded, c.editor);
      EXPECT_EQ(t.program.dataEditor(k).raiseCount, c.editor ? 1 : 0);
      // 3 - k is the other editor: 2 for 1, and 1 for 2. It must stay closed.
      EXPECT_FALSE(t.program.dataEditor(3 - k).loaded);
      EXPECT_TRUE(t.shell.messages.empty());
    }
  }
}

TEST(DataEditor, ShowsTheFileAsItIsAndWritesNothing) {
  NoDesktopEditor t;
  // The blank second line must show in the editor but does not count as a number, so the status
  // speaks of 2 numbers for 151.3 and 156.3.
  const QByteArray bytes = u"身長(cm) 1組(人)\r\n\r\n151.3\r\n156.3\r\n"_s.toUtf8();
  t.writeDataFile(1, bytes);
  // Taken before the click, because writing the same bytes back would leave the content equal and
  // could be noticed by the time alone.
  const QDateTime modified = QFileInfo(t.path(u"1.txt"_s)).lastModified();

  t.mainWindow().editButton1.click();

  const DataEditorModel& e = t.editor(1);
  ASSERT_TRUE(e.loaded);
  EXPECT_EQ(e.caption, u"資料〔 1.txt 〕の作成・修正\u3000by Ostrevin"_s);
  // The second editor has its caption although it was not opened.
  EXPECT_EQ(t.editor(2).caption, u"資料〔 2.txt 〕の作成・修正\u3000by Ostrevin"_s);
  EXPECT_EQ(e.save.caption, u"保存"_s);
  EXPECT_EQ(e.close.caption, u"閉じる"_s);
  // The editor's text has plain LF line ends, whatever the file uses; saving puts the file's own
  // back.
  EXPECT_EQ(e.text, u"身長(cm) 1組(人)\n\n151.3\n156.3\n"_s);
  EXPECT_FALSE(e.modified());
  EXPECT_TRUE(e.status.contains(u"数値は 2 個、読み込むのは 2 個です。"_s)) << e.status.join(u" / "_s).toStdString();
  EXPECT_TRUE(t.shell.created.isEmpty());
  EXPECT_EQ(t.readFile(u"1.txt"_s), bytes);
  EXPECT_EQ(QFileInfo(t.path(u"1.txt"_s)).lastModified(), modified);
}

// The unsaved mark comes from comparing the text with what was saved, not from the fact that
// something was typed: typing the old text again clears it.
TEST(DataEditor, TypingMarksTheTextUnsavedUntilItIsAsSavedAgain) {
  NoDesktopEditor t;
  t.writeDataFile(1, "h\n1\n");
  t.mainWindow().editButton1.click();
  t.type(1, u"h\n1\n2\n"_s);
  EXPECT_TRUE(t.editor(1).modified());
  EXPECT_TRUE(t.editor(1).status.contains(u"数値は 1 個、読み込むのは 1 個です。"_s));  // not checked yet
  // Typing alone leaves the status as it was. This call counts again, and the 1 number of the file
  // becomes the 2 now in the text.
  checkDataEditorText(t.program, 1);
  EXPECT_TRUE(t.editor(1).status.contains(u"数値は 2 個、読み込むのは 2 個です。"_s));
  t.type(1, u"h\n1\n"_s);  // undone
  EXPECT_FALSE(t.editor(1).modified());
  EXPECT_EQ(t.readFile(u"1.txt"_s), QByteArray("h\n1\n"));
}

// An open editor with unsaved text wins over both the changed file and the desktop application:
// the second click just brings the window to the front.
TEST(DataEditor, OneWindowPerFileAndASecondClickKeepsUnsavedText) {
  NoDesktopEditor t;
  t.writeDataFile(2, "h\r\n1\r\n");
  t.mainWindow().editButton2.click();
  t.type(2, u"h\n1\n7\n"_s);
  // Written after the typing, so a click that read the file again would replace the pupil's 7 with
  // the 9.
  t.writeDataFile(2, "h\r\n1\r\n9\r\n");  // someone else changes the file meanwhile
  t.shell.hasTextApplication = true;      // and a desktop application appears

  t.mainWindow().editButton2.click();

  EXPECT_TRUE(t.editor(2).loaded);
  EXPECT_EQ(t.editor(2).raiseCount, 2);  // brought to the front
  EXPECT_EQ(t.editor(2).text, u"h\n1\n7\n"_s);
  // textRead counts how often the text was set from a file. Still 1 here, it shows that the second
  // click read nothing into the window.
  EXPECT_EQ(t.editor(2).textRead, 1);
  EXPECT_TRUE(t.shell.opened.isEmpty());
  EXPECT_TRUE(t.shell.choices.empty());
}

// Three clicks raise the window three times, but the text is set just twice: at the first click
// and after the file changed. Setting it without need would lose the pupil's place.
TEST(DataEditor, ASecondClickShowsTheFileAsItIsNowWhenNothingIsUnsaved) {
  NoDesktopEditor t;
  t.writeDataFile(1, "h\r\n1\r\n");
  t.mainWindow().editButton1.click();
  t.mainWindow().editButton1.click();
  EXPECT_EQ(t.editor(1).textRead, 1);  // unchanged on disk: the window keeps its place in the text
  t.writeDataFile(1, "h\r\n1\r\n9\r\n");
  t.mainWindow().editButton1.click();
  EXPECT_EQ(t.editor(1).text, u"h\n1\n9\n"_s);
  EXPECT_EQ(t.editor(1).textRead, 2);
  EXPECT_EQ(t.editor(1).raiseCount, 3);
  EXPECT_TRUE(t.editor(1).status.contains(u"数値は 2 個、読み込むのは 2 個です。"_s));
}

TEST(DataEditor, AFileTheEditorCannotTakeIsToldAndNoWindowOpens) {
  // The first case has 65,537 bytes, one more than the editor takes. The second gives its length
  // of 9, since a plain C string would end at the NUL after the "1". In the third the literal is
  // split because a hexadecimal escape would swallow the digits of "170".
  const struct {
    const char* name;
    QByteArray bytes;
    QString prompt;
  } cases[] = {
      {"too large", QByteArray(64 * 1024 + 1, '1'),
       u"資料【 1.txt 】は大きすぎて、\r作成・修正の画面では開けません。\r別のファイルでないか確かめましょう。"_s},
      {"not text", QByteArray("h\r\n1\0 2\r\n", 9),
       u"資料【 1.txt 】を開けません。\r読み込みが許された、\r文字だけのファイルか確かめましょう。"_s},
      {"a frame mark, which the window would take for a line end",
       "h\n160\xEF\xB7\x90"
       "170\n",
       u"資料【 1.txt 】を開けません。\r作成・修正の画面では表せない文字が入っています。\r先生に見てもらいましょう。"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NoDesktopEditor t;
    t.writeDataFile(1, c.bytes);
    t.mainWindow().editButton1.click();
    ASSERT_EQ(t.shell.messages.size(), 1U);
    // Compared as UTF-8 strings, so that a mismatch prints readable text. The lines of a prompt
    // are separated by CR alone.
    EXPECT_EQ(t.shell.messages[0].prompt.toStdString(), c.prompt.toStdString());
    EXPECT_EQ(t.shell.messages[0].title, kTitle);
    // The refusal comes before the window opens: the editor is neither loaded nor raised, and the
    // file keeps its bytes.
    EXPECT_FALSE(t.editor(1).loaded);
    EXPECT_EQ(t.editor(1).raiseCount, 0);
    EXPECT_EQ(t.readFile(u"1.txt"_s), c.bytes);
  }
}

TEST(DataEditor, SavingWritesTheTextInTheFilesOwnWay) {
  // The text typed is the same in both cases. A file the button has just made gets LF, and one
  // that had CR LF keeps it.
  const struct {
    const char* name;
    QByteArray before;  // empty: the button makes the file
    QByteArray after;
  } cases[] = {
      {"a new file", {}, u"身長(cm) 1組(人)\n150\n"_s.toUtf8()},
      {"CR LF", "x\r\n1\r\n", u"身長(cm) 1組(人)\r\n150\r\n"_s.toUtf8()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NoDesktopEditor t;
    // Left out for the new file: the click on the edit button must find nothing there and make it.
    if (!c.before.isEmpty()) t.writeDataFile(1, c.before);
    t.mainWindow().editButton1.click();
    t.type(1, u"身長(cm) 1組(人)\n150\n"_s);
    t.editor(1).save.click();
    EXPECT_TRUE(t.shell.messages.empty());
    EXPECT_TRUE(t.shell.choices.empty());
    EXPECT_EQ(t.readFile(u"1.txt"_s), c.after);
    EXPECT_FALSE(t.editor(1).modified());
    EXPECT_TRUE(t.editor(1).loaded);  // the window stays
    // Loading takes what was saved.
    t.mainWindow().loadButton1.click();
    EXPECT_TRUE(t.shell.messages.empty());
    // Two lines, the heading and one value: the line end after 150 does not count as a third,
    // empty line.
    EXPECT_EQ(t.dataSet(1).lineCount, 2);
    EXPECT_EQ(t.dataSet(1).dataLines[0], u"身長(cm) 1組(人)"_s);
  }
}

TEST(DataEditor, ACharacterTheFileCannotHoldIsNamedWithItsLineAndNothingIsWritten) {
  NoDesktopEditor t;
  const QByteArray cp932("\x90\x67\x92\xb7(cm)\r\n150\r\n");  // 身長(cm), in the Japanese code page
  t.writeDataFile(1, cp932);
  t.mainWindow().editButton1.click();
  ASSERT_EQ(t.editor(1).text, u"身長(cm)\n150\n"_s);
  t.type(1, u"身長(cm)\n150\n\U00020BB7\n"_s);
  t.editor(1).save.click();
  ASSERT_EQ(t.shell.messages.size(), 1U);
  EXPECT_EQ(
      t.shell.messages[0].prompt.toStdString(),
      u"資料【 1.txt 】の3行目の「\U00020BB7」は、\rこのファイルに保存できない文字です。\r別の文字に書き直しましょう。"_s
          .toStdString());
  EXPECT_EQ(t.shell.messages[0].title, kTitle);
  // The lines that could have been written are not written either: the file keeps its old bytes,
  // and the editor keeps the text for the pupil to correct.
  EXPECT_EQ(t.readFile(u"1.txt"_s), cp932);
  EXPECT_TRUE(t.editor(1).modified());
  EXPECT_EQ(t.editor(1).text, u"身長(cm)\n150\n\U00020BB7\n"_s);
}

TEST(DataEditor, AFileChangedMeanwhileIsOverwrittenOnlyWhenThePupilSaysSo) {
  for (const bool overwrite : {true, false}) {
    SCOPED_TRACE(overwrite ? "上書きする" : "上書きしない");
    NoDesktopEditor t;
    t.writeDataFile(1, "h\n1\n");
    t.mainWindow().editButton1.click();
    t.type(1, u"h\n1\n2\n"_s);
    // The change must come after the editor has read the file and before the save, as the save
    // compares the file with what was read.
    t.writeDataFile(1, "other\n5\n");
    // An index into kOverwriteOrNot: 0 overwrites and 1 does not.
    t.shell.choiceAnswers = {overwrite ? 0 : 1};

    t.editor(1).save.click();

    ASSERT_EQ(t.shell.choices.size(), 1U);
    EXPECT_EQ(t.shell.choices[0].prompt.toStdString(),
              u"資料【 1.txt 】は、開いたあとで\r別のところで書き換えられています。\r上書きしますか？"_s.toStdString());
    EXPECT_EQ(t.shell.choices[0].title, kTitle);
    EXPECT_EQ(t.shell.choices[0].answers, kOverwriteOrNot);
    EXPECT_EQ(t.shell.choices[0].defaultAnswer, 1) << "Return keeps the other change";
    EXPECT_EQ(t.readFile(u"1.txt"_s), overwrite ? QByteArray("h\n1\n2\n") : QByteArray("other\n5\n"));
    // Declining leaves the text marked as unsaved, so it can still be saved later.
    EXPECT_EQ(t.editor(1).modified(), !overwrite);
    EXPECT_TRUE(t.shell.messages.empty());
    // Once overwritten, the next save does not ask again.
    if (overwrite) {
      // The overwritten content is now what the editor knows of the file. Without that step in the
      // save, this one would take the program's own writing for someone else's change and ask
      // again.
      t.type(1, u"h\n3\n"_s);
      t.editor(1).save.click();
      EXPECT_EQ(t.shell.choices.size(), 1U);
      EXPECT_EQ(t.readFile(u"1.txt"_s), QByteArray("h\n3\n"));
    }
  }
}

TEST(DataEditor, AFileOrFolderThatCannotBeWrittenIsToldAndTheTextStays) {
  // Root may write in spite of the permission bits, and then neither save would fail.
  if (testing::rerunUnprivileged()) return;
  for (const bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
    NoDesktopEditor t;
    t.writeDataFile(1, "h\n1\n");
    t.mainWindow().editButton1.click();
    t.type(1, u"h\n1\n2\n"_s);
    // A locked folder and a locked file are two different obstacles with a message each. In the
    // folder case the file itself stays writable, and the save is refused all the same.
    const QString locked = folder ? t.folder.path() : t.path(u"1.txt"_s);
    const QFileDevice::Permissions before = QFile::permissions(locked);
    ASSERT_TRUE(QFile::setPermissions(locked, before & ~(QFile::WriteOwner | QFile::WriteUser)));

    t.editor(1).save.click();
    // Put back before the first check: a failing ASSERT leaves the test at once, and a folder
    // still locked could not be cleaned up.
    QFile::setPermissions(locked, before);

    ASSERT_EQ(t.shell.messages.size(), 1U);
    EXPECT_EQ(
        t.shell.messages[0].prompt.toStdString(),
        (folder
             ? u"資料【 1.txt 】を保存できません。\rフォルダに書き込みが許されていません。\r先生に相談しましょう。"_s
             : u"資料【 1.txt 】を保存できません。\rこのファイルは書き込みが許されていません。\r先生に相談しましょう。"_s)
            .toStdString());
    EXPECT_EQ(t.shell.messages[0].title, kTitle);
    EXPECT_EQ(t.readFile(u"1.txt"_s), QByteArray("h\n1\n"));
    // The folder holds nothing but the data file, hidden files included, so a failed save leaves
    // no half-written file behind.
    EXPECT_EQ(QDir(t.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"1.txt"_s});
    EXPECT_TRUE(t.editor(1).loaded);
    EXPECT_TRUE(t.editor(1).modified());
    EXPECT_EQ(t.editor(1).text, u"h\n1\n2\n"_s);
  }
}

// What stands at the name changed after the file was opened: each is told as it is, and
// nothing is written anywhere.
TEST(DataEditor, WhatTookTheFilesPlaceIsToldAndNothingIsWritten) {
  // Shared by the folder and the link to nothing, which get the same words.
  const QString notADataFile =
      u"資料【 1.txt 】を保存できません。\rその名前のものがありますが、\r資料のファイルではありません。\r先生に見てもらいましょう。"_s;
  const struct {
    const char* name;
    QString prompt;
  } cases[] = {
      {"a folder", notADataFile},
      {"a link to nothing", notADataFile},
      {"a link to a file elsewhere",
       u"資料【 1.txt 】を保存できません。\r開いたあとで、別の場所のファイルに\r置き換えられています。\r先生に見てもらいましょう。"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NoDesktopEditor t;
    // A folder of its own outside the data folder, so that the link in the last case really leads
    // out of it.
    QTemporaryDir elsewhere;
    const QString other = QDir(elsewhere.path()).filePath(u"other.txt"_s);
    QFile otherFile(other);
    ASSERT_TRUE(otherFile.open(QIODevice::WriteOnly));
    otherFile.write("teacher\n1\n");
    otherFile.close();
    t.writeDataFile(1, "h\n1\n");
    t.mainWindow().editButton1.click();
    t.type(1, u"h\n1\n2\n"_s);
    const QString path = t.path(u"1.txt"_s);
    // The editor has already read a regular file. The name is freed here and taken by something
    // else, which the save must discover by itself.
    ASSERT_TRUE(QFile::remove(path));
    // Through std::string, because comparing the bare pointers would compare addresses and not the
    // words.
    if (std::string(c.name) == "a folder")
      ASSERT_TRUE(QDir(t.folder.path()).mkdir(u"1.txt"_s));
    else
      ASSERT_TRUE(QFile::link(std::string(c.name) == "a link to nothing" ? t.path(u"nowhere.txt"_s) : other, path));
    // Would mean "overwrite" if the program asked. The checks below show that it does not: this is
    // refused outright, with a message and no question.
    t.shell.choiceAnswers = {0};

    t.editor(1).save.click();

    EXPECT_TRUE(t.shell.choices.empty());
    ASSERT_EQ(t.shell.messages.size(), 1U);
    EXPECT_EQ(t.shell.messages[0].prompt.toStdString(), c.prompt.toStdString());
    EXPECT_TRUE(t.editor(1).modified());
    // Writing through the dangling link would have created this file.
    EXPECT_FALSE(QFileInfo::exists(t.path(u"nowhere.txt"_s)));
    // The file at the other end of the link must still hold the teacher's text.
    ASSERT_TRUE(otherFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(otherFile.readAll(), QByteArray("teacher\n1\n"));
  }
}

TEST(DataEditor, AFullDiskAndALinkOutOfTheFolderAreToldInTheMessage) {
  // The message lines are built directly from the kind of failure, without a save. They come as a
  // list, one entry per line and without the CR that separates them in a prompt.
  EXPECT_EQ(cannotSaveLines(2, SaveFailure::DiskFull),
            (QStringList{u"資料【 2.txt 】を保存できません。"_s, u"ディスクがいっぱいです。"_s,
                         u"先生に相談しましょう。"_s}));
  EXPECT_EQ(cannotSaveLines(1, SaveFailure::OutsideFolder),
            (QStringList{u"資料【 1.txt 】を保存できません。"_s, u"資料のフォルダの外にあるファイルへの"_s,
                         u"リンクになっています。"_s, u"先生に見てもらいましょう。"_s}));
}

// Codes that Windows reads but writes otherwise (NEC-selected IBM codes, NEC duplicates):
// the file opens, and lines the pupil did not touch keep them.
TEST(DataEditor, ACp932FileThatLoadingReadsOpensAndKeepsItsCodes) {
  // Encoding these characters anew would give other bytes: 0xED40 would become 0xFA5C and 0x8790
  // would become 0x81E0. So a save has to take the stored bytes of untouched lines and encode just
  // the new line, here 160 with the file's CR LF.
  NoDesktopEditor t;
  t.writeDataFile(1, "\x90\x67\x92\xB7 \xED\x40\x87\x90\r\n152\r\n");  // 身長 纊≒
  t.mainWindow().editButton1.click();
  ASSERT_TRUE(t.shell.messages.empty()) << t.shell.messages[0].prompt.toStdString();
  EXPECT_EQ(t.editor(1).text, u"身長 纊≒\n152\n"_s);
  t.type(1, u"身長 纊≒\n152\n160\n"_s);
  t.editor(1).save.click();
  EXPECT_EQ(t.readFile(u"1.txt"_s), QByteArray("\x90\x67\x92\xB7 \xED\x40\x87\x90\r\n152\r\n160\r\n"));
}

// A missing file is created on every click, also once the editor has shown it.
TEST(DataEditor, ASecondClickAfterTheFileWasDeletedCreatesItAgain) {
  NoDesktopEditor t;
  t.writeDataFile(1, "h\n1\n");
  t.mainWindow().editButton1.click();
  ASSERT_TRUE(QFile::remove(t.path(u"1.txt"_s)));
  t.mainWindow().editButton1.click();
  EXPECT_TRUE(QFileInfo(t.path(u"1.txt"_s)).isFile());
  // One entry, from the second click: at the first the file was there and nothing had to be made.
  EXPECT_EQ(t.shell.created, QStringList{t.path(u"1.txt"_s)});
  EXPECT_EQ(t.editor(1).text, u""_s);
  t.type(1, u"h\n2\n"_s);
  t.editor(1).save.click();
  // The new, empty file is now the one the editor compares with, so its difference from the old
  // text raises no question about overwriting.
  EXPECT_TRUE(t.shell.choices.empty());
  EXPECT_EQ(t.readFile(u"1.txt"_s), QByteArray("h\n2\n"));
}

TEST(DataEditor, ClosingAsksAboutUnsavedTextOnlyAndCancelKeepsTheWindow) {
  // In the first case the waiting answer would keep the window open, yet the window closes: with
  // nothing typed, no question is asked and the answer goes unused.
  const struct {
    const char* name;
    bool typed;
    int answer;
    bool stays;
    QByteArray file;
  } cases[] = {
      {"nothing typed", false, kCancel, false, "h\n1\n"},
      {"保存", true, kSave, false, "h\n1\n2\n"},
      {"保存しない", true, kDontSave, false, "h\n1\n"},
      {"キャンセル", true, kCancel, true, "h\n1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NoDesktopEditor t;
    t.writeDataFile(2, "h\n1\n");
    t.mainWindow().editButton2.click();
    if (c.typed) t.type(2, u"h\n1\n2\n"_s);
    t.shell.choiceAnswers = {c.answer};

    t.editor(2).close.click();

    ASSERT_EQ(t.shell.choices.size(), c.typed ? 1U : 0U);
    if (c.typed) {
      EXPECT_EQ(t.shell.choices[0].prompt.toStdString(),
                u"資料【 2.txt 】は変更されています。\r保存しますか？"_s.toStdString());
      EXPECT_EQ(t.shell.choices[0].title, kTitle);
      EXPECT_EQ(t.shell.choices[0].answers, kSaveOrNot);
      EXPECT_EQ(t.shell.choices[0].defaultAnswer, 0) << "Return saves";
    }
    EXPECT_EQ(t.editor(2).loaded, c.stays);
    EXPECT_EQ(t.readFile(u"2.txt"_s), c.file);
    if (c.stays) {
      // Cancelling keeps the typed text as well as the window.
      EXPECT_EQ(t.editor(2).text, u"h\n1\n2\n"_s);
    }
    // The main window is still open, so closing an editor does not end the program.
    EXPECT_EQ(t.shell.endProgramCalls, 0);
  }
}

// The file is in the Japanese code page, which does not hold U+20BB7. The pupil chose to save, the
// save failed, and closing now would lose the text; so the close is given up after the message.
TEST(DataEditor, ASaveThatFailsOnClosingKeepsTheWindow) {
  NoDesktopEditor t;
  t.writeDataFile(1, "\x90\x67\x92\xb7\r\n1\r\n");
  t.mainWindow().editButton1.click();
  t.type(1, u"身長\n1\n\U00020BB7\n"_s);
  t.shell.choiceAnswers = {kSave};
  t.editor(1).close.click();
  EXPECT_EQ(t.shell.messages.size(), 1U);
  EXPECT_TRUE(t.editor(1).loaded);
  EXPECT_TRUE(t.editor(1).modified());
}

TEST(DataEditor, TheQuitButtonAsksForEveryEditorWithUnsavedTextAndCancelEndsNothing) {
  // The questions come in the order of the files, and a cancel stops them. With the first
  // cancelled, the second is not asked. With the second cancelled, the first file has already been
  // saved and stays so, but the program goes on.
  const struct {
    const char* name;
    bool typed1, typed2;
    std::deque<int> answers;
    std::size_t questions;
    int ends;
    QByteArray file1, file2;
  } cases[] = {
      {"nothing unsaved", false, false, {}, 0, 1, "a\n1\n", "b\n1\n"},
      {"both dropped", true, true, {kDontSave, kDontSave}, 2, 1, "a\n1\n", "b\n1\n"},
      {"both saved", true, true, {kSave, kSave}, 2, 1, "a\n1\n2\n", "b\n1\n2\n"},
      {"the first cancelled", true, true, {kCancel}, 1, 0, "a\n1\n", "b\n1\n"},
      {"the second cancelled", true, true, {kSave, kCancel}, 2, 0, "a\n1\n2\n", "b\n1\n"},
      {"only the second unsaved", false, true, {kSave}, 1, 1, "a\n1\n", "b\n1\n2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NoDesktopEditor t;
    t.writeDataFile(1, "a\n1\n");
    t.writeDataFile(2, "b\n1\n");
    t.mainWindow().editButton1.click();
    t.mainWindow().editButton2.click();
    if (c.typed1) t.type(1, u"a\n1\n2\n"_s);
    if (c.typed2) t.type(2, u"b\n1\n2\n"_s);
    t.shell.choiceAnswers = c.answers;

    t.mainWindow().quitButton.click();

    ASSERT_EQ(t.shell.choices.size(), c.questions);
    if (c.questions > 0) {
      // The first question is about the lowest-numbered file with unsaved text, which is 2.txt
      // when just the second editor was typed in.
      EXPECT_TRUE(t.shell.choices[0].prompt.startsWith(c.typed1 ? u"資料【 1.txt 】"_s : u"資料【 2.txt 】"_s));
    }
    EXPECT_EQ(t.shell.endProgramCalls, c.ends);
    EXPECT_EQ(t.readFile(u"1.txt"_s), c.file1);
    EXPECT_EQ(t.readFile(u"2.txt"_s), c.file2);
  }
}

// A failed save counts like a cancel: the quit is given up, with a single message and the editor
// still open.
TEST(DataEditor, TheQuitButtonEndsNothingWhenASaveFails) {
  NoDesktopEditor t;
  t.writeDataFile(1, "\x90\x67\x92\xb7\r\n1\r\n");
  t.mainWindow().editButton1.click();
  t.type(1, u"身長\n\U00020BB7\n"_s);
  t.shell.choiceAnswers = {kSave};
  t.mainWindow().quitButton.click();
  EXPECT_EQ(t.shell.messages.size(), 1U);
  EXPECT_EQ(t.shell.endProgramCalls, 0);
  EXPECT_TRUE(t.editor(1).loaded);
}

// The editor is a window of the program like the others: the program goes on while it is open
// and ends when it closes last; a cancel leaves the program running.
TEST(DataEditor, TheProgramEndsWhenTheEditorIsItsLastWindow) {
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "unsaved text" : "nothing typed");
    NoDesktopEditor t;
    t.mainWindow().editButton1.click();
    // The main window closes without ending the program, because the editor is still open.
    closeMainWindowByTitleBar(t.program);
    EXPECT_EQ(t.shell.endProgramCalls, 0);
    if (typed) {
      t.type(1, u"h\n1\n"_s);
      // Used up in this order: the first close is cancelled and the window stays; the second,
      // below, drops the text and ends the program.
      t.shell.choiceAnswers = {kCancel, kDontSave};
      t.editor(1).close.click();
      EXPECT_TRUE(t.editor(1).loaded);
      EXPECT_EQ(t.shell.endProgramCalls, 0);
    }
    t.editor(1).close.click();
    EXPECT_FALSE(t.editor(1).loaded);
    EXPECT_EQ(t.shell.endProgramCalls, 1);
    // The button made the file empty, and neither round saves, so it is still empty.
    EXPECT_EQ(t.readFile(u"1.txt"_s), QByteArray());
  }
}

// In the browser: a file from the device read into the editor, and the file downloaded.

// The pupil chooses `name` with `bytes` in the picker that editor k's button opened.
void chooseOnDevice(NoDesktopEditor& t, int k, const QString& name, const QByteArray& bytes) {
  t.editor(k).readFromDevice.click();
  // A failing ASSERT here leaves just this helper; the calling test goes on.
  ASSERT_EQ(t.shell.picks.size(), 1U);
  // The callback is moved out and the list cleared before it runs, so each use of this helper
  // finds exactly one waiting pick.
  auto chosen = std::move(t.shell.picks.back());
  t.shell.picks.clear();
  chosen(name, bytes);
}

TEST(DataEditor, TheBrowsersButtonsComeOnlyWithAShellThatExchangesFiles) {
  for (const bool exchanges : {false, true}) {
    NoDesktopEditor t;
    t.shell.deviceFiles = exchanges;
    // The program was set up before the shell's setting changed, so the editors are set up once
    // more to take it over. Just exchangesFiles depends on it; the captions are there either way.
    setUpDataEditors(t.program);
    for (const int k : {1, 2}) {
      EXPECT_EQ(t.editor(k).exchangesFiles, exchanges);
      EXPECT_EQ(t.editor(k).readFromDevice.caption, u"ファイルから読み込む…"_s);
      EXPECT_EQ(t.editor(k).download.caption, u"この資料をダウンロード"_s);
    }
  }
}

// The chosen file gives its characters, not its form: byte-order mark, encoding and line ends are
// dropped on reading. The save then writes in the form of the stored file, here the Japanese code
// page with CR LF, so both cases end in the same bytes.
TEST(DataEditor, AFileFromTheDeviceBecomesTheTextUnsavedAndIsSavedInTheFilesOwnWay) {
  const QByteArray stored("\x90\x67\x92\xb7(cm)\r\n150\r\n");  // 身長(cm) in the Japanese code page, CR LF
  const struct {
    const char* name;
    QByteArray chosen;
  } cases[] = {
      {"UTF-8 with a byte-order mark and LF", "\xEF\xBB\xBF\xE8\xBA\xAB\xE9\x95\xB7(cm)\n150\n162.5\n"},
      {"the Japanese code page with CR", "\x90\x67\x92\xb7(cm)\r150\r162.5\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NoDesktopEditor t;
    t.writeDataFile(1, stored);
    t.mainWindow().editButton1.click();

    chooseOnDevice(t, 1, u"組の身長.txt"_s, c.chosen);

    EXPECT_TRUE(t.shell.messages.empty());
    EXPECT_EQ(t.editor(1).text, u"身長(cm)\n150\n162.5\n"_s);
    EXPECT_EQ(t.editor(1).textRead, 2);  // the window shows the new text
    EXPECT_TRUE(t.editor(1).modified());
    EXPECT_TRUE(t.editor(1).status.contains(u"数値は 2 個、読み込むのは 2 個です。"_s));
    EXPECT_EQ(t.readFile(u"1.txt"_s), stored) << "nothing is written before the save";

    t.editor(1).save.click();
    EXPECT_TRUE(t.shell.messages.empty());
    EXPECT_EQ(t.readFile(u"1.txt"_s), QByteArray("\x90\x67\x92\xb7(cm)\r\n150\r\n162.5\r\n"));
    EXPECT_FALSE(t.editor(1).modified());
  }
}

TEST(DataEditor, AFileFromTheDeviceOverAFileChangedMeanwhileIsSavedOnlyWhenThePupilSaysSo) {
  NoDesktopEditor t;
  t.writeDataFile(2, "h\n1\n");
  t.mainWindow().editButton2.click();
  // Changed on disk before the device file is read into the editor. That reading must not count as
  // having seen the new 2.txt, or the save would overwrite it without asking.
  t.writeDataFile(2, "other\n5\n");
  chooseOnDevice(t, 2, u"b.txt"_s, "h\n7\n");
  // Position 1 in kOverwriteOrNot, "上書きしない": the file keeps the other change and the editor keeps
  // the text from the device.
  t.shell.choiceAnswers = {1};
  t.editor(2).save.click();
  ASSERT_EQ(t.shell.choices.size(), 1U);
  EXPECT_EQ(t.shell.choices[0].answers, kOverwriteOrNot);
  EXPECT_EQ(t.readFile(u"2.txt"_s), QByteArray("other\n5\n"));
  EXPECT_EQ(t.editor(2).text, u"h\n7\n"_s);
}

TEST(DataEditor, AFileFromTheDeviceTheEditorCannotTakeIsToldByItsNameAndTheTextStays) {
  // The chosen name contains tags, which must appear in the prompt letter for letter. In the third
  // case the bytes 0x85 0x40 are no valid UTF-8, and as a code page 932 pair they have no
  // character.
  const struct {
    const char* name;
    QByteArray bytes;
    QString prompt;
  } cases[] = {
      {"one byte over 64 KiB", QByteArray(64 * 1024 + 1, '1'),
       u"「<b>x</b>.txt」は大きすぎて、\r作成・修正の画面では開けません。\r別のファイルでないか確かめましょう。"_s},
      {"a NUL byte", QByteArray("h\r\n1\0 2\r\n", 9),
       u"「<b>x</b>.txt」を開けません。\r読み込みが許された、\r文字だけのファイルか確かめましょう。"_s},
      {"neither UTF-8 nor the Japanese code page", "h\n\x85\x40\n",
       u"「<b>x</b>.txt」を開けません。\r読み込みが許された、\r文字だけのファイルか確かめましょう。"_s},
      {"a frame mark", "h\n160\xEF\xB7\x90\n",
       u"「<b>x</b>.txt」を開けません。\r作成・修正の画面では表せない文字が入っています。\r先生に見てもらいましょう。"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NoDesktopEditor t;
    t.writeDataFile(1, "h\n1\n");
    t.mainWindow().editButton1.click();
    // Unsaved text is in the editor when the file is chosen, and a refusal must leave it there. A
    // textRead of 1 below shows that the text was not set again.
    t.type(1, u"h\n1\n2\n"_s);

    chooseOnDevice(t, 1, u"<b>x</b>.txt"_s, c.bytes);

    ASSERT_EQ(t.shell.messages.size(), 1U);
    EXPECT_EQ(t.shell.messages[0].prompt.toStdString(), c.prompt.toStdString());
    EXPECT_EQ(t.shell.messages[0].title, kTitle);
    EXPECT_EQ(t.editor(1).text, u"h\n1\n2\n"_s);
    EXPECT_EQ(t.editor(1).textRead, 1);
    EXPECT_EQ(t.readFile(u"1.txt"_s), QByteArray("h\n1\n"));
  }
  // The largest file the editor opens is taken.
  NoDesktopEditor t;
  t.mainWindow().editButton1.click();
  // Exactly 65,536 bytes, the limit itself, are accepted; one more was refused above. Each byte is
  // one character, so the text has the same length.
  chooseOnDevice(t, 1, u"x.txt"_s, QByteArray(qsizetype{64} * 1024, '1'));
  EXPECT_TRUE(t.shell.messages.empty());
  EXPECT_EQ(t.editor(1).text.size(), 64 * 1024);
}

TEST(DataEditor, AFileChosenAfterTheEditorClosedChangesNothing) {
  NoDesktopEditor t;
  t.mainWindow().editButton1.click();
  t.editor(1).readFromDevice.click();
  // The editor closes while the picker is still open, and no question comes because nothing was
  // typed.
  t.editor(1).close.click();
  ASSERT_EQ(t.shell.picks.size(), 1U);
  // The late answer must neither reopen the editor, fill its text, show a message nor touch the
  // file.
  t.shell.picks[0](u"x.txt"_s, "h\n1\n");
  EXPECT_FALSE(t.editor(1).loaded);
  EXPECT_TRUE(t.editor(1).text.isEmpty());
  EXPECT_TRUE(t.shell.messages.empty());
  EXPECT_EQ(t.readFile(u"1.txt"_s), QByteArray());
}

TEST(DataEditor, TheDownloadIsTheFileAsSavedByteForByte) {
  // Each of these three traits would be lost if the download were built from the editor's text, so
  // the bytes have to come from the file.
  const QByteArray stored("\xEF\xBB\xBF\xE8\xBA\xAB\xE9\x95\xB7\r\n1\r\n2");  // a BOM, CR LF, no final line end
  NoDesktopEditor t;
  t.writeDataFile(2, stored);
  t.mainWindow().editButton2.click();
  t.editor(2).download.click();
  EXPECT_TRUE(t.shell.messages.empty());
  EXPECT_TRUE(t.shell.choices.empty());
  ASSERT_EQ(t.shell.givenFiles.size(), 1U);
  EXPECT_EQ(t.shell.givenFiles[0].name, u"2.txt"_s);
  EXPECT_EQ(t.shell.givenFiles[0].bytes, stored);
}

TEST(DataEditor, ADownloadWithUnsavedTextAsksWhetherToSaveFirst) {
  const QString prompt =
      u"資料【 1.txt 】は変更されています。\rダウンロードされるのは、保存したファイルです。\r保存してからダウンロードしますか？"_s;
  const QStringList answers{u"保存してダウンロード"_s, u"保存しないでダウンロード"_s, u"キャンセル"_s};
  const struct {
    // An index into the answers above, different from those for closing: 0 saves and downloads, 1
    // downloads the file as last saved, 2 does neither.
    int answer;
    QByteArray stored;              // 1.txt afterwards
    std::vector<QByteArray> given;  // the downloads
  } cases[] = {
      {0, "h\r\n1\r\n2\r\n", {"h\r\n1\r\n2\r\n"}},
      {1, "h\r\n1\r\n", {"h\r\n1\r\n"}},
      {2, "h\r\n1\r\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(answers[c.answer].toStdString());
    NoDesktopEditor t;
    t.writeDataFile(1, "h\r\n1\r\n");
    t.mainWindow().editButton1.click();
    t.type(1, u"h\n1\n2\n"_s);
    t.shell.choiceAnswers = {c.answer};

    t.editor(1).download.click();

    ASSERT_EQ(t.shell.choices.size(), 1U);
    EXPECT_EQ(t.shell.choices[0].prompt.toStdString(), prompt.toStdString());
    EXPECT_EQ(t.shell.choices[0].title, kTitle);
    EXPECT_EQ(t.shell.choices[0].answers, answers);
    EXPECT_EQ(t.readFile(u"1.txt"_s), c.stored);
    std::vector<QByteArray> given;
    for (const auto& file : t.shell.givenFiles) given.push_back(file.bytes);
    EXPECT_EQ(given, c.given);
    // Just the first answer saves. After downloading without saving, the typed line is still
    // unsaved in the editor.
    EXPECT_EQ(t.editor(1).modified(), c.answer != 0);
  }
  // A save that does not happen (the file changed meanwhile, not overwritten): no download.
  NoDesktopEditor t;
  t.writeDataFile(1, "h\n1\n");
  t.mainWindow().editButton1.click();
  t.type(1, u"h\n1\n2\n"_s);
  t.writeDataFile(1, "other\n5\n");
  // Two questions in a row: 0 agrees to save before the download, then 1 refuses to overwrite the
  // changed file. The save did not happen, so the download is given up too.
  t.shell.choiceAnswers = {0, 1};
  t.editor(1).download.click();
  EXPECT_EQ(t.shell.choices.size(), 2U);
  EXPECT_TRUE(t.shell.givenFiles.empty());
  EXPECT_EQ(t.readFile(u"1.txt"_s), QByteArray("other\n5\n"));
}

TEST(DataEditor, ADownloadOfAFileThatIsGoneIsTold) {
  NoDesktopEditor t;
  t.mainWindow().editButton1.click();
  // The click made the file, and it is removed while the editor is open. The text is unchanged, so
  // no question comes first; reading the file fails, and the pupil gets the message for a file
  // that cannot be opened.
  QFile::remove(t.path(u"1.txt"_s));
  t.editor(1).download.click();
  EXPECT_TRUE(t.shell.givenFiles.empty());
  ASSERT_EQ(t.shell.messages.size(), 1U);
  EXPECT_EQ(
      t.shell.messages[0].prompt.toStdString(),
      u"資料【 1.txt 】を開けません。\r読み込みが許された、\r文字だけのファイルか確かめましょう。"_s.toStdString());
}

}  // namespace
}  // namespace tabulark
