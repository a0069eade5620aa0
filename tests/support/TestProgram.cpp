// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"
#include "app/Application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tabulark::testing {

void ScriptedShell::showMessage(const QString& prompt, const QString& title) { messages.push_back({prompt, title}); }

// Answers are used up in the order they were queued; once none is left, the result is a null
// string. The question is recorded either way.
QString ScriptedShell::askText(const QString& prompt, const QString& title) {
  questions.push_back({prompt, title});
  if (answers.empty()) return {};
  QString answer = answers.front();
  answers.pop_front();
  return answer;
}

// Without a queued answer the last choice offered is taken, so three choices give 2. The default
// is recorded but never returned, and a queued answer is not checked against the choices.
int ScriptedShell::askChoice(const QString& prompt, const QString& title, const QStringList& offered,
                             int defaultAnswer) {
  choices.push_back({prompt, title, offered, defaultAnswer});
  if (choiceAnswers.empty()) return static_cast<int>(offered.size()) - 1;
  const int answer = choiceAnswers.front();
  choiceAnswers.pop_front();
  return answer;
}

bool ScriptedShell::fileExists(const QString& path) const { return QFileInfo::exists(path); }

// Unlike fileExists, this is false for a folder.
bool ScriptedShell::isRegularFile(const QString& path) const { return QFileInfo(path).isFile(); }

// NewOnly makes the open fail when the file exists, so its contents are kept and the path is not
// recorded.
bool ScriptedShell::createEmptyFile(const QString& path) {
  if (failCreation) return false;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  created.push_back(path);
  return true;
}

// Starts no application; the path is only noted.
bool ScriptedShell::openWithAssociatedApplication(const QString& path) {
  if (failHandOver) return false;
  opened.push_back(path);
  return true;
}

void ScriptedShell::printSheet(const PrintSheetModel& sheet) { printed.push_back(sheet); }

TestProgram::TestProgram(const QHash<QString, QString>& settings)
    : shell(QDir(folder.path()).absolutePath()), program(shell, surfaces()) {
  // Must come before startUp, so that the settings are in place while the program starts.
  shell.settings = settings;
  startUp(program);
}

QString TestProgram::path(const QString& name) const { return QDir(folder.path()).filePath(name); }

void TestProgram::writeFile(const QString& name, const QByteArray& bytes) const {
  QFile file(path(name));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  file.write(bytes);
}

void TestProgram::writeDataFile(int k, const QByteArray& bytes) const {
  writeFile(QString::number(k) + QStringLiteral(".txt"), bytes);
}

// Line ends go between the lines, with none after the last: "a" and "b" become "a\r\nb".
void TestProgram::writeDataLines(int k, const QStringList& lines) const {
  writeDataFile(k, lines.join(QStringLiteral("\r\n")).toUtf8());
}

// A file that cannot be opened and an empty one both give an empty array.
QByteArray TestProgram::readFile(const QString& name) const {
  QFile file(path(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace tabulark::testing
