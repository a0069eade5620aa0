/*
 * Checks how the command line is split between the program and Qt, and the exact wording of
 * refusals. parseCommandLine is run on tables of arguments and gives an action, a folder, an error
 * and the indices of the arguments meant for Qt. refusalOfLeftOver is then tested on what Qt would
 * hand back, and the last test looks at the help and version texts.
 */
#include "app/CommandLine.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using Action = CommandLine::Action;

// Ends every refusal. The tables leave it out, and the checks append it directly to each expected
// error.
const QString kUsage = QStringLiteral("使い方は tabulark --help で表示されます。");

// The program's own options are read here; every other argument, in order, is for Qt.
TEST(CommandLine, ReadsItsOwnOptionsAndLeavesTheRestToQt) {
  QTemporaryDir dir;
  // A folder whose name looks like one of Qt's options, given as it is typed: relative to
  // the working folder.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("-reverse")));
  // The working folder belongs to the whole process, so it is remembered here and put back at the
  // end, before the temporary folder is removed.
  const QString working = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  const QString folder = dir.path();
  // This folder is never created.
  const QString missing = dir.filePath(QStringLiteral("missing"));
  // The rows also fix which rule wins. Help beats version even when it comes second, but a missing
  // folder is refused even beside --help. Whatever follows --folder is taken as its value, so
  // "--folder --help" complains about a folder named --help instead of showing help.
  const struct {
    const char* name;
    QStringList arguments;
    Action action;
    QString folder;
    QStringList forQt;  // after the program's name
    QString error;
  } cases[] = {
      {"nothing", {}, Action::Run, {}, {}, {}},
      {"folder", {QStringLiteral("--folder"), folder}, Action::Run, folder, {}, {}},
      {"folder with =", {QStringLiteral("--folder=") + folder}, Action::Run, folder, {}, {}},
      {"folder with one dash", {QStringLiteral("-folder"), folder}, Action::Run, folder, {}, {}},
      {"a folder named like a Qt option",
       {QStringLiteral("--folder"), QStringLiteral("-reverse")},
       Action::Run,
       QStringLiteral("-reverse"),
       {},
       {}},
      {"help", {QStringLiteral("--help")}, Action::ShowHelp, {}, {}, {}},
      {"short help", {QStringLiteral("-h")}, Action::ShowHelp, {}, {}, {}},
      {"version", {QStringLiteral("--version")}, Action::ShowVersion, {}, {}, {}},
      {"help wins over version", {QStringLiteral("--version"), QStringLiteral("--help")}, Action::ShowHelp, {}, {}, {}},
      {"Qt's options in order",
       {QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--folder"), folder,
        QStringLiteral("-session"), QStringLiteral("ID"), QStringLiteral("-style=fusion")},
       Action::Run,
       folder,
       {QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-session"), QStringLiteral("ID"),
        QStringLiteral("-style=fusion")},
       {}},
      {"an unknown option and a bare word, for Qt to leave",
       {QStringLiteral("--colour"), QStringLiteral("1.txt")},
       Action::Run,
       {},
       {QStringLiteral("--colour"), QStringLiteral("1.txt")},
       {}},
      {"folder without its value",
       {QStringLiteral("--folder")},
       Action::Refuse,
       {},
       {},
       QStringLiteral("tabulark: --folder のあとにフォルダを指定してください。")},
      {"folder empty",
       {QStringLiteral("--folder"), QString()},
       Action::Refuse,
       {},
       {},
       QStringLiteral("tabulark: --folder のあとにフォルダを指定してください。")},
      {"folder missing",
       {QStringLiteral("--folder"), missing},
       Action::Refuse,
       {},
       {},
       QStringLiteral("tabulark: フォルダ「%1」がありません。").arg(missing)},
      {"an option as the folder's value",
       {QStringLiteral("--folder"), QStringLiteral("--help")},
       Action::Refuse,
       {},
       {},
       QStringLiteral("tabulark: フォルダ「--help」がありません。")},
      {"folder twice",
       {QStringLiteral("--folder"), folder, QStringLiteral("--folder=") + folder},
       Action::Refuse,
       {},
       {},
       QStringLiteral("tabulark: --folder は一つだけ指定してください。")},
      {"a missing folder and help",
       {QStringLiteral("--help"), QStringLiteral("--folder"), missing},
       Action::Refuse,
       {},
       {},
       QStringLiteral("tabulark: フォルダ「%1」がありません。").arg(missing)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The program's name takes index 0, as in argv, so the indices in the result count from it.
    const QStringList arguments = QStringList{QStringLiteral("tabulark")} + c.arguments;
    const CommandLine result = parseCommandLine(arguments);
    EXPECT_EQ(result.action, c.action);
    EXPECT_EQ(result.folder.toStdString(), c.folder.toStdString());
    // An expected error left empty means no message at all, so the usage hint is not appended
    // either.
    EXPECT_EQ(result.error.toStdString(), c.error.isEmpty() ? std::string() : (c.error + kUsage).toStdString());
    // For a refused command line the arguments for Qt are not checked.
    if (c.action == Action::Refuse) continue;
    QStringList forQt;
    for (const int i : result.forQt) forQt.append(arguments.value(i, QStringLiteral("<none>")));
    EXPECT_EQ(forQt, QStringList{QStringLiteral("tabulark")} + c.forQt) << forQt.join(QLatin1Char(' ')).toStdString();
  }
  QDir::setCurrent(working);
}

// What Qt leaves of its arguments is refused as the user typed it.
TEST(CommandLine, RefusesWhatQtLeaves) {
  // Only the first leftover is reported, as the last two rows show by swapping the same two
  // arguments. A leading dash gets the wording for an unknown option, and a bare word the hint
  // about --folder.
  const struct {
    QStringList leftOver;  // after the program's name
    QString error;
  } cases[] = {
      {{}, {}},
      {{QStringLiteral("-colour")}, QStringLiteral("tabulark: 「-colour」というオプションはありません。")},
      {{QStringLiteral("--colour=red")}, QStringLiteral("tabulark: 「--colour=red」というオプションはありません。")},
      {{QStringLiteral("-x"), QStringLiteral("1.txt")},
       QStringLiteral("tabulark: 「-x」というオプションはありません。")},
      {{QStringLiteral("1.txt"), QStringLiteral("-x")},
       QStringLiteral("tabulark: 「1.txt」は分かりません。フォルダは --folder で指定します。")},
  };
  for (const auto& c : cases) {
    // The program's name goes in front because Qt leaves it in place; alone, as in the first row,
    // it is no mistake.
    const QString error = refusalOfLeftOver(QStringList{QStringLiteral("tabulark")} + c.leftOver);
    EXPECT_EQ(error.toStdString(), c.error.isEmpty() ? std::string() : (c.error + kUsage).toStdString());
  }
}

TEST(CommandLine, HelpNamesTheDataFolderAndTheOptions) {
  // The line breaks inside the expected texts matter: they pin the folder to the end of its line
  // and the --folder entry to a full line of its own.
  const QString help = helpText(QStringLiteral("/home/pupil/Documents/Tabulark"));
  EXPECT_TRUE(help.contains(QStringLiteral("資料のフォルダ: /home/pupil/Documents/Tabulark\n")));
  EXPECT_TRUE(
      help.contains(QStringLiteral("\n  --folder <フォルダ>    資料（1.txt と 2.txt）を置くフォルダを指定します。\n")));
  EXPECT_TRUE(help.contains(QStringLiteral("-platform")));
  // Only the name and the space after it are checked, so a new version number does not break the
  // test.
  EXPECT_TRUE(versionText().startsWith(QStringLiteral("tabulark ")));
}

}  // namespace
}  // namespace tabulark
