#include "data/EditedFile.h"

#include "data/DataFileReading.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace tabulark {

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

QByteArray digestOf(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

QString lineEndText(LineEnd end) {
  switch (end) {
    case LineEnd::Lf: return QStringLiteral("\n");
    case LineEnd::CrLf: return QStringLiteral("\r\n");
    case LineEnd::Cr: return QStringLiteral("\r");
  }
  return QStringLiteral("\n");
}

// The first line end of a text, LF for a text without one.
LineEnd firstLineEnd(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('\n')) return LineEnd::Lf;
    if (text[i] == QLatin1Char('\r'))
      return i + 1 < text.size() && text[i + 1] == QLatin1Char('\n') ? LineEnd::CrLf : LineEnd::Cr;
  }
  return LineEnd::Lf;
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

// Whether a text goes into the encoding and comes back the same.
bool encodable(const QString& text, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return text.isValidUtf16();
  return decodeCp932(encodeCp932(text)) == text;
}

// The 1-based line and the character (a whole surrogate pair) of the first character of a
// text that the encoding cannot hold; line 0 when it holds them all.
std::pair<int, QString> firstUnencodable(const QString& text, TextEncoding encoding) {
  if (encodable(text, encoding)) return {0, {}};
  int line = 1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('\n')) {
      ++line;
      continue;
    }
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    const QString character = text.mid(i, length);
    if (!encodable(character, encoding)) return {line, character};
    i += length - 1;
  }
  return {line, {}};
}

}  // namespace

QByteArray encodeCp932(const QString& text) {
  const char* const name = cp932CodecName();
  if (name == nullptr) return encodeCp932WithIconv(text);
  QStringEncoder encoder(name, QStringConverter::Flag::Stateless);
  return encoder.encode(text);
}

QByteArray encodeCp932WithIconv(const QString& text) {
  // A character that is not in CP932 (or half a surrogate pair) becomes a "?".
  const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  return convertWithIconv("CP932", "UTF-16LE", utf16, QByteArray("?"), 2).value_or(text.toLatin1());
}

FileStamp stampOf(const QString& path) {
  const QFileInfo info(path);
  FileStamp stamp;
  // A link that leads nowhere is something at the path all the same.
  stamp.exists = info.exists() || info.isSymLink();
  if (!stamp.exists) return stamp;
  stamp.size = info.size();
  stamp.modified = info.lastModified();
  if (info.isFile() && info.size() <= kMaxEditedFileBytes) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) stamp.digest = digestOf(file.read(kMaxEditedFileBytes + 1));
  }
  return stamp;
}

EditedFile readFileForEditing(const QString& path) {
  EditedFile edited;
  const QFileInfo info(path);
  if (!info.exists()) {
    edited.outcome = info.isSymLink() ? EditedFile::NotRegularFile : EditedFile::New;
    edited.stamp = stampOf(path);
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
  if (bytes.size() > kMaxEditedFileBytes) {
    edited.outcome = EditedFile::TooLarge;
    return edited;
  }

  // A file that is not text, or whose bytes would not come back the same on saving, is not
  // opened: saving it could only change or lose what is in it. NUL bytes mark a file that
  // is not text; invalid bytes or a character of CP932 written in one of its duplicate codes
  // do not survive decoding and encoding again.
  QString text;
  if (bytes.contains('\0')) {
    edited.outcome = EditedFile::CannotRead;
    return edited;
  }
  if (isUtf8(bytes)) {
    edited.encoding = TextEncoding::Utf8;
    edited.byteOrderMark = bytes.startsWith(kBom);
    // The mark at the start of the file is dropped here; one further on is text.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    text = decoder.decode(QByteArrayView(bytes).sliced(edited.byteOrderMark ? kBom.size() : 0));
  } else {
    edited.encoding = TextEncoding::Cp932;
    text = decodeCp932(bytes);
    if (encodeCp932(text) != bytes) {
      edited.outcome = EditedFile::CannotRead;
      return edited;
    }
  }
  // A text window keeps its lines apart by this character: one in the file would come back
  // as a line end.
  if (text.contains(QChar::ParagraphSeparator)) {
    edited.outcome = EditedFile::CannotRead;
    return edited;
  }
  // A file whose line ends are mixed is saved with its first kind of line end throughout.
  edited.lineEnd = firstLineEnd(text);
  edited.text = withLfEnds(text);
  edited.stamp = {true, info.size(), info.lastModified(), digestOf(bytes)};
  return edited;
}

SaveOutcome saveEditedFile(const QString& path, const QString& text, const EditedFile& read, bool overwriteChanges) {
  SaveOutcome outcome;
  const auto [line, character] = firstUnencodable(text, read.encoding);
  if (line > 0) {
    outcome.result = SaveOutcome::NotEncodable;
    outcome.line = line;
    outcome.character = character;
    return outcome;
  }
  if (!overwriteChanges && stampOf(path) != read.stamp) {
    outcome.result = SaveOutcome::ChangedOnDisk;
    return outcome;
  }
  const QString withEnds =
      read.lineEnd == LineEnd::Lf ? text : QString(text).replace(QLatin1Char('\n'), lineEndText(read.lineEnd));
  QByteArray bytes = read.encoding == TextEncoding::Utf8 ? withEnds.toUtf8() : encodeCp932(withEnds);
  if (read.byteOrderMark) bytes.prepend(kBom);

  const QFileInfo info(path);
  if (info.isSymLink() && !info.exists()) {
    outcome.result = SaveOutcome::CannotWrite;
    outcome.error = QStringLiteral("The link leads to no file");
    return outcome;
  }
  if (info.exists() && !info.isFile()) {
    outcome.result = SaveOutcome::CannotWrite;
    outcome.error = QStringLiteral("Not a regular file");
    return outcome;
  }
  // QSaveFile writes a temporary file in the same folder and renames it over the file; it
  // follows a link to the file it leads to, keeps the file's permissions, and refuses a file
  // that may not be written.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    outcome.result = SaveOutcome::CannotWrite;
    outcome.error = file.errorString();
    return outcome;
  }
  outcome.stamp = stampOf(path);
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

}  // namespace tabulark
