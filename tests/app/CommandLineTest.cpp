// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using Action = CommandLine::Action;

// Checks how parseCommandLine sorts arguments into an action, a folder, the arguments left for Qt
// and an error, and what helpText and versionText say. A table of cases drives one loop, which
// puts the program's name in front of each row's arguments before it parses them. The folders and
// the file that the rows name are made first, since the answers depend on what is on the disk. The
// first test also moves the whole process to another working folder and goes back at its end.
// Expected errors are written without this usage sentence, which the loop appends.
const QString kUsage = QStringLiteral("使い方は tabulark --help で表示されます。");

// The program's own options are read here, Qt's are passed on in order, anything else is refused.
TEST(CommandLine, ReadsItsOwnOptionsAndLeavesTheRestToQt) {
  // Deletes the folder and what is in it when the test ends, so it has to outlive every path built
  // from it.
  QTemporaryDir dir;
  // A folder whose name looks like one of Qt's options, given as it is typed: relative to
  // the working folder.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("-reverse")));
  // Kept for the last line of the test: the working folder belongs to the process, not to this
  // test.
  const QString working = QDir::currentPath();
  // Without this the relative name "-reverse" would not lead to the folder just made, and its row
  // would be refused as a missing folder.
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  const QString folder = dir.path();
  // Only a path; nothing is made there, so the rows that use it get the error for a missing
  // folder.
  const QString missing = dir.filePath(QStringLiteral("missing"));
  const QString file = dir.filePath(QStringLiteral("1.txt"));
  // Opening for writing creates the empty file, and the temporary QFile closes it at once. It
  // stands for a path that exists but is no folder.
  ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
  // Some rows show who owns a word. In "-name --folder okdir" the word --folder is the value of
  // -name, so okdir is left over as a bare word and refused. In "--folder --help" the second word
  // is taken as the folder's name, so no help is shown.
  const struct {
    const char* name;
    QStringList arguments;
    // An error outweighs help: "--help --folder" with a missing folder expects Refuse, not
    // ShowHelp. When two words are wrong, as in "1.txt -x", the error names the first.
    Action action;
    QString folder;
    QStringList forQt;  // after the program's name
    // Without the usage sentence; empty when the arguments are accepted.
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
      {"the values of Qt's options are Qt's, whatever they look like",
       {QStringLiteral("--folder"), folder, QStringLiteral("-qwindowtitle"), QStringLiteral("-v"),
        QStringLiteral("-stylesheet"), QStringLiteral("--help"), QStringLiteral("-name"), QStringLiteral("--folder")},
       Action::Run,
       folder,
       {QStringLiteral("-qwindowtitle"), QStringLiteral("-v"), QStringLiteral("-stylesheet"), QStringLiteral("--help"),
        QStringLiteral("-name"), QStringLiteral("--folder")},
       {}},
      {"Qt's options of one window system, with two dashes, without a value and with =",
       {QStringLiteral("--display"), QStringLiteral(":1"), QStringLiteral("-nograb"), QStringLiteral("-reverse"),
        QStringLiteral("--qmljsdebugger=port:1"), QStringLiteral("-fontengine=freetype"), QStringLiteral("--help")},
       Action::ShowHelp,
       {},
       {QStringLiteral("--display"), QStringLiteral(":1"), QStringLiteral("-nograb"), QStringLiteral("-reverse"),
        QStringLiteral("--qmljsdebugger=port:1"), QStringLiteral("-fontengine=freetype")},
       {}},
      {"an unknown option",
       {QStringLiteral("--colour"), QStringLiteral("1.txt")},
       Action::Refuse,
       {},
       {},
       QStringLiteral("tabulark: 「--colour」というオプションはありません。")},
      {"an unknown option after a folder",
       {QStringLiteral("--folder"), folder, QStringLiteral("-colour=red")},
       Action::Refuse,
       {},
       {},
       QStringLiteral("tabulark: 「-colour=red」というオプションはありません。")},
      {"a Qt option with = where Qt takes none",
       {QStringLiteral("-platform=xcb")},
       Action::Refuse,
       {},
       {},
       QStringLiteral("tabulark: 「-platform=xcb」というオプションはありません。")},
      {"a bare word",
       {QStringLiteral("1.txt"), QStringLiteral("-x")},
       Action::Refuse,
       {},
       {},
       QStringLiteral("tabulark: 「1.txt」は分かりません。フォルダは --folder で指定します。")},
      {"a bare word after a Qt option's value",
       {QStringLiteral("-name"), QStringLiteral("--folder"), QStringLiteral("okdir")},
       Action::Refuse,
       {},
       {},
       QStringLiteral("tabulark: 「okdir」は分かりません。フォルダは --folder で指定します。")},
      {"a Qt option without its value",
       {QStringLiteral("-reverse"), QStringLiteral("-qwindowtitle")},
       Action::Refuse,
       {},
       {},
       QStringLiteral("tabulark: -qwindowtitle のあとに値を指定してください。")},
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
      {"a file as the folder",
       {QStringLiteral("--folder"), file},
       Action::Refuse,
       {},
       {},
       QStringLiteral("tabulark: 「%1」はファイルです。フォルダを指定してください。").arg(file)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The name takes index 0, as in a real argument list, so the indices in the result count from
    // it.
    const QStringList arguments = QStringList{QStringLiteral("tabulark")} + c.arguments;
    const CommandLine result = parseCommandLine(arguments);
    EXPECT_EQ(result.action, c.action);
    EXPECT_EQ(result.folder.toStdString(), c.folder.toStdString());
    // An accepted row must have no error at all, so the usage sentence is added only to a text
    // that is not empty.
    EXPECT_EQ(result.error.toStdString(), c.error.isEmpty() ? std::string() : (c.error + kUsage).toStdString());
    // What is left for Qt is not checked for a refused row.
    if (c.action == Action::Refuse) continue;
    QStringList forQt;
    for (const int i : result.forQt) forQt.append(arguments.value(i, QStringLiteral("<none>")));
    // The program's name must come first even when nothing else is passed on.
    EXPECT_EQ(forQt, QStringList{QStringLiteral("tabulark")} + c.forQt) << forQt.join(QLatin1Char(' ')).toStdString();
  }
  // Has to come before the temporary folder is deleted at the end of the scope, or the process
  // would be left in a folder that is gone.
  QDir::setCurrent(working);
}

TEST(CommandLine, HelpNamesTheDataFolderAndTheOptions) {
  const QString help = helpText(QStringLiteral("/home/pupil/Documents/Tabulark"));
  // The line break at the end makes sure that nothing follows the path on its line.
  EXPECT_TRUE(help.contains(QStringLiteral("資料のフォルダ: /home/pupil/Documents/Tabulark\n")));
  // The line breaks on both sides pin the whole line, with its indent and the gap between the
  // columns.
  EXPECT_TRUE(
      help.contains(QStringLiteral("\n  --folder <フォルダ>    資料（1.txt と 2.txt）を置くフォルダを指定します。\n")));
  EXPECT_TRUE(help.contains(QStringLiteral("-platform")));
  // Only the name and the space are fixed, so a new version number does not break the test.
  EXPECT_TRUE(versionText().startsWith(QStringLiteral("tabulark ")));
}

}  // namespace
}  // namespace tabulark
