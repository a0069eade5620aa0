// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own code page 932 against the desktop's independent implementations: Qt with
// ICU ("windows-31j"), which the program used before it had a table, and glibc's iconv.
#include "data/DataFileReading.h"
#include "data/EditedFile.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <iconv.h>

#include <random>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

struct Decoded {
  QString text;
  bool valid;
};

Decoded icuDecoded(const QByteArray& bytes) {
  QStringDecoder decoder("windows-31j", QStringConverter::Flag::Stateless);
  const QString text = decoder.decode(bytes);
  return {text, !decoder.hasError()};
}

QByteArray pair(int lead, int trail) {
  QByteArray bytes;
  bytes.append(static_cast<char>(lead));
  bytes.append(static_cast<char>(trail));
  return bytes;
}

// Every byte alone and every two bytes.
std::vector<QByteArray> everyShortSequence() {
  std::vector<QByteArray> all;
  all.reserve(0x100 + 0x10000);
  for (int b = 0; b < 0x100; ++b) all.emplace_back(1, static_cast<char>(b));
  for (int lead = 0; lead < 0x100; ++lead)
    for (int trail = 0; trail < 0x100; ++trail) all.push_back(pair(lead, trail));
  return all;
}

TEST(Cp932, EveryByteAndPairReadsAsQtWithIcu) {
  ASSERT_TRUE(QStringDecoder("windows-31j").isValid()) << "this Qt has no ICU";
  int mismatches = 0;
  for (const QByteArray& bytes : everyShortSequence()) {
    const Decoded icu = icuDecoded(bytes);
    if (decodeCp932(bytes) == icu.text && isCp932(bytes) == icu.valid) continue;
    if (++mismatches <= 10)
      ADD_FAILURE() << bytes.toHex(' ').constData() << ": " << qPrintable(decodeCp932(bytes)) << " " << isCp932(bytes)
                    << ", ICU " << qPrintable(icu.text) << " " << icu.valid;
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(Cp932, MixedBytesReadAsQtWithIcu) {
  // Longer sequences: how an error at one byte goes on to the next.
  const std::vector<char> bytes = {'\x00', '\x1A', '\x3F', '\x40', '\x7E', '\x7F', '\x80', '\x81',
                                   '\x9F', '\xA0', '\xA1', '\xDF', '\xE0', '\xED', '\xEF', '\xF0',
                                   '\xFC', '\xFD', '\xFF', '\x0A', '\x0D', '\x5C', '\x67', '\xB7'};
  std::mt19937 random(932);
  std::uniform_int_distribution<std::size_t> pick(0, bytes.size() - 1), length(1, 12);
  int mismatches = 0;
  for (int n = 0; n < 20000; ++n) {
    QByteArray sequence;
    for (std::size_t i = length(random); i > 0; --i) sequence.append(bytes[pick(random)]);
    const Decoded icu = icuDecoded(sequence);
    if (decodeCp932(sequence) == icu.text && isCp932(sequence) == icu.valid) continue;
    if (++mismatches <= 10) ADD_FAILURE() << sequence.toHex(' ').constData();
  }
  EXPECT_EQ(mismatches, 0);
}

// What glibc's iconv reads for bytes, nothing where it finds an error.
std::optional<QString> iconvDecoded(iconv_t cd, QByteArray bytes) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char16_t out[8];
  char* in = bytes.data();
  auto* outPtr = reinterpret_cast<char*>(out);
  std::size_t inLeft = static_cast<std::size_t>(bytes.size()), outLeft = sizeof out;
  if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
  return QString::fromUtf16(out, static_cast<qsizetype>((sizeof out - outLeft) / 2));
}

TEST(Cp932, ThePairsReadAsGlibcIconv) {
  iconv_t cd = iconv_open("UTF-16LE", "CP932");
  // iconv_open's failure value is (iconv_t)-1.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "this iconv has no CP932";
  // iconv keeps the control codes as they are and reads 0x80, 0xA0 and 0xFD-0xFF as
  // characters of their own; on the double bytes the two agree.
  int mismatches = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead > 0x9F && lead < 0xE0) continue;  // single bytes
    for (int trail = 0; trail < 0x100; ++trail) {
      const QByteArray bytes = pair(lead, trail);
      const std::optional<QString> theirs = iconvDecoded(cd, bytes);
      const std::optional<QString> ours = isCp932(bytes) ? std::optional(decodeCp932(bytes)) : std::nullopt;
      if (ours == theirs) continue;
      if (++mismatches <= 10) ADD_FAILURE() << bytes.toHex(' ').constData();
    }
  }
  iconv_close(cd);
  EXPECT_EQ(mismatches, 0);
}

TEST(Cp932, EveryCharacterIsWrittenAsQtWithIcuWritesIt) {
  ASSERT_TRUE(QStringEncoder("windows-31j").isValid()) << "this Qt has no ICU";
  int mismatches = 0, held = 0;
  for (char32_t c = 0; c < 0x10000; ++c) {
    if (c >= 0xD800 && c < 0xE000) continue;
    const QString text(QChar(static_cast<char16_t>(c)));
    QStringEncoder encoder("windows-31j", QStringConverter::Flag::Stateless);
    const QByteArray icu = encoder.encode(text);
    // ICU also writes a few characters it cannot read back (U+F86F as "№"), which saving refuses.
    const bool icuHolds = !encoder.hasError() && icuDecoded(icu).text == text;
    const QByteArray ours = encodeCp932(text);
    held += icuHolds ? 1 : 0;
    if (icuHolds ? ours == icu : decodeCp932(ours) != text) continue;
    if (++mismatches <= 10)
      ADD_FAILURE() << "U+" << QString::number(c, 16).toStdString() << ": " << ours.toHex(' ').constData() << ", ICU "
                    << icu.toHex(' ').constData();
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(held, 9000);  // the table is not empty (9,398 characters)
}

TEST(Cp932, HandWorkedCodes) {
  const struct {
    QByteArray bytes;
    QString text;
    bool written;  // whether encoding the text gives the bytes back
  } cases[] = {
      {"\x90\x67\x92\xB7", u"身長"_s, true},
      {"\x81\xE0", u"≒"_s, true},
      {"\x87\x90", u"≒"_s, false},  // NEC row 13's copy of it
      {"\x87\x40\x87\x53", u"①⑳"_s, true},
      {"\x87\x54", u"Ⅰ"_s, true},  // not IBM's 0xFA4A
      {"\xFA\x4A", u"Ⅰ"_s, false},
      {"\xFA\x40", u"ⅰ"_s, true},  // not NEC-selected 0xEEEF
      {"\xEE\xEF", u"ⅰ"_s, false},
      {"\xFA\x5C", u"纊"_s, true},  // not NEC-selected 0xED40
      {"\xED\x40", u"纊"_s, false},
      {"\x81\xCA", u"￢"_s, true},  // not IBM's 0xFA54
      {"\xFA\x54", u"￢"_s, false},
      {"\xFC\x4B", u"黑"_s, true},                    // the last IBM extension
      {"\xF0\x40\xF9\xFC", u"\uE000\uE757"_s, true},  // the user-defined area
      {"\xB6\xC5\x5C\x7E", u"ｶﾅ\\~"_s, true},
      {"\x81\x60", u"～"_s, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.toHex(' ').constData());
    EXPECT_EQ(decodeCp932(c.bytes), c.text);
    EXPECT_TRUE(isCp932(c.bytes));
    EXPECT_EQ(encodeCp932(c.text) == c.bytes, c.written);
  }
  // Neither the wave dash nor U+FFFD (which reading puts for two bytes with no character) is in the
  // code page.
  EXPECT_EQ(encodeCp932(u"a𠮷b\u301C\uFFFD"_s), QByteArray("a?b??"));
}

TEST(Cp932, HandWorkedErrors) {
  const struct {
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"\xA0", u"\x1A"_s},          // no character
      {"\x81\x7F", u"\x1A\x1A"_s},  // no trail byte, and 0x7F reads as U+001A
      {"\x81\x31",
       u"\x1A"
       u"1"_s},                   // the byte after the lead byte is read on its own
      {"\x85\x40", u"\uFFFD"_s},  // a pair with no character
      {"\x31\x81", u"1"_s},       // a lead byte at the end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.toHex(' ').constData());
    EXPECT_EQ(decodeCp932(c.bytes), c.text);
    EXPECT_FALSE(isCp932(c.bytes));
  }
}

}  // namespace
}  // namespace tabulark
