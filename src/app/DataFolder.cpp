#include "app/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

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

QString cannotMake(const QString& folder) {
  return QStringLiteral("資料のフォルダ「%1」を作ることができません。\r"
                        "資料を読み込むには、1.txt と 2.txt を置いたフォルダを --folder で指定してください。")
      .arg(QDir::toNativeSeparators(folder));
}

QString cannotWrite(const QString& folder) {
  return QStringLiteral("資料のフォルダ「%1」に書き込むことができません。\r"
                        "資料の作成・修正には、書き込みのできるフォルダを --folder で指定してください。")
      .arg(QDir::toNativeSeparators(folder));
}

}  // namespace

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
  if (choice.source == DataFolderSource::Documents) {
    if (!QDir().mkpath(choice.folder) || !QFileInfo(choice.folder).isDir())
      return {choice.folder, cannotMake(choice.folder)};
  }
  if (!canWriteInto(choice.folder)) return {choice.folder, cannotWrite(choice.folder)};
  if (choice.source == DataFolderSource::Documents && !places.samplesFolder.isEmpty()) {
    const QDir samples(places.samplesFolder);
    const QDir folder(choice.folder);
    for (const QString& name : kSampleNames) copySampleIfFree(samples.filePath(name), folder.filePath(name));
  }
  return {choice.folder, {}};
}

}  // namespace tabulark
