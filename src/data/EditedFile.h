// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

namespace tabulark {

enum class TextEncoding { Utf8, Cp932 };
enum class LineEnd { Lf, CrLf, Cr };

// The editor opens no file larger than this. A class's data file is a few kilobytes: a header
// line and at most 199 values of a few digits. 64 KiB holds 200 lines of 256 bytes each (a
// header with a long name, values with many digits, a line end of two bytes) with room to
// spare, and the editor's window builds such a text well within a tenth of a second. Loading
// has its own bounds (DataFileReading.h) and is not changed by this one.
constexpr qint64 kMaxEditedFileBytes = qint64{64} * 1024;

// Which file a path stands for: whether the path is a link, and the device and inode of the
// file it leads to. A file that another program put in its place has another.
struct FileIdentity {
  bool link = false;
  quint64 device = 0;
  quint64 inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// What the file on disk was when it was read or last saved, to notice a change by someone else.
struct FileStamp {
  bool exists = false;
  qint64 size = 0;
  QDateTime modified;
  QByteArray digest;
  FileIdentity identity;
  bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QString& path);

// One line of a file as it stands on disk, so that a line the pupil leaves alone goes back
// byte for byte.
struct FileLine {
  QString text;
  QByteArray bytes;  // the line's own bytes, without its line end
  QByteArray end;    // its line end ("\r\n", "\n" or "\r"); empty for a last line without one
};

struct EditedFile {
  enum Outcome {
    Opened,
    New,              // nothing at the path: an empty text, UTF-8 without BOM, LF
    CannotRead,       // no permission, a read error, or bytes that are not text (NUL, not CP932)
    TooLarge,         // larger than kMaxEditedFileBytes
    NotRegularFile,   // a folder, a pipe, a device, a link to nothing
    ChangesInWindow,  // a character a text window would turn into a line end
  };
  Outcome outcome = Opened;
  QString text;  // the lines joined by "\n" whatever the file's line ends; a final line end kept as a final "\n"
  TextEncoding encoding = TextEncoding::Utf8;
  bool byteOrderMark = false;
  LineEnd lineEnd = LineEnd::Lf;  // the file's first line end (a file without one: LF), given to new lines
  std::vector<FileLine> lines;    // as read or last saved: `text` split at "\n"
  FileStamp stamp;
  int saves = 0;  // how often the text was saved since it was read
};

EditedFile readFileForEditing(const QString& path);
// The same for bytes that came from elsewhere (a file chosen on the device): the outcome is
// Opened, TooLarge, CannotRead or ChangesInWindow; no stamp.
EditedFile editedFileFromBytes(const QByteArray& bytes);

// Why a save did not happen, decided from what the system answered.
enum class SaveFailure {
  None,
  DiskFull,        // no room left on the disk (or the user's share of it)
  FileReadOnly,    // the file may not be written
  FolderReadOnly,  // the folder (or the whole disk) may not be written
  NotAFile,        // a folder, a pipe, a device or a link to nothing stands at the name now
  Replaced,        // a link put in the file's place, or the link changed, since it was opened
  OutsideFolder,   // the name is a link to a file outside the data folder
  Other,           // any other failure of the system
};

struct SaveOutcome {
  enum Result { Saved, ChangedOnDisk, NotEncodable, CannotWrite };
  Result result = Saved;
  int line = 0;       // NotEncodable: the 1-based line of the first character the encoding cannot hold
  QString character;  // that character (a whole surrogate pair)
  SaveFailure failure = SaveFailure::None;  // CannotWrite: why
};

// Writes `text` (with "\n" line ends) over the file that `read` describes: the lines the
// pupil did not change keep their own bytes and line ends; a changed or new line is written
// in the file's encoding, with the line end it had or, when new, the file's first kind.
// Unless `overwriteChanges`, refuses with ChangedOnDisk when the file's stamp differs from
// `read.stamp` (also when it was deleted or appeared). Writes through a link only to the
// very file that was opened, and only to one in the data folder (the
// folder of `path`, or one inside it). Never leaves a half-written file. On success `read` holds the
// new lines and stamp.
SaveOutcome saveEditedFile(const QString& path, const QString& text, EditedFile& read, bool overwriteChanges);

// Writes every byte to an open file and flushes it to the disk; the failure, if any.
SaveFailure writeAndSync(int fd, const QByteArray& bytes);

// Whether a text window shows the text as it is: it takes U+2029 and the frame marks U+FDD0
// and U+FDD1 for line ends of its own.
bool textWindowKeeps(const QString& text);

// Text in the Japanese code page 932, by the program's own table (Cp932Table.h), written as
// the desktop's Qt with ICU writes it; a character the code page cannot hold becomes "?",
// which decoding back shows.
QByteArray encodeCp932(const QString& text);

// A pasted text as one value per line: tab-separated cells (a spreadsheet's row or column)
// become lines; CR LF / CR become "\n"; empty cells dropped.
QString pastedAsValueLines(const QString& pasted);

// What a paste puts in place of the selection, given the text of its line before the
// selection and after it. A single value goes in where it is put, as if typed; several
// lines always start and end on lines of their own, never glued to a value beside them.
QString pastedIntoLine(const QString& pasted, const QString& lineBefore, const QString& lineAfter);

}  // namespace tabulark
