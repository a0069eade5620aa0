// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

// The options that Qt reads in every program (QGuiApplication and QApplication), by name.
// Some belong to one window system only (-display, -nograb to X11, -dialogs to Windows):
// Qt leaves them alone elsewhere, and so does the program.
struct QtOption {
  const char* name;
  bool value;   // takes the next argument as its value, whatever it looks like
  bool equals;  // may be written with its value as "-name=value"
};
constexpr QtOption kQtOptions[] = {
    {"platform", true, false},      {"platformpluginpath", true, false},
    {"platformtheme", true, false}, {"plugin", true, false},
    {"qmljsdebugger", true, true},  {"qwindowgeometry", true, false},
    {"geometry", true, false},      {"qwindowicon", true, false},
    {"icon", true, false},          {"qwindowtitle", true, false},
    {"title", true, false},         {"display", true, false},
    {"name", true, false},          {"style", true, true},
    {"stylesheet", true, true},     {"session", true, false},
    {"dialogs", true, true},        {"fontengine", false, true},
    {"reverse", false, false},      {"nograb", false, false},
    {"dograb", false, false},       {"widgetcount", false, false},
};

// The Qt option of `name` ("style", "style=fusion"), or nullptr; `withValue` tells whether
// its value follows in the next argument.
const QtOption* qtOption(const QString& name, bool& withValue) {
  const qsizetype equals = name.indexOf(QLatin1Char('='));
  const QString bare = equals < 0 ? name : name.left(equals);
  for (const QtOption& option : kQtOptions) {
    if (bare != QLatin1String(option.name)) continue;
    if (equals >= 0 && !option.equals) return nullptr;
    if (equals < 0 && !option.value && option.equals) return nullptr;
    withValue = equals < 0 && option.value;
    return &option;
  }
  return nullptr;
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
  CommandLine result;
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
    const QString& argument = arguments[i];
    const QString name = optionName(argument);
    bool withValue = false;
    if (name.isEmpty()) {
      return refuse(QStringLiteral("「%1」は分かりません。フォルダは --folder で指定します。").arg(argument));
    } else if (name == QLatin1String("h") || name == QLatin1String("help")) {
      help = true;
    } else if (name == QLatin1String("v") || name == QLatin1String("version")) {
      version = true;
    } else if (name == QLatin1String("folder")) {
      if (++i == arguments.size()) return refuse(noValue);
      folders.append(arguments[i]);
    } else if (name.startsWith(QLatin1String("folder="))) {
      folders.append(name.mid(7));
    } else if (qtOption(name, withValue) != nullptr) {
      result.forQt.append(i);
      if (withValue) {
        if (++i == arguments.size()) return refuse(QStringLiteral("%1 のあとに値を指定してください。").arg(argument));
        result.forQt.append(i);
      }
    } else {
      return refuse(QStringLiteral("「%1」というオプションはありません。").arg(argument));
    }
  }
  if (folders.size() > 1) return refuse(QStringLiteral("--folder は一つだけ指定してください。"));
  if (!folders.isEmpty()) {
    result.folder = folders.first();
    if (result.folder.isEmpty()) return refuse(noValue);
    const QFileInfo info(result.folder);
    if (info.exists() && !info.isDir())
      return refuse(QStringLiteral("「%1」はファイルです。フォルダを指定してください。").arg(result.folder));
    if (!info.isDir()) return refuse(QStringLiteral("フォルダ「%1」がありません。").arg(result.folder));
  }
  if (help)
    result.action = CommandLine::Action::ShowHelp;
  else if (version)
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
             "Qt のプログラムに共通のオプション（-platform、-style、-session など）も使えます。\n"
             "Wayland で代表値のウィンドウを決まった場所に置くには、QT_QPA_PLATFORM=xcb として起動します。\n"
             "\n"
             "資料のフォルダは、次のうち最初に当てはまるものです。\n"
             "  1. --folder で指定したフォルダ\n"
             "  2. プログラムのあるフォルダ（1.txt か 2.txt があるとき）\n"
             "  3. ドキュメントフォルダの中の「%1」（初めて起動したときに作り、\n"
             "     そのときだけ見本の資料を入れます）\n"
             "\n"
             "資料のフォルダ: %2\n")
      .arg(kDocumentsSubfolder, QDir::toNativeSeparators(dataFolder));
}

QString versionText() {
  return kProgramName + QStringLiteral(" ") + QStringLiteral(TABULARK_VERSION) + QLatin1Char('\n');
}

}  // namespace tabulark
