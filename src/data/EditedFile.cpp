// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/EditedFile.h"

#include "data/Cp932Table.h"
#include "data/DataFileReading.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <optional>

namespace tabulark {

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

QByteArray digestOf(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

QByteArray lineEndBytes(LineEnd end) {
  switch (end) {
    case LineEnd::Lf: return QByteArrayLiteral("\n");
    case LineEnd::CrLf: return QByteArrayLiteral("\r\n");
    case LineEnd::Cr: return QByteArrayLiteral("\r");
  }
  return QByteArrayLiteral("\n");
}

QString withLfEnds(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

bool isUtf8(const QByteArray& bytes) {
  Utf8Validator utf8;
  for (const char b : bytes) utf8.feed(static_cast<unsigned char>(b));
  return utf8.valid();
}

// Whether `target` lies in the folder that holds `path`, or in a folder inside it.
bool insideFolderOf(const QString& path, const QString& target) {
  const QString folder = QFileInfo(path).absoluteDir().canonicalPath();
  return !folder.isEmpty() && !target.isEmpty() && target.startsWith(folder + QLatin1Char('/'));
}

FileIdentity identityOf(const QString& path) {
  FileIdentity identity;
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  if (::lstat(name.constData(), &st) != 0) return identity;
  identity.link = S_ISLNK(st.st_mode);
  if (identity.link && ::stat(name.constData(), &st) != 0) return identity;
  identity.device = st.st_dev;
  identity.inode = st.st_ino;
  return identity;
}

// The lines of a file's bytes, each with its own line end (CR LF, CR or LF); the last line
// has none. In UTF-8 and in CP932 the bytes of CR and LF stand for nothing but themselves.
std::vector<FileLine> splitIntoLines(QByteArrayView bytes) {
  std::vector<FileLine> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < bytes.size();) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    const qsizetype endLength = c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1;
    lines.push_back({{}, bytes.sliced(start, i - start).toByteArray(), bytes.sliced(i, endLength).toByteArray()});
    i += endLength;
    start = i;
  }
  lines.push_back({{}, bytes.sliced(start).toByteArray(), {}});
  return lines;
}

QString decodeLine(const QByteArray& bytes, TextEncoding encoding) {
  if (encoding == TextEncoding::Cp932) return decodeCp932(bytes);
  // A byte-order mark at the start of a line is text; the file's own was taken off before.
  QStringDecoder decoder(QStringConverter::Utf8,
                         QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
  return decoder.decode(bytes);
}

QByteArray encodeLine(const QString& text, TextEncoding encoding) {
  return encoding == TextEncoding::Utf8 ? text.toUtf8() : encodeCp932(text);
}

QString joinedText(const std::vector<FileLine>& lines) {
  QString text;
  for (const FileLine& line : lines) {
    if (&line != &lines.front()) text += QLatin1Char('\n');
    text += line.text;
  }
  return text;
}

// Whether a text goes into the encoding and comes back the same.
bool encodable(const QString& text, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return text.isValidUtf16();
  return decodeCp932(encodeCp932(text)) == text;
}

// The first character (a whole surrogate pair) of a line that the encoding cannot hold.
QString firstUnencodable(const QString& line, TextEncoding encoding) {
  for (qsizetype i = 0; i < line.size(); ++i) {
    const qsizetype length = line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate() ? 2 : 1;
    QString character = line.mid(i, length);
    if (!encodable(character, encoding)) return character;
    i += length - 1;
  }
  return line;
}

// Beyond this many line pairs to compare, the lines between the unchanged start and end of
// the text are taken as changed in place; no pupil's edit between two saves comes near it.
constexpr qsizetype kMaxComparedPairs = qsizetype{4} * 1024 * 1024;

// For each line of the new text, the old line it is (its text unchanged, `kept`) or whose
// place it takes (changed), or -1 for a line added.
struct LineSource {
  qsizetype old = -1;
  bool kept = false;
};

std::vector<LineSource> sourcesOf(const std::vector<FileLine>& old, const QStringList& now) {
  const qsizetype oldCount = static_cast<qsizetype>(old.size());
  const qsizetype nowCount = now.size();
  const auto oldText = [&](qsizetype i) -> const QString& { return old[static_cast<std::size_t>(i)].text; };
  qsizetype prefix = 0;
  while (prefix < oldCount && prefix < nowCount && oldText(prefix) == now[prefix]) ++prefix;
  qsizetype suffix = 0;
  while (suffix < oldCount - prefix && suffix < nowCount - prefix &&
         oldText(oldCount - 1 - suffix) == now[nowCount - 1 - suffix])
    ++suffix;

  // The longest common run of lines in between, so that lines moved up or down by added or
  // removed ones are still found unchanged.
  std::vector<std::pair<qsizetype, qsizetype>> same;  // (old, new), ascending
  const qsizetype a = oldCount - prefix - suffix;
  const qsizetype b = nowCount - prefix - suffix;
  if (a > 0 && b > 0 && a * b <= kMaxComparedPairs) {
    std::vector<int> common(static_cast<std::size_t>((a + 1) * (b + 1)), 0);
    const auto at = [&](qsizetype i, qsizetype j) -> int& { return common[static_cast<std::size_t>(i * (b + 1) + j)]; };
    for (qsizetype i = a - 1; i >= 0; --i)
      for (qsizetype j = b - 1; j >= 0; --j)
        at(i, j) = oldText(prefix + i) == now[prefix + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    for (qsizetype i = 0, j = 0; i < a && j < b;) {
      if (oldText(prefix + i) == now[prefix + j]) {
        same.emplace_back(prefix + i, prefix + j);
        ++i;
        ++j;
      } else if (at(i + 1, j) >= at(i, j + 1)) {
        ++i;
      } else {
        ++j;
      }
    }
  }

  std::vector<LineSource> sources(static_cast<std::size_t>(nowCount));
  const auto source = [&](qsizetype j) -> LineSource& { return sources[static_cast<std::size_t>(j)]; };
  for (qsizetype j = 0; j < prefix; ++j) source(j) = {j, true};
  for (qsizetype j = 0; j < suffix; ++j) source(nowCount - 1 - j) = {oldCount - 1 - j, true};
  for (const auto& [i, j] : same) source(j) = {i, true};
  // Each run of changed lines takes the places of the old lines between the same neighbours.
  qsizetype oldFrom = prefix, nowFrom = prefix;
  same.emplace_back(oldCount - suffix, nowCount - suffix);
  for (const auto& [oldTo, nowTo] : same) {
    for (qsizetype j = nowFrom; j < nowTo; ++j) {
      const qsizetype i = oldFrom + (j - nowFrom);
      source(j) = {i < oldTo ? i : -1, false};
    }
    oldFrom = oldTo + 1;
    nowFrom = nowTo + 1;
  }
  return sources;
}

// The failure a system error stands for; `denied` says what a refused permission means where
// it happened.
SaveFailure failureOf(int error, SaveFailure denied) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return SaveFailure::DiskFull;
    case EACCES:
    case EPERM: return denied;
    case EROFS: return SaveFailure::FolderReadOnly;
    case EISDIR:
    case ENOTDIR:
    case ELOOP: return SaveFailure::NotAFile;
    default: return SaveFailure::Other;
  }
}

// Writes the bytes into a new file beside `target` and renames it over `target`: the file
// is either as it was or wholly written. A file that may not be written is not replaced
// either, though its folder would allow it. Keeps the permissions of the file replaced.
SaveFailure replaceFile(const QString& target, const QByteArray& bytes) {
  const QByteArray name = QFile::encodeName(target);
  struct stat st {};
  const bool exists = ::stat(name.constData(), &st) == 0;
  if (exists && ::access(name.constData(), W_OK) != 0) return failureOf(errno, SaveFailure::FileReadOnly);
  const QFileInfo info(target);
  int fd = -1;
  QByteArray temporary;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temporary =
        QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                          QStringLiteral(".%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return failureOf(errno, SaveFailure::FolderReadOnly);
  }
  if (fd < 0) return SaveFailure::Other;
  SaveFailure failure = SaveFailure::None;
  if (exists && ::fchmod(fd, st.st_mode & 07777) != 0) failure = failureOf(errno, SaveFailure::FolderReadOnly);
  if (failure == SaveFailure::None) failure = writeAndSync(fd, bytes);
  if (::close(fd) != 0 && failure == SaveFailure::None) failure = failureOf(errno, SaveFailure::Other);
  if (failure == SaveFailure::None && ::rename(temporary.constData(), name.constData()) != 0)
    failure = failureOf(errno, SaveFailure::FolderReadOnly);
  if (failure != SaveFailure::None) ::unlink(temporary.constData());
  return failure;
}

}  // namespace

bool textWindowKeeps(const QString& text) {
  for (const QChar c : text)
    if (c == QChar::ParagraphSeparator || c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1) return false;
  return true;
}

SaveFailure writeAndSync(int fd, const QByteArray& bytes) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? failureOf(errno, SaveFailure::Other) : SaveFailure::Other;
    done += n;
  }
  return ::fsync(fd) == 0 ? SaveFailure::None : failureOf(errno, SaveFailure::Other);
}

QByteArray encodeCp932(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size() * 2);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A character outside the code page (a whole surrogate pair, or half of one) becomes "?".
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    const std::optional<std::uint16_t> code = c.isSurrogate() ? std::nullopt : cp932Code(c.unicode());
    if (!code) {
      bytes.append('?');
    } else {
      if (*code > 0xFF) bytes.append(static_cast<char>(*code >> 8));
      bytes.append(static_cast<char>(*code & 0xFF));
    }
  }
  return bytes;
}

FileStamp stampOf(const QString& path) {
  const QFileInfo info(path);
  FileStamp stamp;
  // A link that leads nowhere is something at the path all the same.
  stamp.exists = info.exists() || info.isSymLink();
  if (!stamp.exists) return stamp;
  stamp.size = info.size();
  stamp.modified = info.lastModified();
  stamp.identity = identityOf(path);
  if (info.isFile() && info.size() <= kMaxEditedFileBytes) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) stamp.digest = digestOf(file.read(kMaxEditedFileBytes + 1));
  }
  return stamp;
}

EditedFile editedFileFromBytes(const QByteArray& bytes) {
  EditedFile edited;
  if (bytes.size() > kMaxEditedFileBytes) {
    edited.outcome = EditedFile::TooLarge;
    return edited;
  }
  // NUL bytes mark a file that is not text.
  if (bytes.contains('\0')) {
    edited.outcome = EditedFile::CannotRead;
    return edited;
  }

  // The encoding is decided for the whole file as loading decides it.
  edited.encoding = isUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Cp932;
  // Bytes that are not CP932 either: the file is not text.
  if (edited.encoding == TextEncoding::Cp932 && !isCp932(bytes)) {
    edited.outcome = EditedFile::CannotRead;
    return edited;
  }
  edited.byteOrderMark = edited.encoding == TextEncoding::Utf8 && bytes.startsWith(kBom);
  edited.lines = splitIntoLines(QByteArrayView(bytes).sliced(edited.byteOrderMark ? kBom.size() : 0));
  for (FileLine& line : edited.lines) line.text = decodeLine(line.bytes, edited.encoding);
  edited.text = joinedText(edited.lines);
  if (!textWindowKeeps(edited.text)) {
    edited.outcome = EditedFile::ChangesInWindow;
    return edited;
  }
  const QByteArray& firstEnd = edited.lines.front().end;
  edited.lineEnd = firstEnd == "\r\n" ? LineEnd::CrLf : firstEnd == "\r" ? LineEnd::Cr : LineEnd::Lf;
  return edited;
}

EditedFile readFileForEditing(const QString& path) {
  EditedFile edited;
  const QFileInfo info(path);
  if (!info.exists()) {
    edited.outcome = info.isSymLink() ? EditedFile::NotRegularFile : EditedFile::New;
    edited.stamp = stampOf(path);
    edited.lines = splitIntoLines({});
    return edited;
  }
  // Only a regular file: a folder cannot be edited and a pipe could wait for ever.
  if (!info.isFile()) {
    edited.outcome = EditedFile::NotRegularFile;
    return edited;
  }
  if (info.size() > kMaxEditedFileBytes) {
    edited.outcome = EditedFile::TooLarge;
    return edited;
  }
  const FileIdentity identity = identityOf(path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    edited.outcome = EditedFile::CannotRead;
    return edited;
  }
  // One byte past the bound tells a file that grew since it was looked at.
  const QByteArray bytes = file.read(kMaxEditedFileBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    edited.outcome = EditedFile::CannotRead;
    return edited;
  }
  edited = editedFileFromBytes(bytes);
  if (edited.outcome != EditedFile::Opened) return edited;
  edited.stamp = {true, info.size(), info.lastModified(), digestOf(bytes), identity};
  return edited;
}

SaveOutcome saveEditedFile(const QString& path, const QString& text, EditedFile& read, bool overwriteChanges) {
  SaveOutcome outcome;
  const QStringList texts = text.split(QLatin1Char('\n'));
  const std::vector<LineSource> sources = sourcesOf(read.lines, texts);
  const QByteArray newLineEnd = lineEndBytes(read.lineEnd);
  std::vector<FileLine> lines;
  lines.reserve(sources.size());
  for (qsizetype j = 0; j < texts.size(); ++j) {
    const LineSource& source = sources[static_cast<std::size_t>(j)];
    const FileLine* old = source.old >= 0 ? &read.lines[static_cast<std::size_t>(source.old)] : nullptr;
    FileLine line{texts[j], {}, {}};
    if (source.kept) {
      line.bytes = old->bytes;
    } else if (!encodable(line.text, read.encoding)) {
      outcome.result = SaveOutcome::NotEncodable;
      outcome.line = static_cast<int>(j) + 1;
      outcome.character = firstUnencodable(line.text, read.encoding);
      return outcome;
    } else {
      line.bytes = encodeLine(line.text, read.encoding);
    }
    if (j + 1 < texts.size()) line.end = old != nullptr && !old->end.isEmpty() ? old->end : newLineEnd;
    lines.push_back(std::move(line));
  }

  // What stands at the name now: only a regular file is written, and through a link only
  // the very file that was opened, never one somewhere else put in its place.
  const QFileInfo info(path);
  const FileIdentity now = identityOf(path);
  const bool somethingThere = info.exists() || info.isSymLink();
  if (somethingThere && !info.isFile()) {
    outcome.result = SaveOutcome::CannotWrite;
    outcome.failure = SaveFailure::NotAFile;
    return outcome;
  }
  const FileIdentity& opened = read.stamp.identity;
  if (somethingThere && (now.link || opened.link) && (!read.stamp.exists || now != opened)) {
    outcome.result = SaveOutcome::CannotWrite;
    outcome.failure = SaveFailure::Replaced;
    return outcome;
  }
  if (now.link && !insideFolderOf(path, info.canonicalFilePath())) {
    outcome.result = SaveOutcome::CannotWrite;
    outcome.failure = SaveFailure::OutsideFolder;
    return outcome;
  }
  if (!overwriteChanges && stampOf(path) != read.stamp) {
    outcome.result = SaveOutcome::ChangedOnDisk;
    return outcome;
  }

  QByteArray bytes = read.byteOrderMark ? kBom : QByteArray();
  for (const FileLine& line : lines) bytes += line.bytes + line.end;
  const QString target = now.link ? info.canonicalFilePath() : path;
  if (const SaveFailure failure = replaceFile(target, bytes); failure != SaveFailure::None) {
    outcome.result = SaveOutcome::CannotWrite;
    outcome.failure = failure;
    return outcome;
  }
  read.outcome = EditedFile::Opened;
  read.lines = std::move(lines);
  read.text = text;
  read.stamp = stampOf(path);
  ++read.saves;
  return outcome;
}

QString pastedAsValueLines(const QString& pasted) {
  QString lines;
  for (const QString& cell : withLfEnds(pasted).split(QRegularExpression(QStringLiteral("[\\n\\t]")))) {
    if (cell.trimmed().isEmpty()) continue;
    lines += cell + QLatin1Char('\n');
  }
  // A line end closes the last value when the pasted text ended with one.
  if (!lines.isEmpty() && !pasted.endsWith(QLatin1Char('\n')) && !pasted.endsWith(QLatin1Char('\r'))) lines.chop(1);
  return lines;
}

QString pastedIntoLine(const QString& pasted, const QString& lineBefore, const QString& lineAfter) {
  QString lines = pastedAsValueLines(pasted);
  if (!lines.contains(QLatin1Char('\n'))) return lines;
  if (!lineBefore.isEmpty()) lines.prepend(QLatin1Char('\n'));
  if (!lineAfter.isEmpty() && !lines.endsWith(QLatin1Char('\n'))) lines += QLatin1Char('\n');
  return lines;
}

}  // namespace tabulark
