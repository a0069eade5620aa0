// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DataFolder.h"

#include "data/DataFileReading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <vector>

namespace tabulark {

namespace {

const QString kSampleNames[] = {QStringLiteral("1.txt"), QStringLiteral("2.txt")};

QString cleanFolder(const QString& path) { return QDir::cleanPath(QDir(path).absolutePath()); }

bool holdsADataFile(const QString& folder) {
  const QDir dir(folder);
  for (const QString& name : kSampleNames)
    if (QFileInfo(dir.filePath(name)).isFile()) return true;
  return false;
}

// Tries for real rather than trusting the permission bits, which say nothing about a
// read-only file system and do not hold back the administrator.
bool canWriteInto(const QString& folder) {
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tabulark-XXXXXX")));
  return probe.open();
}

// Also a name taken by a dangling link or a folder counts as there: nothing is written over it.
bool nameTaken(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

// Copies a sample file under a name that is free, never over a file: the new file is made
// with exclusive create.
void copySampleIfFree(const QString& from, const QString& to) {
  if (nameTaken(to)) return;
  QFile source(from);
  if (!source.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = source.readAll();
  QFile target(to);
  if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return;
  if (target.write(bytes) != bytes.size()) {
    // A half-written sample would look like a user's broken file; this one is ours to remove.
    target.close();
    target.remove();
  }
}

// A message box wraps a long line anywhere, which can leave a word alone on the last line:
// the lines are broken here, at whole phrases, before it would. At most this many columns
// to a line, a full-width character taking two.
constexpr int kMessageColumns = 44;

int columns(const QString& text) {
  int n = 0;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    n += (u >= 0x2E80 && u < 0xD800) || (u >= 0xF900 && u < 0xFF61) || (u >= 0xFFE0 && u <= 0xFFE6) ? 2 : 1;
  }
  return n;
}

// The phrases of a text, marked off by spaces. "%1" stands for the folder, which may break
// after each separator.
QStringList phrases(const QString& text, const QString& folder) {
  QStringList result;
  for (const QString& word : text.split(QLatin1Char(' '))) {
    const qsizetype at = word.indexOf(QStringLiteral("%1"));
    if (at < 0) {
      result.append(word);
      continue;
    }
    const QString name = QDir::toNativeSeparators(folder);
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
      if (name[i] != QDir::separator()) continue;
      parts.append(name.mid(start, i + 1 - start));
      start = i + 1;
    }
    parts.append(name.mid(start));
    parts.first().prepend(word.left(at));
    parts.last().append(word.mid(at + 2));
    result += parts;
  }
  return result;
}

// The longest start of `text` that takes at most `room` columns, and at least one character
// (a pair of surrogates being one).
qsizetype fittingStart(const QString& text, int room) {
  qsizetype end = 0;
  while (end < text.size()) {
    const qsizetype next = end + (text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1);
    if (end > 0 && columns(text.left(next)) > room) break;
    end = next;
  }
  return end;
}

// As many phrases to a line as fit; the last line takes one more from the line before
// rather than hold a single phrase. A phrase wider than a line (a long folder name) fills
// the line it starts on and goes on over the next ones, so that the box never cuts it.
QStringList wrapped(const QStringList& phrases) {
  std::vector<QStringList> lines;
  int used = 0;
  for (const QString& phrase : phrases) {
    const int width = columns(phrase);
    if (width > kMessageColumns) {
      QString rest = phrase;
      while (!rest.isEmpty()) {
        if (lines.empty() || used >= kMessageColumns) {
          lines.emplace_back();
          used = 0;
        }
        const QString piece = rest.left(fittingStart(rest, kMessageColumns - used));
        lines.back().append(piece);
        used += columns(piece);
        rest.remove(0, piece.size());
      }
      continue;
    }
    if (lines.empty() || used + width > kMessageColumns) {
      lines.emplace_back();
      used = 0;
    }
    lines.back().append(phrase);
    used += width;
  }
  if (lines.size() >= 2) {
    QStringList& before = lines[lines.size() - 2];
    QStringList& last = lines.back();
    if (last.size() == 1 && before.size() >= 2 && columns(before.last() + last.first()) <= kMessageColumns)
      last.prepend(before.takeLast());
  }
  QStringList result;
  for (const QStringList& line : lines) result.append(line.join(QString()));
  return result;
}

}  // namespace

QString dataFolderMessage(DataFolderProblem problem, const QString& folder) {
  // What is wrong, the folder on a line of its own, what that means, whom to ask.
  const QString folderLine = QStringLiteral("「%1」");
  QStringList paragraphs;
  switch (problem) {
    case DataFolderProblem::CannotMake:
      paragraphs = {QStringLiteral("資料のフォルダを 作ることが できません。"), folderLine,
                    QStringLiteral("資料の 読み込みも、 作成・修正も できません。")};
      break;
    case DataFolderProblem::CannotRead:
      paragraphs = {QStringLiteral("資料のフォルダを 読み込めません。"), folderLine,
                    QStringLiteral("資料の 読み込みも、 作成・修正も できません。")};
      break;
    case DataFolderProblem::CannotWrite:
      paragraphs = {QStringLiteral("資料のフォルダに 書き込むことが できません。"), folderLine,
                    QStringLiteral("資料の 読み込みは できますが、 作成・修正は できません。")};
      break;
  }
  paragraphs.append(QStringLiteral("先生か、 コンピュータを 管理している 人に 相談しましょう。"));
  QStringList lines;
  for (const QString& paragraph : paragraphs) lines += wrapped(phrases(paragraph, folder));
  return lines.join(QLatin1Char('\r'));
}

DataFolderChoice chooseDataFolder(const DataFolderPlaces& places) {
  if (!places.option.isEmpty()) return {cleanFolder(places.option), DataFolderSource::Option};
  if (!places.programFolder.isEmpty() && holdsADataFile(places.programFolder))
    return {cleanFolder(places.programFolder), DataFolderSource::ProgramFolder};
  return {cleanFolder(QDir(places.documentsFolder).filePath(kDocumentsSubfolder)), DataFolderSource::Documents};
}

DataFolder prepareDataFolder(const DataFolderPlaces& places) {
  const DataFolderChoice choice = chooseDataFolder(places);
  // The program's own folder is used as it always was: read-only is fine for loading.
  if (choice.source == DataFolderSource::ProgramFolder) return {choice.folder, {}};
  // The samples come once, into the folder made for them: a file the pupil deleted later
  // stays deleted.
  bool made = false;
  if (choice.source == DataFolderSource::Documents) {
    made = !nameTaken(choice.folder);
    if (!QDir().mkpath(choice.folder) || !QFileInfo(choice.folder).isDir())
      return {choice.folder, dataFolderMessage(DataFolderProblem::CannotMake, choice.folder)};
  }
  // A folder that cannot be read is not said to be unwritable as well.
  if (!folderCanBeRead(choice.folder))
    return {choice.folder, dataFolderMessage(DataFolderProblem::CannotRead, choice.folder)};
  if (!canWriteInto(choice.folder))
    return {choice.folder, dataFolderMessage(DataFolderProblem::CannotWrite, choice.folder)};
  if (made && !places.samplesFolder.isEmpty()) {
    const QDir samples(places.samplesFolder);
    const QDir folder(choice.folder);
    for (const QString& name : kSampleNames) copySampleIfFree(samples.filePath(name), folder.filePath(name));
  }
  return {choice.folder, {}};
}

}  // namespace tabulark
