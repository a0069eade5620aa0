// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line: --help, --version and --folder DIR, and the options of every Qt program
// (-platform, -style, -session ...). The whole line is read before any window system is
// reached, so that --help, --version and every mistake need no display: an argument that is
// neither the program's nor Qt's is refused here, and the value of a Qt option is Qt's
// ("-qwindowtitle -v" names the window "-v"). A refusal ends the program with a line on
// standard error and no window.

#include <QList>
#include <QString>
#include <QStringList>

namespace tabulark {

struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Run;
  QString folder;  // --folder DIR, empty when not given
  QString error;   // one line for standard error when refused
  // Qt's options and their values, by their place among the arguments, the program's name
  // (0) first: what Qt takes its options from.
  QList<int> forQt;
};

// `arguments` as the program received them, the program's name first. The value of an
// option is never read as an option: in "--folder -reverse" the folder is "-reverse".
CommandLine parseCommandLine(const QStringList& arguments);

// Exit status of a refused command line.
constexpr int kCommandLineError = 2;

// What --help and --version print; the help names the data folder in use.
QString helpText(const QString& dataFolder);
QString versionText();

}  // namespace tabulark
