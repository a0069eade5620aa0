// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"
#include "data/DataFileEditing.h"
#include "data/DataLoading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

using testing::TestProgram;

// The program is built anew for each k, so a file made in one pass cannot satisfy the checks of
// the next.
TEST(OpenDataFile, CreatesAMissingFileEmptyAndOpensIt) {
  for (const int k : {1, 2}) {
    SCOPED_TRACE(k);
    TestProgram t;
    const QString path = t.path(QStringLiteral("%1.txt").arg(k));
    openDataFile(t.program, k);
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_EQ(t.shell.created, QStringList{path});
    EXPECT_EQ(t.shell.opened, QStringList{path});
    EXPECT_TRUE(t.shell.messages.empty());
    // 3 - k is the other number: for k = 1 this looks for 2.txt, for k = 2 for 1.txt.
    EXPECT_FALSE(QFileInfo::exists(t.path(QStringLiteral("%1.txt").arg(3 - k))));
  }
}

TEST(OpenDataFile, NeverChangesAnExistingFile) {
  TestProgram t;
  const QByteArray content = QStringLiteral("身長(cm) 2組(人)\r\n150\r\n").toUtf8();
  t.writeDataFile(2, content);
  const QString path = t.path(QStringLiteral("2.txt"));
  // Read before the first open, because a rewrite with the same bytes would pass the content check
  // and show only in the time.
  const QDateTime modified = QFileInfo(path).lastModified();
  openDataFile(t.program, 2);
  openDataFile(t.program, 2);
  EXPECT_EQ(t.readFile(QStringLiteral("2.txt")), content);
  EXPECT_EQ(QFileInfo(path).lastModified(), modified);
  EXPECT_TRUE(t.shell.created.isEmpty());
  EXPECT_EQ(t.shell.opened, (QStringList{path, path}));
}

// One creation against two openings shows that the second call found the file and went straight to
// opening it.
TEST(OpenDataFile, SecondClickOpensWhatTheUserWroteWithoutEmptyingIt) {
  TestProgram t;
  openDataFile(t.program, 1);
  t.writeDataFile(1, "h\r\n1\r\n");  // the editor saves
  openDataFile(t.program, 1);
  EXPECT_EQ(t.readFile(QStringLiteral("1.txt")), QByteArray("h\r\n1\r\n"));
  EXPECT_EQ(t.shell.created.size(), 1);
  EXPECT_EQ(t.shell.opened.size(), 2);
}

TEST(OpenDataFile, FailureToCreateIsToldAndNothingIsOpened) {
  TestProgram t;
  t.shell.failCreation = true;
  openDataFile(t.program, 1);
  // Stops the test here if the count is wrong, since the next lines index the first message.
  ASSERT_EQ(t.shell.messages.size(), 1U);
  EXPECT_EQ(t.shell.messages[0].title, QStringLiteral("お知らせ"));
  EXPECT_TRUE(t.shell.messages[0].prompt.startsWith(QStringLiteral("資料【 1.txt 】を作成できません。\r")));
  EXPECT_TRUE(t.shell.opened.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(t.path(QStringLiteral("1.txt"))));
}

// A folder, a pipe, a link to a device or to nothing, a loop of links named "1.txt" or
// "2.txt": loading and the edit buttons say the same, that something of that name is there
// and is not a data file; nothing is created or opened and the thing stays as it was.
TEST(OpenDataFile, WhatIsNotARegularFileIsToldAsNotADataFileAsWhenLoading) {
  const char* const kinds[] = {"a folder", "a pipe", "a link to the zero device", "a link to nothing", "a loop"};
  // The loop variable is a std::string so that == below compares the characters; on the array's
  // own const char* it would compare addresses.
  for (const std::string kind : kinds) {
    for (const int k : {1, 2}) {
      SCOPED_TRACE(kind + " at " + std::to_string(k) + ".txt");
      TestProgram t;
      const QString name = QStringLiteral("%1.txt").arg(k);
      const QString path = t.path(name);
      const QString elsewhere = t.path(QStringLiteral("elsewhere.txt"));
      if (kind == "a folder") {
        ASSERT_TRUE(QDir(t.folder.path()).mkdir(name));
        t.writeFile(name + QStringLiteral("/inside.txt"), "kept");
      } else if (kind == "a pipe") {
        // Nothing writes to this pipe, so an ordinary blocking open for reading would hang the
        // test rather than fail it.
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
      } else {
        // The first argument is the target, the second the link. A loop points at itself,
        // "elsewhere.txt" is never made, and /dev/zero has no end, so reading it to the end would
        // not return.
        ASSERT_TRUE(QFile::link(kind == "a loop"              ? path
                                : kind == "a link to nothing" ? elsewhere
                                                              : u"/dev/zero"_s,
                                path));
      }
      // lstat describes the link itself; stat would follow it and fail for the link to nothing and
      // the loop.
      struct stat before {};
      ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &before), 0);
      // QDir::System is needed to list pipes and broken links. Taken before the calls, the list
      // would also reveal an "elsewhere.txt" created through the dangling link.
      const QStringList entries =
          QDir(t.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

      loadDataSet(t.program, k);
      openDataFile(t.program, k);

      // One message from loading and one from the edit button; the loop then holds both to the
      // same words.
      ASSERT_EQ(t.shell.messages.size(), 2U);
      for (const auto& message : t.shell.messages) {
        EXPECT_EQ(message.prompt.toStdString(),
                  QStringLiteral("資料【 %1.txt 】という名前のものがありますが、\r"
                                 "資料のファイルではありません。\r先生に見てもらいましょう。")
                      .arg(k)
                      .toStdString());
        EXPECT_EQ(message.title, QStringLiteral("お知らせ"));
      }
      EXPECT_TRUE(t.shell.created.isEmpty());
      EXPECT_TRUE(t.shell.opened.isEmpty());
      // The checks count from 0 and the data files from 1, so 2.txt belongs to index 1.
      EXPECT_FALSE(t.mainWindow().dataSetChecks[static_cast<std::size_t>(k - 1)].enabled);
      struct stat after {};
      ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &after), 0);
      // The mode holds the kind of thing as well as its permissions, and the inode number tells a
      // replacement from the thing itself.
      EXPECT_EQ(after.st_mode, before.st_mode);
      EXPECT_EQ(after.st_ino, before.st_ino);
      EXPECT_EQ(QDir(t.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), entries);
      // The listing compared above does not descend into folders, so the file inside needs its own
      // check.
      if (kind == "a folder") {
        EXPECT_EQ(t.readFile(name + QStringLiteral("/inside.txt")), QByteArray("kept"));
      }
    }
  }
}

// Opening only hands the file over; the data set stays unloaded, with no lines and no class start.
TEST(OpenDataFile, ChangesNoProgramState) {
  TestProgram t;
  openDataFile(t.program, 1);
  EXPECT_FALSE(t.mainWindow().dataSetChecks[0].enabled);
  EXPECT_FALSE(t.dataSet(1).classStart.hasValue);
  EXPECT_EQ(t.dataSet(1).lineCount, 0);
}

// The single message comes from loading, as a successful creation tells nothing. Loading must also
// leave the new file empty.
TEST(OpenDataFile, NewFileLoadedAtOnceMeetsTheEmptyFileCase) {
  TestProgram t;
  openDataFile(t.program, 1);
  loadDataSet(t.program, 1);
  ASSERT_EQ(t.shell.messages.size(), 1U);
  EXPECT_TRUE(t.shell.messages[0].prompt.startsWith(QStringLiteral("資料【 1.txt 】に数値がありません。")));
  EXPECT_FALSE(t.mainWindow().dataSetChecks[0].enabled);
  EXPECT_EQ(t.readFile(QStringLiteral("1.txt")), QByteArray());
}

}  // namespace
}  // namespace tabulark
