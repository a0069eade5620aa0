// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/DesktopApplications.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>
#include <utility>
#include <vector>

namespace tabulark {

namespace {

// Works out whether this desktop can open a text file by reading the desktop's own configuration.
// desktopHasTextFileApplication first tries the id that xdg-mime names and turns to the
// association lists only when that id is empty or unusable. An id becomes a path through
// desktopFilePath, readKeyFile parses the file found there, and programFound looks for its
// program. The remembered variant keeps its last answer in function statics and compares
// desktopListsState to tell whether that answer still holds.
const QString kTextPlain = QStringLiteral("text/plain");

// Entries of a desktop file or an association list: each group's keys and values.
struct KeyFile {
  struct Entry {
    QString group;
    QString key;
    QString value;
  };
  // Kept in file order with repeats: value() takes the first match, while textApplicationsListed
  // walks them all.
  std::vector<Entry> entries;

  // A missing key and a key with nothing after its "=" both give an empty string.
  QString value(const QString& group, const QString& key) const {
    for (const Entry& e : entries)
      if (e.group == group && e.key == key) return e.value;
    return {};
  }
};

// A file that cannot be opened or is too large gives no entries, so a missing list names no
// application.
KeyFile readKeyFile(const QString& path) {
  KeyFile file;
  QFile f(path);
  // Every list and desktop file is small; a bound keeps a strange one from holding up a click.
  if (!f.open(QIODevice::ReadOnly) || f.size() > qint64{4} * 1024 * 1024) return file;
  QTextStream in(&f);
  in.setEncoding(QStringConverter::Utf8);
  QString group;
  QString line;
  while (in.readLineInto(&line)) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      // "[Desktop Entry]" has 15 characters, so mid(1, 13) leaves "Desktop Entry".
      group = line.mid(1, line.size() - 2);
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // -1 is a line without "=", 0 one without a key. Only the first "=" divides: "Exec=env A=1
    // edit" keeps "env A=1 edit" as its value.
    if (equals <= 0) continue;
    file.entries.push_back({group, line.left(equals).trimmed(), line.mid(equals + 1).trimmed()});
  }
  return file;
}

// A program named by itself (looked up on the path) or by its path.
bool programFound(const QString& program) {
  if (program.isEmpty()) return false;
  if (program.contains(QLatin1Char('/'))) {
    const QFileInfo info(program);
    return info.isFile() && info.isExecutable();
  }
  return !QStandardPaths::findExecutable(program).isEmpty();
}

// The program of an Exec line: its first word, which may be quoted.
QString programOfExec(const QString& exec) {
  const QString text = exec.trimmed();
  if (text.startsWith(QLatin1Char('"'))) {
    const qsizetype end = text.indexOf(QLatin1Char('"'), 1);
    // A first word of "/opt/My Editor/edit" in quotes keeps its space. A quote that is never
    // closed gives an empty string, which programFound refuses.
    return end < 0 ? QString() : text.mid(1, end - 1);
  }
  return text.section(QLatin1Char(' '), 0, 0);
}

// Where a desktop file id may stand under a folder: "a-b-c.desktop" may also be
// "a/b-c.desktop", "a/b/c.desktop" or "a-b/c.desktop". A few dozen ways are plenty.
QStringList relativePathsOf(const QString& id) {
  QStringList paths{id};
  // The list grows while it is walked, hence the index and the copy of each path. From
  // "a-b-c.desktop" the first round adds "a/b-c.desktop" and "a-b/c.desktop", the second
  // "a/b/c.desktop", and later rounds find only repeats. The bound is tested between rounds, so
  // the last one may go somewhat past 64.
  for (qsizetype i = 0; i < paths.size() && paths.size() < 64; ++i) {
    const QString path = paths[i];
    for (qsizetype at = path.indexOf(QLatin1Char('-')); at >= 0; at = path.indexOf(QLatin1Char('-'), at + 1)) {
      QString other = path;
      other[at] = QLatin1Char('/');
      if (!paths.contains(other)) paths << other;
    }
  }
  return paths;
}

// The desktop file of an id: the first folder that has it wins, as the desktop reads them.
QString desktopFilePath(const QString& id, const QStringList& folders) {
  // An id with ".." could lead to a file above the folder.
  if (!id.endsWith(QStringLiteral(".desktop")) || id.contains(QStringLiteral(".."))) return {};
  const QStringList relative = relativePathsOf(id);
  // All spellings are tried in one folder before the next folder, so the order of the folders
  // outranks that of the spellings.
  for (const QString& folder : folders)
    for (const QString& r : relative) {
      QString path = QDir(folder).filePath(r);
      if (QFileInfo(path).isFile()) return path;
    }
  return {};
}

}  // namespace

QStringList applicationFolders() { return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation); }

QStringList associationLists() {
  // With XDG_CURRENT_DESKTOP as "ubuntu:GNOME" the names are ubuntu-mimeapps.list,
  // gnome-mimeapps.list and then mimeapps.list.
  QStringList names;
  for (const QString& desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
    names << desktop.toLower() + QStringLiteral("-mimeapps.list");
  names << QStringLiteral("mimeapps.list");
  QStringList lists;
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
    for (const QString& name : names) lists << QDir(folder).filePath(name);
  for (const QString& folder : applicationFolders()) {
    for (const QString& name : names) lists << QDir(folder).filePath(name);
    lists << QDir(folder).filePath(QStringLiteral("defaults.list"));
    lists << QDir(folder).filePath(QStringLiteral("mimeinfo.cache"));
  }
  return lists;
}

// The timeout applies to the start and again to the finish, and a killed process gets 500 ms more:
// with 1500 the call can take about 3.5 seconds.
QString defaultTextApplicationByXdgMime(int timeoutMs) {
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdgMime.isEmpty()) return {};
  QProcess process;
  process.setProgram(xdgMime);
  process.setArguments({QStringLiteral("query"), QStringLiteral("default"), kTextPlain});
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start();
  if (!process.waitForStarted(timeoutMs)) return {};
  if (!process.waitForFinished(timeoutMs)) {
    process.kill();
    // Destroying a QProcess that still runs warns and waits, so the killed process is given time
    // to end first.
    process.waitForFinished(500);
    return {};
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return {};
  return QString::fromLocal8Bit(process.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
}

// The order is that of the lists and of the lines in them, not of the groups; an id named again
// keeps its first place. "a.desktop;b.desktop;" gives two ids, as the empty part after the last
// ";" is skipped.
QStringList textApplicationsListed(const QStringList& lists) {
  const QStringList groups{QStringLiteral("Default Applications"), QStringLiteral("Added Associations"),
                           QStringLiteral("MIME Cache")};
  QStringList ids;
  for (const QString& list : lists)
    for (const KeyFile::Entry& e : readKeyFile(list).entries)
      if (e.key == kTextPlain && groups.contains(e.group))
        for (const QString& id : e.value.split(QLatin1Char(';'), Qt::SkipEmptyParts))
          if (!ids.contains(id.trimmed())) ids << id.trimmed();
  return ids;
}

// Only the first file found for the id is judged, so one marked Hidden in an earlier folder also
// masks a usable one in a later folder.
bool desktopApplicationUsable(const QString& id, const QStringList& folders) {
  const QString path = desktopFilePath(id, folders);
  if (path.isEmpty()) return false;
  const KeyFile file = readKeyFile(path);
  const QString group = QStringLiteral("Desktop Entry");
  if (file.value(group, QStringLiteral("Type")) != QStringLiteral("Application")) return false;
  if (file.value(group, QStringLiteral("Hidden")) == QStringLiteral("true")) return false;
  // TryExec may be absent, but Exec may not: an empty program name counts as not found.
  const QString tryExec = file.value(group, QStringLiteral("TryExec"));
  if (!tryExec.isEmpty() && !programFound(tryExec)) return false;
  if (!programFound(programOfExec(file.value(group, QStringLiteral("Exec"))))) return false;
  // Started from a desktop, such a program needs a terminal window to show in.
  if (file.value(group, QStringLiteral("Terminal")) == QStringLiteral("true")) {
    // TERMINAL may carry arguments, so only its first word is looked up: "xterm -e" asks for
    // xterm.
    const QString terminal = qEnvironmentVariable("TERMINAL");
    return programFound(terminal.isEmpty() ? QStringLiteral("x-terminal-emulator") : programOfExec(terminal));
  }
  return true;
}

QStringList desktopListsState() {
  // These two entries are there even when the variables are unset, so the state is never empty and
  // an empty askedIn can only mean that nothing was asked yet.
  QStringList state{qEnvironmentVariable("PATH"), qEnvironmentVariable("TERMINAL")};
  for (const QStringList& paths : {associationLists(), applicationFolders()})
    for (const QString& path : paths) {
      const QFileInfo info(path);
      // Each path adds two entries, the second empty while the path does not exist, so a list that
      // appears later changes the state.
      state << path;
      if (info.exists())
        state << QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char(' ') +
                     QString::number(info.size());
      else
        state << QString();
    }
  return state;
}

bool desktopHasTextFileApplicationRemembered() {
  static QStringList askedIn;
  static bool answer = false;
  // Taken before asking: if a list changes meanwhile, the older state is remembered and the next
  // call asks again.
  QStringList now = desktopListsState();
  if (askedIn.isEmpty() || now != askedIn) {
    answer = desktopHasTextFileApplication();
    askedIn = std::move(now);
  }
  return answer;
}

bool desktopHasTextFileApplication() {
  const QStringList folders = applicationFolders();
  const QString named = defaultTextApplicationByXdgMime(1500);
  if (!named.isEmpty() && desktopApplicationUsable(named, folders)) return true;
  // Reached also when xdg-mime names an application whose program is gone; the search ends at the
  // first usable id.
  const QStringList listed = textApplicationsListed(associationLists());
  return std::any_of(listed.begin(), listed.end(),
                     [&folders](const QString& id) { return desktopApplicationUsable(id, folders); });
}

}  // namespace tabulark
