// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DataTextCheck.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tabulark {
namespace {

const QString kHeader = u"身長(cm) 1組(人)"_s;
const QString kHeaderStatus = u"1行目（見出し）：変量「身長」単位「(cm)」、系列「1組」単位「(人)」"_s;
// Closes the status both for a header without values and for a text with nothing written in it.
const QString kWriteValues = u"1行目に見出しを書き、2行目から下に数値を1行に1つずつ書きましょう。"_s;

// The line has to bring its own "\n", since nothing is put between the copies. With times at 0 the
// result is empty.
QString repeated(const QString& line, int times) {
  QString text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

TEST(DataTextCheck, StatusUnderTheText) {
  const struct {
    const char* name;
    QString text;
    // Decides whether the sum has to fit single precision. Four values of 1e38 add up to 4e38,
    // past the limit of about 3.4e38 although one value alone fits; data set 2 reports that and
    // data set 1 does not.
    int dataSet;
    QStringList status;
  } cases[] = {
      {"a header and values",
       kHeader + u"\n152\n148.5\n"_s,
       1,
       {kHeaderStatus, u"数値は 2 個、読み込むのは 2 個です。"_s}},
      {"full-width space and brackets",
       u"身長（cm）　1組（人）\n152"_s,
       1,
       {u"1行目（見出し）：変量「身長」単位「（cm）」、系列「1組」単位「（人）」"_s,
        u"数値は 1 個、読み込むのは 1 個です。"_s}},
      {"a header without units",
       u"身長 1組\n152"_s,
       1,
       {u"1行目（見出し）：変量「身長」単位なし、系列「1組」単位なし"_s, u"数値は 1 個、読み込むのは 1 個です。"_s}},
      {"a header without a space",
       u"身長(cm)\n152"_s,
       1,
       {u"1行目（見出し）：変量「身長」単位「(cm)」、系列「度数」単位なし"_s,
        u"見出しにスペースがないので、系列は「度数」になります。"_s, u"数値は 1 個、読み込むのは 1 個です。"_s}},
      {"empty lines before and between",
       u"\n\n"_s + kHeader + u"\n\n152\n\n\nabc\n"_s,
       1,
       {u"3行目（見出し）：変量「身長」単位「(cm)」、系列「1組」単位「(人)」"_s,
        u"数値は 2 個、読み込むのは 2 個です。"_s, u"8行目「abc」は数値ではないので 0 として読み込まれます。"_s}},
      {"lines that read otherwise than they look",
       kHeader + u"\n152cm\n1 5 2\n&H10\n   \n1,234\n-3.25\n.5\n+7\n1e3\n0\n"_s,
       1,
       {kHeaderStatus, u"数値は 10 個、読み込むのは 10 個です。"_s, u"2行目「152cm」は 152 として読み込まれます。"_s,
        u"3行目「1 5 2」は 152 として読み込まれます。"_s, u"4行目「&H10」は 16 として読み込まれます。"_s,
        u"5行目「   」は数値ではないので 0 として読み込まれます。"_s, u"6行目「1,234」は 1 として読み込まれます。"_s}},
      {"full-width digits",
       kHeader + u"\n１５２\n－５\n"_s,
       1,
       {kHeaderStatus, u"数値は 2 個、読み込むのは 2 個です。"_s,
        u"2行目「１５２」は全角の数字なので 0 として読み込まれます。"_s,
        u"3行目「－５」は全角の数字なので 0 として読み込まれます。"_s}},
      {"a header alone", kHeader + u"\n\n"_s, 1, {kHeaderStatus, u"数値がありません。"_s, kWriteValues}},
      {"nothing but line ends", u"\n\n"_s, 1, {u"まだ何も書かれていません。"_s, kWriteValues}},
      {"nothing", u""_s, 1, {u"まだ何も書かれていません。"_s, kWriteValues}},
      {"250 values",
       kHeader + u"\n"_s + repeated(u"1\n"_s, 250),
       1,
       {kHeaderStatus, u"数値は 250 個、読み込むのは初めの 199 個です。"_s}},
      {"a number in the first line",
       u"152\n148\n"_s,
       1,
       {u"1行目「152」は数値ですが、見出しとして読み込まれます。"_s, u"いちばん上の行に見出しを書きましょう。"_s,
        u"数値は 1 個、読み込むのは 1 個です。"_s}},
      {"a number beyond the double range",
       kHeader + u"\n1e400\n5\n"_s,
       1,
       {kHeaderStatus, u"数値は 2 個、読み込むのは 2 個です。"_s,
        u"大きすぎる数値があります。計算できる大きさの数値に書き直しましょう。"_s,
        u"2行目「1e400」は大きすぎて計算できません。"_s}},
      {"a sum beyond single precision, data set 1",
       kHeader + u"\n1e38\n1e38\n1e38\n1e38\n"_s,
       1,
       {kHeaderStatus, u"数値は 4 個、読み込むのは 4 個です。"_s}},
      {"a sum beyond single precision, data set 2",
       kHeader + u"\n1e38\n1e38\n1e38\n1e38\n"_s,
       2,
       {kHeaderStatus, u"数値は 4 個、読み込むのは 4 個です。"_s,
        u"大きすぎる数値があります。計算できる大きさの数値に書き直しましょう。"_s}},
      {"more than ten notes",
       kHeader + u"\n"_s + repeated(u"a\n"_s, 12),
       1,
       {kHeaderStatus, u"数値は 12 個、読み込むのは 12 個です。"_s,
        u"2行目「a」は数値ではないので 0 として読み込まれます。"_s,
        u"3行目「a」は数値ではないので 0 として読み込まれます。"_s,
        u"4行目「a」は数値ではないので 0 として読み込まれます。"_s,
        u"5行目「a」は数値ではないので 0 として読み込まれます。"_s,
        u"6行目「a」は数値ではないので 0 として読み込まれます。"_s,
        u"7行目「a」は数値ではないので 0 として読み込まれます。"_s,
        u"8行目「a」は数値ではないので 0 として読み込まれます。"_s,
        u"9行目「a」は数値ではないので 0 として読み込まれます。"_s,
        u"10行目「a」は数値ではないので 0 として読み込まれます。"_s,
        u"11行目「a」は数値ではないので 0 として読み込まれます。"_s, u"ほか 2 行"_s}},
      {"a long line is cut short",
       kHeader + u"\n152"_s + repeated(u"cm"_s, 20),
       1,
       {kHeaderStatus, u"数値は 1 個、読み込むのは 1 個です。"_s,
        u"2行目「152cmcmcmcmcmcmcmcmcmcmc…」は 152 として読み込まれます。"_s}},
      {"CR LF is one line end, CR another",
       u"h x\r\n\r\n1\r\rabc"_s,
       1,
       {u"1行目（見出し）：変量「h」単位なし、系列「x」単位なし"_s, u"数値は 2 個、読み込むのは 2 個です。"_s,
        u"5行目「abc」は数値ではないので 0 として読み込まれます。"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Comparing the joined lines makes an extra, absent or reordered status line fail too, and the
    // std::string form prints readably in the failure message.
    EXPECT_EQ(checkDataText(c.text, c.dataSet).statusLines().join(u'\n').toStdString(),
              c.status.join(u'\n').toStdString());
  }
}

TEST(DataTextCheck, WhatLoadingMakesOfTheText) {
  const DataTextCheck check = checkDataText(u"\n年間消費電力量(kWh/年) 2006年12月(台)\n152cm\n\n１\n7\n1e999\n"_s);
  EXPECT_TRUE(check.hasHeader);
  // The header is kept whole, while the fields below hold its parts. Digits inside a name, as in
  // 2006年12月, do not make it a number.
  EXPECT_EQ(check.header, u"年間消費電力量(kWh/年) 2006年12月(台)"_s);
  EXPECT_EQ(check.headerLine, 2);
  EXPECT_EQ(check.variable, u"年間消費電力量"_s);
  EXPECT_EQ(check.variableUnit, u"(kWh/年)"_s);
  EXPECT_EQ(check.series, u"2006年12月"_s);
  EXPECT_EQ(check.seriesUnit, u"(台)"_s);
  EXPECT_FALSE(check.headerLooksLikeNumber);
  EXPECT_EQ(check.valueLines, 4);
  EXPECT_EQ(check.valuesTaken, 4);
  EXPECT_FALSE(check.noValues);
  EXPECT_TRUE(check.numberTooLarge);
  using Note = DataTextCheck::LineNote;
  // An assertion, because the loop below indexes three notes. The plain "7" gives none.
  ASSERT_EQ(check.notes.size(), 3U);
  // A number that is too large has an empty readsAs, since no value can be given for it, whereas
  // full-width digits read as "0".
  const Note expected[] = {{3, u"152cm"_s, u"152"_s, Note::ReadsOtherwise},
                           {5, u"１"_s, u"0"_s, Note::FullWidthDigits},
                           {7, u"1e999"_s, u""_s, Note::TooLarge}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(check.notes[i].line, expected[i].line);
    EXPECT_EQ(check.notes[i].text, expected[i].text);
    EXPECT_EQ(check.notes[i].readsAs, expected[i].readsAs);
    EXPECT_EQ(check.notes[i].kind, expected[i].kind);
  }

  // Only the first 199 values are read; the lines after them are counted.
  const DataTextCheck many = checkDataText(kHeader + u"\n"_s + repeated(u"1\n"_s, 199) + repeated(u"abc\n\n"_s, 1000));
  // 199 values and 1000 lines of "abc" make 1199; the empty lines between them are left out. The
  // "abc" lines come after the last value taken, so they get no notes.
  EXPECT_EQ(many.valueLines, 1199);
  EXPECT_EQ(many.valuesTaken, 199);
  EXPECT_TRUE(many.notes.empty());
  EXPECT_FALSE(many.numberTooLarge);

  // The first line with text is the header even when it is a number, which leaves this text
  // without values.
  const DataTextCheck alone = checkDataText(u"152"_s);
  EXPECT_TRUE(alone.headerLooksLikeNumber);
  EXPECT_TRUE(alone.noValues);
  EXPECT_FALSE(alone.numberTooLarge);
}

}  // namespace
}  // namespace tabulark
