// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/TableFormats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tabulark {
namespace {

// Checks how numbers are written into table cells, either padded on the left to a width or with a
// fixed number of decimals. formatPadded and formatFixed make the texts, and showsBelowZero tells
// whether a value is still negative once it is rounded for display. The last test compares that
// answer with the minus formatFixed really writes, so the two have to be changed together.
struct PaddedCase {
  const char* name;
  double x;
  // The least width, not a limit: 7 gets two blanks in front, while 1234 keeps its four characters
  // at width 3.
  int width;
  const char* text;
};

TEST(TableFormats, PaddedToTheWidth) {
  const PaddedCase cases[] = {
      {"one digit", 7, 3, "  7"},
      {"two digits", 80, 3, " 80"},
      {"three digits", 100, 3, "100"},
      {"longer is not cut", 1234, 3, "1234"},
      {"decimal", 80.5, 3, "80.5"},
      {"zero", 0, 3, "  0"},
      {"negative zero", -0.0, 3, "  0"},
      {"negative", -5, 3, " -5"},
      {"negative decimal", -2.25, 3, "-2.25"},
      {"below one keeps its zero", 0.25, 3, "0.25"},
      {"fifteen digits", 0.1 + 0.2, 3, "0.3"},
      {"no exponent for large", 1e15, 3, "1000000000000000"},
      {"no exponent for small", 0.00001, 3, "0.00001"},
      {"no exponent, digits and zeros", 1.5e16, 3, "15000000000000000"},
      {"graph width two", 5, 2, " 5"},
      {"graph width two, full", 40, 2, "40"},
      {"infinity shows blanks", std::numeric_limits<double>::infinity(), 3, "   "},
      {"NaN shows blanks", std::numeric_limits<double>::quiet_NaN(), 3, "   "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Infinity and NaN give as many blanks as the width, so the column stays aligned. Large and
    // small values are written out without an exponent, with zeros filled in: 1.5e16 takes 17
    // characters.
    EXPECT_EQ(formatPadded(c.x, c.width), QString::fromUtf8(c.text));
  }
}

struct FixedCase {
  const char* name;
  double x;
  // With 0 the point goes as well: 2.5 becomes "3".
  int decimals;
  const char* text;
};

TEST(TableFormats, FixedPointHalvesAwayFromZero) {
  const FixedCase cases[] = {
      {"whole, one decimal", 80, 1, "80.0"},
      {"whole, two decimals", 80, 2, "80.00"},
      {"zero", 0, 2, "0.00"},
      {"half up", 0.125, 2, "0.13"},
      {"negative half away", -0.125, 2, "-0.13"},
      {"zero before the point", 0.5, 1, "0.5"},
      {"rounds down", 0.124, 2, "0.12"},
      {"carries into the units", 9.995, 2, "10.00"},
      {"carries through nines", 99.96, 1, "100.0"},
      {"small negative rounds to plain zero", -0.001, 2, "0.00"},
      {"decimal half seen at 15 digits", 1.005, 2, "1.01"},
      {"relative frequency", 0.57, 2, "0.57"},
      {"corrected relative frequency", 0.33 + 0.010000000000000009, 2, "0.34"},
      {"class bound", 80.25, 1, "80.3"},
      {"no decimals, half", 2.5, 0, "3"},
      {"no decimals, negative half", -2.5, 0, "-3"},
      {"large", 1e20, 1, "100000000000000000000.0"},
      {"tiny", 1e-7, 2, "0.00"},
      {"infinity", std::numeric_limits<double>::infinity(), 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Rounding starts from 15 significant digits: 1.005 is stored as about 1.00499999999999989 but
    // counts as 1.005 and gives "1.01". A minus is dropped when only zeros remain, so -0.001 is
    // "0.00". Infinity gives an empty text here, not blanks.
    EXPECT_EQ(formatFixed(c.x, c.decimals), QString::fromUtf8(c.text));
  }
}

TEST(TableFormats, BelowZeroAsShown) {
  const struct {
    double x;
    int decimals;
    // Judged after rounding: -0.04 with one decimal shows as 0.0 and is not below zero, while
    // -0.005 with two rounds away from zero to -0.01 and is.
    bool below;
  } cases[] = {
      {0, 2, false},       {-2.6e-16, 2, false},  // a correction that lands on 0 in double precision
      {-7.2e-8, 2, false},                        // the same in single precision
      {-0.004, 2, false},                         // shows as 0.00
      {-0.005, 2, true},                          // shows as -0.01
      {-0.17, 2, true},    {-0.04, 1, false},    {0.3, 2, false}, {-std::numeric_limits<double>::infinity(), 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(showsBelowZero(c.x, c.decimals), c.below);
    // Negative infinity counts as below zero but has no digits to show, so only finite values are
    // compared with the written text.
    if (std::isfinite(c.x)) {
      EXPECT_EQ(formatFixed(c.x, c.decimals).startsWith(QLatin1Char('-')), c.below);
    }
  }
}

}  // namespace
}  // namespace tabulark
