#pragma once

// The command line: --help, --version and --folder DIR, and the options of every Qt program
// (-platform, -style, -session ...). The program's own options are read before any window
// system is reached, so that --help, --version and a mistake in them need no display; Qt
// takes its options from the rest, and whatever it leaves is refused. A refusal ends the
// program with a line on standard error and no window.

#include <QList>
#include <QString>
#include <QStringList>

namespace tabulark {

struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Run;
  QString folder;  // --folder DIR, empty when not given
  QString error;   // one line for standard error when refused
  // The arguments that are not the program's own, by their place among the arguments, the
  // program's name (0) first: what Qt takes its options from.
  QList<int> forQt;
};

// `arguments` as the program received them, the program's name first. The value of an
// option is never read as an option: in "--folder -reverse" the folder is "-reverse".
CommandLine parseCommandLine(const QStringList& arguments);

// What Qt left of the arguments for it once it took its own options, the program's name
// first: empty when nothing is left, else the line that refuses the first argument left,
// as the user typed it.
QString refusalOfLeftOver(const QStringList& leftOver);

// Exit status of a refused command line.
constexpr int kCommandLineError = 2;

// What --help and --version print; the help names the data folder in use.
QString helpText(const QString& dataFolder);
QString versionText();

}  // namespace tabulark
