// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DataFileReading.h"

#include "data/Cp932Table.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace tabulark {

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

}  // namespace

void Utf8Validator::feed(unsigned char b) {
  if (broken_) return;
  if (pending_ > 0) {
    if (b < low_ || b > high_) {
      broken_ = true;
      return;
    }
    low_ = 0x80;
    high_ = 0xBF;
    --pending_;
    return;
  }
  // Lead bytes; the ranges of the second byte rule out overlong forms, surrogates and
  // code points above U+10FFFF.
  if (b < 0x80) return;
  low_ = 0x80;
  high_ = 0xBF;
  if (b >= 0xC2 && b <= 0xDF) {
    pending_ = 1;
  } else if (b >= 0xE0 && b <= 0xEF) {
    pending_ = 2;
    if (b == 0xE0) low_ = 0xA0;
    if (b == 0xED) high_ = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    pending_ = 3;
    if (b == 0xF0) low_ = 0x90;
    if (b == 0xF4) high_ = 0x8F;
  } else {
    broken_ = true;
  }
}

bool DataLineCollector::feed(const char* bytes, qsizetype size) {
  qsizetype i = 0;
  while (i < size && !full()) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      utf8_.feed(static_cast<unsigned char>(c));
      const bool lfOfCrLf = afterCr_ && c == '\n';
      if (!lfOfCrLf) endLine();
      // The line ends that follow only end empty lines, which are dropped, and tell the
      // UTF-8 check nothing more than the first.
      for (++i; i < size && (bytes[i] == '\r' || bytes[i] == '\n');) ++i;
      afterCr_ = bytes[i - 1] == '\r';
      continue;
    }
    // The run of bytes up to the next line end joins the line at once, as far as it may grow.
    afterCr_ = false;
    qsizetype end = i;
    Utf8Validator utf8 = utf8_;  // a local copy, which the bytes cannot alias, runs faster
    for (; end < size && bytes[end] != '\r' && bytes[end] != '\n'; ++end)
      utf8.feed(static_cast<unsigned char>(bytes[end]));
    utf8_ = utf8;
    current_.append(bytes + i, std::min(end - i, std::max<qsizetype>(0, kMaxLineBytes - current_.size())));
    i = end;
  }
  return !full();
}

void DataLineCollector::endLine() {
  if (firstLine_) {
    firstLine_ = false;
    if (current_.startsWith(kBom)) {
      startsWithBom_ = true;
      if (current_.size() == kBom.size()) {
        // Empty when read as UTF-8, a line of its own as CP932: kept aside, not counted.
        bomAlone_ = true;
        lines_.push_back(current_);
        current_.clear();
        return;
      }
    }
  }
  if (current_.isEmpty()) return;
  lines_.push_back(current_);
  current_.clear();
  ++taken_;
}

QStringList DataLineCollector::finish() {
  if (!full() && !current_.isEmpty()) endLine();
  QStringList result;
  if (utf8_.valid()) {
    if (bomAlone_)
      lines_.erase(lines_.begin());
    else if (startsWithBom_)
      lines_.front().remove(0, kBom.size());
    // The mark at the start of the file is gone already; one further on is text.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    for (const QByteArray& line : lines_) result.append(decoder.decode(line));
  } else {
    if (lines_.size() > static_cast<std::size_t>(maxLines_)) lines_.pop_back();
    for (const QByteArray& line : lines_) result.append(decodeCp932(line));
  }
  lines_.clear();
  return result;
}

QStringList dataFileLines(const QByteArray& bytes, int maxLines) {
  DataLineCollector collector(maxLines);
  collector.feed(bytes.constData(), bytes.size());
  return collector.finish();
}

DataFileLines readDataFileLines(const QString& path, int maxLines) {
  // Only a regular file: a folder cannot be read and a pipe could wait for ever.
  if (!QFileInfo(path).isFile()) return {DataFileLines::CannotRead, {}};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {DataFileLines::CannotRead, {}};
  DataLineCollector collector(maxLines);
  std::array<char, std::size_t{64} * 1024> buffer;  // only the bytes read are looked at
  qint64 total = 0;
  for (;;) {
    // Up to one byte past the bound, which tells whether the file goes on past it.
    const qint64 n = file.read(buffer.data(), std::min<qint64>(buffer.size(), kMaxDataFileBytes + 1 - total));
    if (n < 0) return {DataFileLines::CannotRead, {}};
    if (n == 0) break;
    const qint64 within = std::min(n, kMaxDataFileBytes - total);
    total += n;
    if (!collector.feed(buffer.data(), static_cast<qsizetype>(within))) break;
    if (total > kMaxDataFileBytes) return {DataFileLines::TooLarge, {}};
  }
  return {DataFileLines::Read, collector.finish()};
}

bool folderCanBeRead(const QString& folder) { return ::access(QFile::encodeName(folder).constData(), X_OK) == 0; }

namespace {

struct Cp932Decoding {
  QString text;
  bool valid = true;
};

Cp932Decoding decodeCp932Checked(const QByteArray& bytes) {
  Cp932Decoding result;
  result.text.reserve(bytes.size());
  const auto byteAt = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  for (qsizetype i = 0; i < bytes.size();) {
    const unsigned char b = byteAt(i);
    const bool lead = isCp932Lead(b);
    if (lead && i + 1 == bytes.size()) {
      result.valid = false;  // a lead byte that the bytes end on stands for nothing
      break;
    }
    if (lead && isCp932Trail(byteAt(i + 1))) {
      // Two bytes that could be a character and are none stand for one unknown character.
      const std::optional<char16_t> c = cp932Character(static_cast<std::uint16_t>(b << 8 | byteAt(i + 1)));
      result.valid = result.valid && c.has_value();
      result.text.append(QChar(c.value_or(QChar::ReplacementCharacter)));
      i += 2;
      continue;
    }
    // A byte that is no character, and a lead byte before a byte that cannot follow it, become
    // U+001A (SUB); that byte is then read on its own.
    const std::optional<char16_t> c = lead ? std::nullopt : cp932Character(b);
    result.valid = result.valid && c.has_value();
    result.text.append(QChar(c.value_or(u'\x1A')));
    ++i;
  }
  return result;
}

}  // namespace

QString decodeCp932(const QByteArray& bytes) { return decodeCp932Checked(bytes).text; }

bool isCp932(const QByteArray& bytes) { return decodeCp932Checked(bytes).valid; }

}  // namespace tabulark
