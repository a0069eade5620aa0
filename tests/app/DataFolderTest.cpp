// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unprivileged.h"
#include "app/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace tabulark {
namespace {

// Checks which folder is chosen for the data, how it is prepared on the disk and what the user is
// told when that fails. Each row of kCases arranges a fresh scratch tree, prepareDataFolder runs
// on it, and only then does the row state the folder, the problem and the files it expects. The
// tests after the table cover choosing without preparing, a second start, missing permissions and
// the line breaks of the messages. The samples come from the data folder of the sources, so
// expected contents are read from there and not repeated here.
const QString kSamples = testing::sourceFile(QStringLiteral("data"));

// A file that cannot be opened gives a marker text, so it is not mistaken for an empty file in a
// comparison.
QByteArray readBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Makes the folders above the file as well. NewOnly refuses a file that is already there, so a
// case cannot overwrite something by mistake. A failed ASSERT leaves only this function; the
// calling test goes on, marked as failed.
void writeBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) << path.toStdString();
  file.write(bytes);
}

// A scratch tree: "program" (the program's folder, empty), "home/Documents" (not made yet).
struct Places {
  // Must stay the first member: members are initialised in the order of their declaration, and the
  // paths below are built from it. The tree is deleted together with this object.
  QTemporaryDir root;
  QString program = root.filePath(QStringLiteral("program"));
  QString documents = root.filePath(QStringLiteral("home/Documents"));
  QString dataFolder = documents + QStringLiteral("/Tabulark");
  // The documents folder is left out on purpose, so that a first start has to make it and the data
  // folder in it.
  Places() { QDir().mkpath(program); }
  // An empty option stands for a start without --folder.
  DataFolderPlaces places(const QString& option = {}) const { return {option, program, documents, kSamples}; }
};

struct Expected {
  QString folder;                      // the folder chosen
  QString problemStart;                // start of the message with its lines joined, empty for none
  QMap<QString, QByteArray> contents;  // every file of the chosen folder afterwards
};

// Messages are broken into lines with \r, and a long scratch path may be broken too. Taking the
// breaks out lets a test look for the whole path.
QString joined(QString message) { return message.remove(QLatin1Char('\r')); }

// A message about the folder names it, says whom to ask and speaks to a pupil, who did not
// start the program with options.
void expectForAPupil(const QString& message, const QString& folder) {
  // Searched in the joined text, because the folder may run over two lines.
  EXPECT_TRUE(joined(message).contains(folder)) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("先生"))) << message.toStdString();
  EXPECT_FALSE(message.contains(QStringLiteral("--folder"))) << message.toStdString();
}

// Rows hold functions instead of finished values, because the paths are known only when the test
// has made its Places. The expect function runs after the preparation and may check the tree
// itself as well.
struct Case {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::function<DataFolderPlaces(Places&)> arrange;
  std::function<Expected(const Places&)> expect;
};

// Ends its lines with \r\n, so a change of the line ends would be noticed along with any other
// change.
const QByteArray kOwn1 = "身長(cm) わたしの組(人)\r\n150\r\n";
const QByteArray kOwn2 = "mine, not a sample\n";

// If a sample cannot be read here, the marker text or the missing copy makes the comparison fail
// rather than pass by accident.
QMap<QString, QByteArray> samples() {
  return {{QStringLiteral("1.txt"), readBytes(kSamples + QStringLiteral("/1.txt"))},
          {QStringLiteral("2.txt"), readBytes(kSamples + QStringLiteral("/2.txt"))}};
}

// Hidden files are included so that a leftover with a dot in front is found. Subfolders are not
// listed, and a folder that does not exist gives an empty map.
QMap<QString, QByteArray> filesIn(const QString& folder) {
  QMap<QString, QByteArray> files;
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
    files.insert(name, readBytes(dir.filePath(name)));
  return files;
}

const Case kCases[] = {
    {"FirstStartMakesTheFolderInTheDocumentsWithTheSamples", [](Places& p) { return p.places(); },
     [](const Places& p) {
       return Expected{p.dataFolder, {}, samples()};
     }},
    {"TheProgramFolderWithA1TxtIsUsedAsItIs",
     [](Places& p) {
       writeBytes(p.program + QStringLiteral("/1.txt"), kOwn1);
       return p.places();
     },
     [](const Places& p) {
       return Expected{p.program, {}, {{QStringLiteral("1.txt"), kOwn1}}};
     }},
    {"TheProgramFolderWithOnlyA2TxtIsUsedAsItIs",
     [](Places& p) {
       writeBytes(p.program + QStringLiteral("/2.txt"), kOwn2);
       return p.places();
     },
     [](const Places& p) {
       return Expected{p.program, {}, {{QStringLiteral("2.txt"), kOwn2}}};
     }},
    {"AFolderNamed1TxtInTheProgramFolderIsNoDataFile",
     [](Places& p) {
       // Makes a folder with the name of a data file: the name alone must not be enough to choose
       // the program's folder.
       QDir().mkpath(p.program + QStringLiteral("/1.txt"));
       return p.places();
     },
     [](const Places& p) {
       return Expected{p.dataFolder, {}, samples()};
     }},
    {"TheOptionWinsOverAProgramFolderWithData",
     [](Places& p) {
       writeBytes(p.program + QStringLiteral("/1.txt"), kOwn1);
       QDir().mkpath(p.root.filePath(QStringLiteral("class")));
       // Given with a slash at the end but expected without it, so the chosen path is tidied on
       // the way.
       return p.places(p.root.filePath(QStringLiteral("class/")));
     },
     [](const Places& p) {
       return Expected{p.root.filePath(QStringLiteral("class")), {}, {}};
     }},
    {"TheOptionFolderGetsNoSamples",
     [](Places& p) {
       writeBytes(p.root.filePath(QStringLiteral("class/2.txt")), kOwn2);
       return p.places(p.root.filePath(QStringLiteral("class")));
     },
     [](const Places& p) {
       return Expected{p.root.filePath(QStringLiteral("class")), {}, {{QStringLiteral("2.txt"), kOwn2}}};
     }},
    // A pupil who deleted a sample to begin afresh does not get it back.
    {"AFolderThatIsThereGetsNoSamplesAndItsFilesStayByteForByte",
     [](Places& p) {
       writeBytes(p.dataFolder + QStringLiteral("/1.txt"), kOwn1);
       return p.places();
     },
     [](const Places& p) {
       return Expected{p.dataFolder, {}, {{QStringLiteral("1.txt"), kOwn1}}};
     }},
    {"AnEmptyFolderThatIsThereGetsNoSamples",
     [](Places& p) {
       QDir().mkpath(p.dataFolder);
       return p.places();
     },
     [](const Places& p) {
       return Expected{p.dataFolder, {}, {}};
     }},
    {"ADanglingLinkIsNotWrittenThrough",
     [](Places& p) {
       QDir().mkpath(p.documents);
       // The link's target does not exist, and QFileInfo::exists follows links, so the data folder
       // looks missing although its name is taken. The case expects a message, and nothing made at
       // the target.
       QFile::link(p.root.filePath(QStringLiteral("elsewhere")), p.dataFolder);
       return p.places();
     },
     [](const Places& p) {
       EXPECT_FALSE(QFileInfo::exists(p.root.filePath(QStringLiteral("elsewhere"))));
       return Expected{
           p.dataFolder, QStringLiteral("資料のフォルダを作ることができません。「%1」").arg(p.dataFolder), {}};
     }},
    {"MissingSamplesStillGiveTheFolder",
     [](Places& p) {
       DataFolderPlaces places = p.places();
       // Without samples the folder is still made and stays empty, and that is not reported as a
       // problem.
       places.samplesFolder = p.root.filePath(QStringLiteral("no-samples"));
       return places;
     },
     [](const Places& p) {
       return Expected{p.dataFolder, {}, {}};
     }},
    {"DocumentsUnderARegularFileCannotBeMade",
     [](Places& p) {
       // With a file in the place of "home" no folder can be made below it; the file itself must
       // survive the attempt.
       writeBytes(p.root.filePath(QStringLiteral("home")), kOwn2);
       return p.places();
     },
     [](const Places& p) {
       EXPECT_EQ(readBytes(p.root.filePath(QStringLiteral("home"))), kOwn2);
       return Expected{
           p.dataFolder, QStringLiteral("資料のフォルダを作ることができません。「%1」").arg(p.dataFolder), {}};
     }},
    {"AnOptionFolderThatCannotBeWrittenIsSaid",
     // Not even the administrator can make a file in /proc.
     [](Places& p) { return p.places(QStringLiteral("/proc")); },
     [](const Places&) {
       return Expected{
           QStringLiteral("/proc"), QStringLiteral("資料のフォルダに書き込むことができません。「/proc」"), {}};
     }},
};

// GoogleTest finds this through the namespace of Case, so it has to stay beside it. Failures then
// show the name instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class DataFolderCase : public ::testing::TestWithParam<Case> {};

TEST_P(DataFolderCase, ChoosesPreparesAndLeavesFilesAlone) {
  Places p;
  ASSERT_TRUE(p.root.isValid());
  const DataFolderPlaces places = GetParam().arrange(p);
  const DataFolder result = prepareDataFolder(places);
  // Asked only now, since a row may look at what the preparation has left behind.
  const Expected expected = GetParam().expect(p);
  EXPECT_EQ(result.folder, expected.folder);
  // Choosing again, now that the folder may exist, must give the same answer.
  EXPECT_EQ(chooseDataFolder(places).folder, expected.folder);
  if (expected.problemStart.isEmpty()) {
    EXPECT_TRUE(result.problem.isEmpty()) << result.problem.toStdString();
  } else {
    EXPECT_TRUE(joined(result.problem).startsWith(expected.problemStart)) << result.problem.toStdString();
    expectForAPupil(result.problem, expected.folder);
  }
  // /proc lies outside the scratch tree and has files of its own, so its contents cannot be
  // compared.
  if (expected.folder != QStringLiteral("/proc")) {
    // Also: no probe file left behind.
    EXPECT_EQ(filesIn(result.folder), expected.contents);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DataFolderCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) { return param.param.name; });

TEST(DataFolder, ChoosingTouchesNothing) {
  Places p;
  EXPECT_EQ(chooseDataFolder(p.places()).folder, p.dataFolder);
  // Not even the folder above the data folder may appear.
  EXPECT_FALSE(QFileInfo::exists(p.documents));
}

TEST(DataFolder, ASecondStartChangesNothing) {
  Places p;
  ASSERT_TRUE(prepareDataFolder(p.places()).problem.isEmpty());
  writeBytes(p.dataFolder + QStringLiteral("/mine.txt"), kOwn2);
  // Cuts the file to three bytes, so copying the sample over it again would show.
  QFile(p.dataFolder + QStringLiteral("/1.txt")).resize(3);             // the pupil has edited it
  ASSERT_TRUE(QFile::remove(p.dataFolder + QStringLiteral("/2.txt")));  // and begins afresh
  // Taken after the changes: 2.txt is missing here and must still be missing after the second
  // start.
  const auto before = filesIn(p.dataFolder);
  ASSERT_TRUE(prepareDataFolder(p.places()).problem.isEmpty());
  EXPECT_EQ(filesIn(p.dataFolder), before);
}

TEST(DataFolder, AFolderWithoutWritePermissionIsSaid) {
  // Permissions do not hold back the administrator, so the checks below mean something only for an
  // ordinary user.
  if (testing::rerunUnprivileged()) return;
  Places p;
  QDir().mkpath(p.dataFolder);
  QFile::setPermissions(p.dataFolder, QFile::ReadOwner | QFile::ExeOwner);
  const DataFolder result = prepareDataFolder(p.places());
  // Given back before the checks, so that the files can be listed and the scratch tree deleted.
  QFile::setPermissions(p.dataFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(result.folder, p.dataFolder);
  EXPECT_TRUE(joined(result.problem)
                  .startsWith(QStringLiteral("資料のフォルダに書き込むことができません。「%1」").arg(p.dataFolder)))
      << result.problem.toStdString();
  expectForAPupil(result.problem, p.dataFolder);
  EXPECT_TRUE(filesIn(p.dataFolder).isEmpty());
}

// Without its search right nothing in a folder can be reached: it is said to be unreadable,
// and not unwritable as well. The read right alone (listing) is not needed.
TEST(DataFolder, AFolderThatCannotBeReadIsSaidOnce) {
  if (testing::rerunUnprivileged()) return;
  const struct {
    const char* name;
    // True when the same folder is also passed as the option, which must lead to the same message.
    bool option;
    QFile::Permissions rights;
    // Whether the preparation should succeed without a message.
    bool readable;
  } cases[] = {
      {"no rights", false, {}, false},
      {"no search right", false, QFile::ReadOwner | QFile::WriteOwner, false},
      {"no search right, given as the option", true, QFile::ReadOwner | QFile::WriteOwner, false},
      {"search and write rights without the read right", false, QFile::WriteOwner | QFile::ExeOwner, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Places p;
    QDir().mkpath(p.dataFolder);
    QFile::setPermissions(p.dataFolder, c.rights);
    const DataFolder result = prepareDataFolder(p.places(c.option ? p.dataFolder : QString()));
    // Must come before filesIn, which would find nothing in a folder it may not list and so pass
    // without proof.
    QFile::setPermissions(p.dataFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(result.folder, p.dataFolder);
    if (c.readable) {
      EXPECT_TRUE(result.problem.isEmpty()) << result.problem.toStdString();
      EXPECT_TRUE(filesIn(p.dataFolder).isEmpty());
      continue;
    }
    EXPECT_TRUE(
        joined(result.problem).startsWith(QStringLiteral("資料のフォルダを読み込めません。「%1」").arg(p.dataFolder)))
        << result.problem.toStdString();
    // The word for writing must be absent, which shows that the second problem is not reported on
    // top of the first.
    EXPECT_FALSE(result.problem.contains(QStringLiteral("書き込む"))) << result.problem.toStdString();
    expectForAPupil(result.problem, p.dataFolder);
    EXPECT_TRUE(filesIn(p.dataFolder).isEmpty());
  }
}

// Broken into lines at whole phrases, at most 44 columns (a full-width character takes
// two), before the message box would break them anywhere; the last line of each sentence
// never holds one phrase alone; a long folder breaks after a separator.
TEST(DataFolder, MessagesAreWrappedAtPhrases) {
  // Shared by CannotRead and CannotMake. Its 21 full-width characters take 42 columns, so it fits
  // on one line.
  const char* const meaning = "資料の読み込みも、作成・修正もできません。\r";
  // The first line takes 34 columns. 人に would still fit, at 38, but would leave 相談しましょう。 alone on
  // the last line, so it moves down.
  const char* const whomToAsk = "先生か、コンピュータを管理している\r人に相談しましょう。";
  const struct {
    DataFolderProblem problem;
    const char* folder;
    // The exact text, breaks included. With 「 counted as two columns, the long name under /srv is
    // cut at exactly 44. The long name in katakana stops at 43, because one more character would
    // make 45. In the path under /media, 資料/ would fit at 41 but goes down to join Tabulark.
    std::string message;
  } cases[] = {
      {DataFolderProblem::CannotRead, "/home/taro/Documents/Tabulark",
       std::string("資料のフォルダを読み込めません。\r「/home/taro/Documents/Tabulark」\r") + meaning + whomToAsk},
      {DataFolderProblem::CannotWrite, "/srv/class",
       std::string("資料のフォルダに書き込むことができません。\r「/srv/class」\r資料の読み込みはできますが、\r"
                   "作成・修正はできません。\r") +
           whomToAsk},
      {DataFolderProblem::CannotMake, "/home/山田太郎/ドキュメント/abc/Tabulark",
       std::string("資料のフォルダを作ることができません。\r「/home/山田太郎/ドキュメント/abc/Tabulark」\r") + meaning +
           whomToAsk},
      {DataFolderProblem::CannotRead, "/media/taro/USBメモリ/2年1組/統計/資料/Tabulark",
       std::string("資料のフォルダを読み込めません。\r「/media/taro/USBメモリ/2年1組/統計/\r資料/Tabulark」\r") +
           meaning + whomToAsk},
      // A name wider than a line is broken over lines, never cut.
      {DataFolderProblem::CannotWrite, "/srv/0123456789abcdefghij0123456789abcdefghij0123456789/Tabulark",
       std::string("資料のフォルダに書き込むことができません。\r「/srv/0123456789abcdefghij0123456789abcdefg\r"
                   "hij0123456789/Tabulark」\r資料の読み込みはできますが、\r作成・修正はできません。\r") +
           whomToAsk},
      {DataFolderProblem::CannotRead, "/home/山田/ドキュメントドキュメントドキュメントドキュメントドキュメント",
       std::string("資料のフォルダを読み込めません。\r「/home/山田/ドキュメントドキュメントドキュ\r"
                   "メントドキュメントドキュメント」\r") +
           meaning + whomToAsk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_EQ(dataFolderMessage(c.problem, QString::fromUtf8(c.folder)).toStdString(), c.message);
  }
}

}  // namespace
}  // namespace tabulark
