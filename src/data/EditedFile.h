#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace tabulark {

enum class TextEncoding { Utf8, Cp932 };
enum class LineEnd { Lf, CrLf, Cr };

// The editor opens no file larger than this; a class's data file is a few kilobytes.
constexpr qint64 kMaxEditedFileBytes = qint64{1024} * 1024;

// What the file on disk was when it was read or last saved, to notice a change by someone else.
struct FileStamp {
  bool exists = false;
  qint64 size = 0;
  QDateTime modified;
  QByteArray digest;
  bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QString& path);

struct EditedFile {
  enum Outcome {
    Opened,
    New,             // nothing at the path: an empty text, UTF-8 without BOM, LF
    CannotRead,      // no permission, a read error, or bytes that are not text (NUL, not CP932)
    TooLarge,        // larger than kMaxEditedFileBytes
    NotRegularFile,  // a folder, a pipe, a device, a link to nothing
  };
  Outcome outcome = Opened;
  QString text;  // the lines joined by "\n" whatever the file's line ends; a final line end kept as a final "\n"
  TextEncoding encoding = TextEncoding::Utf8;
  bool byteOrderMark = false;
  LineEnd lineEnd = LineEnd::Lf;  // the file's first line end (a file without one: LF)
  FileStamp stamp;
};

EditedFile readFileForEditing(const QString& path);

struct SaveOutcome {
  enum Result { Saved, ChangedOnDisk, NotEncodable, CannotWrite };
  Result result = Saved;
  int line = 0;       // NotEncodable: the 1-based line of the first character CP932 cannot hold
  QString character;  // that character (a whole surrogate pair)
  QString error;      // CannotWrite: the system's reason, for the message
  FileStamp stamp;    // Saved: the new stamp
};

// Writes `text` (with "\n" line ends) in the file's own encoding, BOM and line ends, through
// a temporary file renamed over the old one. Unless `overwriteChanges`, refuses with
// ChangedOnDisk when the file's stamp differs from `read.stamp` (also when it was deleted or
// appeared). Never leaves a half-written file. A link is saved through to the file it leads to.
SaveOutcome saveEditedFile(const QString& path, const QString& text, const EditedFile& read, bool overwriteChanges);

// Text in the Japanese code page 932, by the route decodeCp932 takes; a character the code
// page cannot hold comes out as some other byte, which decoding back shows.
QByteArray encodeCp932(const QString& text);
// The same through iconv, for a Qt without that codec.
QByteArray encodeCp932WithIconv(const QString& text);

// A pasted text as one value per line: tab-separated cells (a spreadsheet's row or column)
// become lines; CR LF / CR become "\n"; empty cells dropped.
QString pastedAsValueLines(const QString& pasted);

}  // namespace tabulark
