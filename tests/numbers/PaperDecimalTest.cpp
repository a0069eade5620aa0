// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/PaperDecimal.h"

#include <gtest/gtest.h>

namespace tabulark {
namespace {

// Checks sums, differences, multiples, halves and comparisons of decimal numbers that are exact
// where a double is not. This helper reads an operand with fromText and dereferences the result
// unchecked, so it may only be given text that is a number as a whole; rejected texts are tried on
// fromText directly. Results are compared through their text.
PaperDecimal p(const char* text) { return *PaperDecimal::fromText(QString::fromLatin1(text)); }

// Sums and differences as worked by hand; in binary 1.01 - 1 is 0.01000000000000000888 and
// 0.1 + 0.2 is 0.30000000000000004.
TEST(PaperDecimal, WorksAsOnPaper) {
  struct Case {
    PaperDecimal result;
    const char* text;
  };
  const Case cases[] = {
      {p("1.01") - p("1"), "0.01"},
      {p("0.36") - p("0.01"), "0.35"},
      {p(" .1") + p(" .2"), "0.3"},
      {p("178.9") + p("109.4") + p("102.8") + p("183.6") + p("143.3"), "718"},
      {p("1.1") + p("2.2") + p("-3.3"), "0"},
      {p("161.2") - p("152.5"), "8.7"},
      {p("-3") - p("5"), "-8"},
      {p("0.2") * 12, "2.4"},
      {p("93").half(), "46.5"},
      {p("1E-05") + p("1"), "1.00001"},
      {p("1E-05"), "1E-05"},
      {p("0.0001"), "0.0001"},
      {p("1.5E+15"), "1.5E+15"},
      {p("123456789012345"), "123456789012345"},
      {PaperDecimal::fromDouble(0.2) * 3, "0.6"},
      {PaperDecimal::fromDouble(-152.5), "-152.5"},
  };
  // Comparing texts leaves no room for a remainder: 1.1 + 2.2 - 3.3 has to be written as "0".
  for (const Case& c : cases) EXPECT_EQ(c.result.text().toStdString(), c.text);
}

TEST(PaperDecimal, ComparesExactly) {
  EXPECT_TRUE(p("2.4") == p("0.2") * 12);
  // No tolerance is applied, so a difference in the fourteenth decimal place still decides the
  // order.
  EXPECT_TRUE(p("2.39999999999999") < p("2.4"));
  EXPECT_TRUE(p("-1") < p("0.5"));
  EXPECT_FALSE(p("1.2") < p("1.2"));
  EXPECT_FALSE(PaperDecimal::fromText(QStringLiteral("abc")).has_value());
  // A trailing letter makes the whole text invalid, whereas leadingNumber would stop there and
  // return 1.5.
  EXPECT_FALSE(PaperDecimal::fromText(QStringLiteral("1.5x")).has_value());
}

}  // namespace
}  // namespace tabulark
