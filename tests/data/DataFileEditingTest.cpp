/*
 * Checks what the edit buttons do with "1.txt" and "2.txt" when a desktop application is there to
 * take them. A call to openDataFile() makes the file empty if nothing has its name, then hands its
 * path to the shell, and the test shell records both steps and any message. An existing regular
 * file is handed over untouched; anything else at the name leads to a message and no hand-over.
 * Some tests also load the data set, to see that loading and editing agree about the same file.
 * Each test has a temporary folder of its own.
 */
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
    // The other file, 2.txt for 1 and 1.txt for 2, must not appear as a side effect.
    EXPECT_FALSE(QFileInfo::exists(t.path(QStringLiteral("%1.txt").arg(3 - k))));
  }
}

TEST(OpenDataFile, NeverChangesAnExistingFile) {
  TestProgram t;
  const QByteArray content = QStringLiteral("身長(cm) 2組(人)\r\n150\r\n").toUtf8();
  t.writeDataFile(2, content);
  const QString path = t.path(QStringLiteral("2.txt"));
  // Taken before both calls, so that rewriting the file with the same bytes would also show.
  const QDateTime modified = QFileInfo(path).lastModified();
  openDataFile(t.program, 2);
  openDataFile(t.program, 2);
  EXPECT_EQ(t.readFile(QStringLiteral("2.txt")), content);
  EXPECT_EQ(QFileInfo(path).lastModified(), modified);
  EXPECT_TRUE(t.shell.created.isEmpty());
  // Each click hands the file over again. The program keeps no note that it is already open in the
  // desktop's application.
  EXPECT_EQ(t.shell.opened, (QStringList{path, path}));
}

TEST(OpenDataFile, SecondClickOpensWhatTheUserWroteWithoutEmptyingIt) {
  TestProgram t;
  openDataFile(t.program, 1);
  t.writeDataFile(1, "h\r\n1\r\n");  // the editor saves
  openDataFile(t.program, 1);
  EXPECT_EQ(t.readFile(QStringLiteral("1.txt")), QByteArray("h\r\n1\r\n"));
  // Created once but opened twice: the second call finds the file and must not go through
  // creation, which would empty what was written.
  EXPECT_EQ(t.shell.created.size(), 1);
  EXPECT_EQ(t.shell.opened.size(), 2);
}

// Without the file there is nothing to hand over, so the function stops after the message.
TEST(OpenDataFile, FailureToCreateIsToldAndNothingIsOpened) {
  TestProgram t;
  t.shell.failCreation = true;
  openDataFile(t.program, 1);
  ASSERT_EQ(t.shell.messages.size(), 1U);
  EXPECT_EQ(t.shell.messages[0].title, QStringLiteral("お知らせ"));
  EXPECT_TRUE(t.shell.messages[0].prompt.startsWith(QStringLiteral("資料【 1.txt 】を作成できません。\r")));
  EXPECT_TRUE(t.shell.opened.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(t.path(QStringLiteral("1.txt"))));
}

// A folder or a pipe named "1.txt" or "2.txt": nothing can be created there and nothing
// is handed to the editor; the thing at the name stays as it was.
TEST(OpenDataFile, SomethingThatIsNotARegularFileIsToldAndNotOpened) {
  for (const bool pipe : {false, true}) {
    for (const int k : {1, 2}) {
      SCOPED_TRACE(QStringLiteral("%1 at %2.txt").arg(pipe ? u"a pipe"_s : u"a folder"_s).arg(k).toStdString());
      TestProgram t;
      const QString name = QStringLiteral("%1.txt").arg(k);
      const QString path = t.path(name);
      if (pipe) {
        // Opening a pipe for reading waits until someone writes to it. The program has to tell
        // what it is without opening it, or the test would hang here.
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
      } else {
        ASSERT_TRUE(QDir(t.folder.path()).mkdir(name));
        // If the folder were removed and replaced by a file, this content would be lost; it is
        // read back at the end.
        t.writeFile(name + QStringLiteral("/inside.txt"), "kept");
      }
      // QDir::System is needed for the listing to include a pipe. The same filters are used
      // afterwards, so a leftover or a replaced entry makes the lists differ.
      const QStringList before =
          QDir(t.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

      openDataFile(t.program, k);

      ASSERT_EQ(t.shell.messages.size(), 1U);
      EXPECT_EQ(t.shell.messages[0].prompt,
                QStringLiteral("資料【 %1.txt 】を作成できません。\rフォルダに書き込めるか\r確かめましょう。").arg(k));
      EXPECT_EQ(t.shell.messages[0].title, QStringLiteral("お知らせ"));
      EXPECT_TRUE(t.shell.opened.isEmpty());
      EXPECT_TRUE(t.shell.created.isEmpty());
      EXPECT_EQ(QDir(t.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
      const QFileInfo info(path);
      if (pipe) {
        struct stat st {};
        // lstat() looks at the entry itself without opening it, which would block on a pipe.
        ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
      } else {
        EXPECT_TRUE(info.isDir());
        EXPECT_EQ(t.readFile(name + QStringLiteral("/inside.txt")), QByteArray("kept"));
      }
    }
  }
}

// A link to nothing or a loop of links named "1.txt" or "2.txt": loading and the edit buttons say
// the same, that something of that name is there and is not a data file.
TEST(OpenDataFile, ALinkToNothingIsToldAsNotADataFileAsWhenLoading) {
  for (const bool loop : {false, true}) {
    for (const int k : {1, 2}) {
      SCOPED_TRACE(
          QStringLiteral("%1 at %2.txt").arg(loop ? u"a loop"_s : u"a link to nothing"_s).arg(k).toStdString());
      TestProgram t;
      const QString path = t.path(QStringLiteral("%1.txt").arg(k));
      const QString elsewhere = t.path(QStringLiteral("elsewhere.txt"));
      // The first argument is the target. In the loop case the link points to itself; otherwise it
      // points to elsewhere.txt, which does not exist.
      ASSERT_TRUE(QFile::link(loop ? path : elsewhere, path));

      // Both calls meet the same link, so two messages are expected, one from loading and one from
      // the edit button, with the same words.
      loadDataSet(t.program, k);
      openDataFile(t.program, k);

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
      EXPECT_FALSE(t.mainWindow().dataSetChecks[static_cast<std::size_t>(k - 1)].enabled);
      // The two checks belong together. QFileInfo::exists() follows links and calls this name
      // absent, but creating a file through it would make elsewhere.txt, so the link must stay and
      // its target must not appear.
      EXPECT_TRUE(QFileInfo(path).isSymLink());
      EXPECT_FALSE(QFileInfo::exists(elsewhere));
    }
  }
}

// Opening a file is not loading it: the check box stays disabled, no class start is set and no
// lines are read until the load button is used.
TEST(OpenDataFile, ChangesNoProgramState) {
  TestProgram t;
  openDataFile(t.program, 1);
  EXPECT_FALSE(t.mainWindow().dataSetChecks[0].enabled);
  EXPECT_FALSE(t.dataSet(1).classStart.hasValue);
  EXPECT_EQ(t.dataSet(1).lineCount, 0);
}

// The file made by the edit button is a valid but empty data file, so loading it before anything
// is written gives the message about having no numbers, not the one about something that is no
// data file.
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
