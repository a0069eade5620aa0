#include "app/CommandLine.h"

#include "app/DataFolder.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace tabulark {

namespace {

const QString kProgramName = QStringLiteral("tabulark");

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
  const QCommandLineOption folder(QStringLiteral("folder"), QString(), QStringLiteral("DIR"));
  parser.addOptions({help, version, folder});

  CommandLine result;
  const auto refuse = [&result](const QString& why) {
    result.action = CommandLine::Action::Refuse;
    result.folder.clear();
    result.error = kProgramName + QStringLiteral(": ") + why +
                   QStringLiteral("使い方は tabulark --help で表示されます。");
    return result;
  };
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
      return refuse(QStringLiteral("「%1」というオプションはありません。")
                        .arg((unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) +
                             unknown.first()));
    return refuse(QStringLiteral("--folder のあとにフォルダを指定してください。"));
  }
  if (!parser.positionalArguments().isEmpty())
    return refuse(QStringLiteral("「%1」は分かりません。フォルダは --folder で指定します。")
                      .arg(parser.positionalArguments().first()));
  if (parser.isSet(folder)) {
    const QStringList given = parser.values(folder);
    if (given.size() > 1) return refuse(QStringLiteral("--folder は一つだけ指定してください。"));
    result.folder = given.first();
    if (result.folder.isEmpty()) return refuse(QStringLiteral("--folder のあとにフォルダを指定してください。"));
    if (!QFileInfo(result.folder).isDir())
      return refuse(QStringLiteral("フォルダ「%1」がありません。").arg(result.folder));
  }
  if (parser.isSet(help))
    result.action = CommandLine::Action::ShowHelp;
  else if (parser.isSet(version))
    result.action = CommandLine::Action::ShowVersion;
  return result;
}

QString helpText(const QString& dataFolder) {
  return QStringLiteral(
             "使い方: tabulark [--folder フォルダ]\n"
             "度数分布表とヒストグラム・度数分布多角形を作る、中学校数学の学習用プログラムです。\n"
             "\n"
             "オプション:\n"
             "  -h, --help             この説明を表示して終わります。\n"
             "  -v, --version          版を表示して終わります。\n"
             "  --folder <フォルダ>    資料（1.txt と 2.txt）を置くフォルダを指定します。\n"
             "\n"
             "資料のフォルダは、次のうち最初に当てはまるものです。\n"
             "  1. --folder で指定したフォルダ\n"
             "  2. プログラムのあるフォルダ（1.txt か 2.txt があるとき）\n"
             "  3. ドキュメントフォルダの中の「%1」（初めて起動したときに作り、見本の資料を入れます。\n"
             "     同じ名前のファイルがあれば、そのファイルには手を付けません）\n"
             "\n"
             "資料のフォルダ: %2\n")
      .arg(kDocumentsSubfolder, QDir::toNativeSeparators(dataFolder));
}

QString versionText() { return kProgramName + QStringLiteral(" ") + QStringLiteral(TABULARK_VERSION) + QLatin1Char('\n'); }

}  // namespace tabulark
