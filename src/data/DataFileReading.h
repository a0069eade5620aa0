// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace tabulark {

// A line longer than this many bytes is kept up to that length; the rest of it is skipped.
constexpr qsizetype kMaxLineBytes = qsizetype{64} * 1024;

// Checks bytes, fed in any pieces, for being well-formed UTF-8.
class Utf8Validator {
 public:
  void feed(unsigned char byte);
  // True when everything fed so far is UTF-8 that ends at a character boundary.
  bool valid() const { return !broken_ && pending_ == 0; }

 private:
  bool broken_ = false;
  int pending_ = 0;  // continuation bytes still due
  unsigned char low_ = 0x80, high_ = 0xBF;
};

// Takes the lines of a data file from its bytes as they are read. A line ends at CR LF, a
// lone CR or a lone LF (CR LF counts once); empty lines are dropped. Once `maxLines`
// non-empty lines are taken the rest of the file is not needed. The lines are read as
// UTF-8 when the bytes read are valid UTF-8 (a leading byte-order mark is dropped), else
// as CP932.
class DataLineCollector {
 public:
  explicit DataLineCollector(int maxLines) : maxLines_(maxLines) {}
  // Gives false once enough lines are taken.
  bool feed(const char* bytes, qsizetype size);
  // The non-empty lines, at most `maxLines`, decoded.
  QStringList finish();

 private:
  void endLine();
  bool full() const { return taken_ >= maxLines_; }

  int maxLines_;
  Utf8Validator utf8_;
  std::vector<QByteArray> lines_;
  QByteArray current_;
  bool afterCr_ = false;
  bool firstLine_ = true;
  bool startsWithBom_ = false;
  bool bomAlone_ = false;  // the first line is the byte-order mark alone
  int taken_ = 0;
};

// The non-empty lines of a whole file's bytes, at most `maxLines`.
QStringList dataFileLines(const QByteArray& bytes, int maxLines);

// No data file comes near this size. Reading stops here at the latest, so that a huge file,
// or one that another program keeps growing, cannot hold up the window.
constexpr qint64 kMaxDataFileBytes = qint64{64} * 1024 * 1024;

struct DataFileLines {
  enum Outcome {
    Read,
    CannotRead,  // missing, not a regular file, no permission, a read error
    TooLarge,    // `maxLines` non-empty lines do not come within kMaxDataFileBytes
  };
  Outcome outcome = Read;
  QStringList lines;  // when read
};

// Reads the first `maxLines` non-empty lines of a file, and no more than kMaxDataFileBytes
// bytes: a file that goes on past them without giving those lines is too large.
DataFileLines readDataFileLines(const QString& path, int maxLines);

// Whether the files in a folder can be reached, as the system answers for the user running
// the program. That takes the folder's search right; its read right (listing) is not needed.
bool folderCanBeRead(const QString& folder);

// Text in the Japanese code page 932, by the program's own table (Cp932Table.h), read as the
// desktop's Qt with ICU reads it: a byte that is no character becomes U+001A, two bytes that
// could be a character and are none U+FFFD, and a lead byte at the very end nothing.
QString decodeCp932(const QByteArray& bytes);
// Whether every byte is part of a character of that code page.
bool isCp932(const QByteArray& bytes);

}  // namespace tabulark
