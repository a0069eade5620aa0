/*
 * Sorts the arguments into the program's own options and the places of everything else, and words
 * the refusal, help and version texts. Parsing does not judge what it fails to recognise: it
 * passes the place on in `forQt`, and `refusalOfLeftOver` words the refusal for what Qt hands
 * back. Nothing is printed here, so the caller must act on the result.
 */
#include "app/CommandLine.h"

#include "app/DataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace tabulark {

namespace {

const QString kProgramName = QStringLiteral("tabulark");

QString refusal(const QString& why) {
  return kProgramName + QStringLiteral(": ") + why + QStringLiteral("使い方は tabulark --help で表示されます。");
}

// The name of an option as typed with one dash or two ("-help", "--help"); empty for an
// argument that is no option.
QString optionName(const QString& argument) {
  if (argument.startsWith(QLatin1String("--"))) return argument.mid(2);
  if (argument.startsWith(QLatin1Char('-'))) return argument.mid(1);
  return {};
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
  CommandLine result;
  // Replaces the whole result, so a refused command line carries no folder and no `forQt`, not
  // even place 0.
  const auto refuse = [&result](const QString& why) {
    result = CommandLine{CommandLine::Action::Refuse, {}, refusal(why), {}};
    return result;
  };
  const QString noValue = QStringLiteral("--folder のあとにフォルダを指定してください。");
  bool help = false;
  bool version = false;
  QStringList folders;
  result.forQt.append(0);
  for (int i = 1; i < arguments.size(); ++i) {
    const QString name = optionName(arguments[i]);
    if (name == QLatin1String("h") || name == QLatin1String("help")) {
      help = true;
    } else if (name == QLatin1String("v") || name == QLatin1String("version")) {
      version = true;
    } else if (name == QLatin1String("folder")) {
      // Stepping `i` takes the value out of the loop, so it reaches neither the option tests nor
      // `forQt`; as the last argument, --folder makes `i` equal to the size and is refused.
      if (++i == arguments.size()) return refuse(noValue);
      folders.append(arguments[i]);
    } else if (name.startsWith(QLatin1String("folder="))) {
      // 7 is the length of "folder="; "--folder=" yields an empty name, refused below.
      folders.append(name.mid(7));
    } else {
      result.forQt.append(i);
    }
  }
  if (folders.size() > 1) return refuse(QStringLiteral("--folder は一つだけ指定してください。"));
  if (!folders.isEmpty()) {
    result.folder = folders.first();
    // Tested before the folder is looked up, so that an empty value gets the message about a
    // missing value.
    if (result.folder.isEmpty()) return refuse(noValue);
    if (!QFileInfo(result.folder).isDir())
      return refuse(QStringLiteral("フォルダ「%1」がありません。").arg(result.folder));
  }
  // Help wins over version when both are given, and a refusal above wins over both.
  if (help)
    result.action = CommandLine::Action::ShowHelp;
  else if (version)
    result.action = CommandLine::Action::ShowVersion;
  return result;
}

QString refusalOfLeftOver(const QStringList& leftOver) {
  if (leftOver.size() < 2) return {};
  const QString& first = leftOver[1];
  if (first.startsWith(QLatin1Char('-')))
    return refusal(QStringLiteral("「%1」というオプションはありません。").arg(first));
  return refusal(QStringLiteral("「%1」は分かりません。フォルダは --folder で指定します。").arg(first));
}

QString helpText(const QString& dataFolder) {
  // Both markers are filled in by one `arg` call, so a "%1" inside the folder's path stays as it
  // is.
  return QStringLiteral(
             "使い方: tabulark [--folder フォルダ]\n"
             "度数分布表とヒストグラム・度数分布多角形を作る、中学校数学の学習用プログラムです。\n"
             "\n"
             "オプション:\n"
             "  -h, --help             この説明を表示して終わります。\n"
             "  -v, --version          版を表示して終わります。\n"
             "  --folder <フォルダ>    資料（1.txt と 2.txt）を置くフォルダを指定します。\n"
             "Qt のプログラムに共通のオプション（-platform、-style、-session など）も使えます。\n"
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

QString versionText() {
  return kProgramName + QStringLiteral(" ") + QStringLiteral(TABULARK_VERSION) + QLatin1Char('\n');
}

}  // namespace tabulark
