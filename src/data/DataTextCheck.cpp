// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DataTextCheck.h"

#include "core/AppState.h"
#include "data/DataFileReading.h"
#include "data/DataLoading.h"
#include "data/HeaderParsing.h"
#include "numbers/NumberRules.h"

#include <cmath>

namespace tabulark {

namespace {

constexpr int kShownNotes = 10;
constexpr qsizetype kQuotedLength = 24;

// Where the lines that loading takes stand in the text: the editor's line number of each of
// the first kMaxLines non-empty lines, where the text after them begins, and how many
// non-empty lines the whole text has. The line ends are those of loading: CR LF, CR, LF.
struct LinePlaces {
  std::vector<int> numbers;
  qsizetype takenEnd = 0;
  int nonEmpty = 0;
};

LinePlaces linePlaces(const QString& text) {
  LinePlaces places;
  places.takenEnd = text.size();
  const auto* c = reinterpret_cast<const char16_t*>(text.constData());
  const qsizetype n = text.size();
  int line = 1;
  bool inLine = false;
  for (qsizetype i = 0; i < n; ++i) {
    if (c[i] == u'\r' || c[i] == u'\n') {
      if (c[i] == u'\r' && i + 1 < n && c[i + 1] == u'\n') ++i;
      inLine = false;
      ++line;
      continue;
    }
    if (inLine) continue;
    inLine = true;
    if (places.nonEmpty < kMaxLines)
      places.numbers.push_back(line);
    else if (places.nonEmpty == kMaxLines)
      places.takenEnd = i;
    ++places.nonEmpty;
  }
  return places;
}

bool isFullWidthDigit(QChar c) { return c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19; }

bool startsWithFullWidthNumber(const QString& line) {
  const QString t = line.trimmed();
  if (t.isEmpty()) return false;
  if (isFullWidthDigit(t[0])) return true;
  // Full-width plus, minus, point and the minus sign before a full-width digit.
  const char16_t first = t[0].unicode();
  return (first == 0xFF0B || first == 0xFF0D || first == 0xFF0E || first == 0x2212) && t.size() > 1 &&
         isFullWidthDigit(t[1]);
}

// How a line reads, by the number reading of loading.
struct LineReading {
  double value = 0;
  bool hasDigits = false;  // the part read holds a digit: it is a number, not a 0 for nothing
  bool wholeLine = false;  // nothing follows the number
  bool plain = false;      // a plain decimal number, blanks at most around it
};

LineReading readLine(const QString& line) {
  LineReading r;
  r.value = leadingNumber(line);
  const qsizetype length = leadingNumberLength(line);
  QString read = line.left(length);
  read.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('\n'));
  const bool radix = read.startsWith(QLatin1Char('&'));
  for (qsizetype i = radix ? 2 : 0; i < read.size(); ++i) {
    const char16_t c = read[i].toLower().unicode();
    if ((c >= u'0' && c <= u'9') || (radix && c >= u'a' && c <= u'f')) r.hasDigits = true;
  }
  r.wholeLine = length == line.size();
  r.plain = r.wholeLine && !radix && read == line.trimmed();
  return r;
}

QString quoted(const QString& text) {
  const QString shown = text.size() > kQuotedLength ? text.left(kQuotedLength) + QChar(0x2026) : text;
  return QStringLiteral("「%1」").arg(shown);
}

QString unitText(const QString& unit) {
  return unit == missingUnit() ? QStringLiteral("単位なし") : QStringLiteral("単位") + quoted(unit);
}

QString noteText(const DataTextCheck::LineNote& note) {
  QString line = QStringLiteral("%1行目").arg(note.line) + quoted(note.text);
  switch (note.kind) {
    case DataTextCheck::LineNote::ReadsOtherwise:
      return line + QStringLiteral("は %1 として読み込まれます。").arg(note.readsAs);
    case DataTextCheck::LineNote::NotANumber:
      return line + QStringLiteral("は数値ではないので %1 として読み込まれます。").arg(note.readsAs);
    case DataTextCheck::LineNote::FullWidthDigits:
      return line + QStringLiteral("は全角の数字なので %1 として読み込まれます。").arg(note.readsAs);
    case DataTextCheck::LineNote::TooLarge: return line + QStringLiteral("は大きすぎて計算できません。");
  }
  return line;
}

}  // namespace

DataTextCheck checkDataText(const QString& text, int dataSet) {
  DataTextCheck check;
  const LinePlaces places = linePlaces(text);
  // The lines as loading takes them from the saved file. A byte-order mark in front stands
  // for the one a file may start with, so that a mark in the text stays text, as it would.
  const QStringList lines =
      dataFileLines(QByteArray("\xEF\xBB\xBF") + QStringView(text).left(places.takenEnd).toUtf8(), kMaxLines);
  if (lines.isEmpty()) return check;
  const auto lineNumber = [&](qsizetype i) {
    return i < static_cast<qsizetype>(places.numbers.size()) ? places.numbers[static_cast<std::size_t>(i)] : 0;
  };

  check.hasHeader = true;
  check.header = lines.front();
  check.headerLine = lineNumber(0);
  const HeaderSplit parts = splitHeaderLine(check.header);
  const HeaderSplit variable = splitUnit(parts.first);
  const HeaderSplit series = splitUnit(parts.second);
  check.variable = variable.first;
  check.variableUnit = variable.second;
  check.series = series.first;
  check.seriesUnit = series.second;
  const LineReading header = readLine(check.header);
  check.headerLooksLikeNumber = header.hasDigits && header.wholeLine;

  check.valueLines = places.nonEmpty - 1;
  check.valuesTaken = static_cast<int>(lines.size()) - 1;
  check.noValues = check.valuesTaken == 0;
  check.numberTooLarge = !check.noValues && !dataLinesCanBeWorkedOut(lines, dataSet == 2);

  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QString& line = lines[i];
    const LineReading r = readLine(line);
    DataTextCheck::LineNote note{lineNumber(i), line, numberText(r.value), DataTextCheck::LineNote::ReadsOtherwise};
    if (!std::isfinite(r.value)) {
      note.kind = DataTextCheck::LineNote::TooLarge;
      note.readsAs.clear();
    } else if (!r.hasDigits) {
      note.kind = startsWithFullWidthNumber(line) ? DataTextCheck::LineNote::FullWidthDigits
                                                  : DataTextCheck::LineNote::NotANumber;
    } else if (r.plain) {
      continue;
    }
    check.notes.push_back(note);
  }
  return check;
}

QStringList DataTextCheck::statusLines() const {
  const QString writeValues = QStringLiteral("1行目に見出しを書き、2行目から下に数値を1行に1つずつ書きましょう。");
  if (!hasHeader) return {QStringLiteral("まだ何も書かれていません。"), writeValues};
  QStringList status;
  if (headerLooksLikeNumber) {
    status << QStringLiteral("%1行目").arg(headerLine) + quoted(header) +
                  QStringLiteral("は数値ですが、見出しとして読み込まれます。")
           << QStringLiteral("いちばん上の行に見出しを書きましょう。");
  } else {
    status << QStringLiteral("%1行目（見出し）：変量%2%3、系列%4%5")
                  .arg(headerLine)
                  .arg(quoted(variable), unitText(variableUnit), quoted(series), unitText(seriesUnit));
    if (!header.contains(QLatin1Char(' ')) && !header.contains(QChar(0x3000)))
      status << QStringLiteral("見出しにスペースがないので、系列は「度数」になります。");
  }
  if (noValues) {
    status << QStringLiteral("数値がありません。") << writeValues;
    return status;
  }
  if (valuesTaken == valueLines)
    status << QStringLiteral("数値は %1 個、読み込むのは %2 個です。").arg(valueLines).arg(valuesTaken);
  else
    status << QStringLiteral("数値は %1 個、読み込むのは初めの %2 個です。").arg(valueLines).arg(valuesTaken);
  if (numberTooLarge) status << QStringLiteral("大きすぎる数値があります。計算できる大きさの数値に書き直しましょう。");
  const std::size_t shown = std::min<std::size_t>(notes.size(), kShownNotes);
  for (std::size_t i = 0; i < shown; ++i) status << noteText(notes[i]);
  if (notes.size() > shown) status << QStringLiteral("ほか %1 行").arg(notes.size() - shown);
  return status;
}

}  // namespace tabulark
