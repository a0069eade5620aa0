#include "app/CommandLine.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, ReadsWhatIsGivenAndRefusesTheRest) {
  QTemporaryDir dir;
  const QString folder = dir.path();
  const QString missing = dir.filePath(QStringLiteral("missing"));
  const struct {
    const char* name;
    QStringList arguments;
    Action action;
    QString folder;
    QString error;
  } cases[] = {
      {"nothing", {}, Action::Run, {}, {}},
      {"folder", {QStringLiteral("--folder"), folder}, Action::Run, folder, {}},
      {"folder with =", {QStringLiteral("--folder=") + folder}, Action::Run, folder, {}},
      {"help", {QStringLiteral("--help")}, Action::ShowHelp, {}, {}},
      {"short help", {QStringLiteral("-h")}, Action::ShowHelp, {}, {}},
      {"version", {QStringLiteral("--version")}, Action::ShowVersion, {}, {}},
      {"help wins over version", {QStringLiteral("--version"), QStringLiteral("--help")}, Action::ShowHelp, {}, {}},
      {"unknown option", {QStringLiteral("--colour")}, Action::Refuse, {},
       QStringLiteral("tabulark: 「--colour」というオプションはありません。")},
      {"unknown short option", {QStringLiteral("-x")}, Action::Refuse, {},
       QStringLiteral("tabulark: 「-x」というオプションはありません。")},
      {"folder without its value", {QStringLiteral("--folder")}, Action::Refuse, {},
       QStringLiteral("tabulark: --folder のあとにフォルダを指定してください。")},
      {"folder empty", {QStringLiteral("--folder"), QString()}, Action::Refuse, {},
       QStringLiteral("tabulark: --folder のあとにフォルダを指定してください。")},
      {"folder missing", {QStringLiteral("--folder"), missing}, Action::Refuse, {},
       QStringLiteral("tabulark: フォルダ「%1」がありません。").arg(missing)},
      {"folder twice", {QStringLiteral("--folder"), folder, QStringLiteral("--folder"), folder}, Action::Refuse,
       {}, QStringLiteral("tabulark: --folder は一つだけ指定してください。")},
      {"a bare word", {QStringLiteral("1.txt")}, Action::Refuse, {},
       QStringLiteral("tabulark: 「1.txt」は分かりません。")},
      {"a missing folder and help", {QStringLiteral("--help"), QStringLiteral("--folder"), missing},
       Action::Refuse, {}, QStringLiteral("tabulark: フォルダ「%1」がありません。").arg(missing)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandLine result = parseCommandLine(QStringList{QStringLiteral("tabulark")} + c.arguments);
    EXPECT_EQ(result.action, c.action);
    EXPECT_EQ(result.folder.toStdString(), c.folder.toStdString());
    EXPECT_TRUE(result.error.startsWith(c.error)) << result.error.toStdString();
    EXPECT_FALSE(result.error.contains(QLatin1Char('\n')));
    EXPECT_EQ(result.error.isEmpty(), c.action != Action::Refuse);
  }
}

TEST(CommandLine, HelpNamesTheDataFolderAndTheOption) {
  const QString help = helpText(QStringLiteral("/home/pupil/Documents/Tabulark"));
  EXPECT_TRUE(help.contains(QStringLiteral("資料のフォルダ: /home/pupil/Documents/Tabulark\n")));
  EXPECT_TRUE(help.contains(QStringLiteral("--folder <フォルダ>")));
  EXPECT_TRUE(versionText().startsWith(QStringLiteral("tabulark ")));
}

}  // namespace
}  // namespace tabulark
