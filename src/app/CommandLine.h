#pragma once

// The command line: --help, --version and --folder DIR. Read before any window exists, so
// that a mistake ends the program with a line on standard error and no window.

#include <QString>
#include <QStringList>

namespace tabulark {

struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Run;
  QString folder;  // --folder DIR, empty when not given
  QString error;   // one line for standard error when refused
};

// `arguments` as the program received them, the program's name first.
CommandLine parseCommandLine(const QStringList& arguments);

// Exit status of a refused command line.
constexpr int kCommandLineError = 2;

// What --help and --version print; the help names the data folder in use.
QString helpText(const QString& dataFolder);
QString versionText();

}  // namespace tabulark
