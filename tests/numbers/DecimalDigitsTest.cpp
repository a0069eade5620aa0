// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/DecimalDigits.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

// Checks the steps that turn a double into a sign, a digit string and a point position, then round
// that record and write it as text. toDecimalDigits makes the record, mostly at 15 significant
// digits, and roundToDecimals, fixedText and digitsText work on it, while decimalPlaces and
// workedOutNumber take the double itself. The tests share no state, and the table loops put the
// row's name into the trace so that a failure points to its case.
TEST(DecimalDigits, SignificantDigitsOfADouble) {
  const struct {
    const char* name;
    double value;
    int significant;
    bool negative;
    const char* digits;
    // Counted from the start of the digits: "1225" with 2 is 12.25, and "25" with -1 is 0.25
    // shifted one place further right, 0.025. Trailing zeros are not among the digits, so 80 is
    // "8" with 2.
    int pointPosition;
  } cases[] = {
      {"whole", 80, 15, false, "8", 2},
      {"fraction", 12.25, 15, false, "1225", 2},
      {"below one", 0.025, 15, false, "25", -1},
      {"negative", -3.5, 15, true, "35", 1},
      {"rounded to seven", 12345.678, 7, false, "1234568", 5},
      {"rounding carries", 9.9999999, 3, false, "1", 2},
      {"zero", 0, 15, false, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DecimalDigits d = toDecimalDigits(c.value, c.significant);
    EXPECT_EQ(d.negative, c.negative);
    // A carry can shorten the digits and move the point: 9.9999999 at three digits becomes 10.0,
    // which leaves "1" and moves the point from 1 to 2.
    EXPECT_EQ(d.digits, c.digits);
    EXPECT_EQ(d.pointPosition, c.pointPosition);
  }
}

TEST(DecimalDigits, NonFiniteValuesGiveNoDigits) {
  // Zero has an empty digit string too, so the digits alone do not tell it from infinity or NaN.
  EXPECT_EQ(toDecimalDigits(std::numeric_limits<double>::infinity(), 15).digits, "");
  EXPECT_EQ(toDecimalDigits(std::nan(""), 15).digits, "");
}

TEST(DecimalDigits, RoundedToDecimalsAndWrittenFixed) {
  const struct {
    const char* name;
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {"half goes up", 0.125, 2, "0.13"},
      {"half of a decimal read at 15 digits", 2.345, 2, "2.35"},
      {"below half goes down", 0.124, 2, "0.12"},
      {"carry through nines", 9.995, 2, "10.00"},
      {"carry at the first digit", 0.995, 2, "1.00"},
      {"tiny half rounds up", 0.005, 2, "0.01"},
      {"tiny below half gives zero", 0.004, 2, "0.00"},
      {"far below the places gives zero", 0.00004, 2, "0.00"},
      {"whole padded", 3, 2, "3.00"},
      {"no decimals", 2.5, 0, "3"},
      {"one decimal of a small number", 0.05, 1, "0.1"},
      {"leading zero after the point", 0.05, 2, "0.05"},
      {"large whole", 1234567, 1, "1234567.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The number of decimals is needed twice: the first use rounds the digits, the second pads the
    // text. 3 has nothing to round but becomes "3.00", and 0.995 carries to the single digit 1
    // before it is written as "1.00".
    EXPECT_EQ(fixedText(roundToDecimals(toDecimalDigits(c.value, 15), c.decimals), c.decimals), c.text);
  }
}

TEST(DecimalDigits, NegativeHalvesRoundAwayFromZero) {
  const DecimalDigits d = roundToDecimals(toDecimalDigits(-0.125, 15), 2);
  EXPECT_TRUE(d.negative);
  // fixedText writes no minus, even for a negative record. The sign is found only in the flag, so
  // whoever shows the text has to put it in front.
  EXPECT_EQ(fixedText(d, 2), "0.13");
}

TEST(DecimalDigits, PlainAndExponentTexts) {
  const struct {
    const char* name;
    double value;
    // Matters only for plain texts below one, where it decides between "0.25" and ".25".
    bool zeroBeforePoint;
    const char* text;
  } cases[] = {
      {"zero", 0, true, "0"},
      {"below one with zero", 0.25, true, "0.25"},
      {"below one without zero", 0.25, false, ".25"},
      {"whole with trailing zeros", 1200, true, "1200"},
      {"just below the large exponent", 123456789012345, true, "123456789012345"},
      {"large exponent", 1.25e15, true, "1.25E+15"},
      {"large exponent whole", 1e20, true, "1E+20"},
      {"small plain", 0.00012, false, ".00012"},
      {"small exponent", 0.000099, true, "9.9E-05"},
      {"very small exponent", 1e-300, true, "1E-300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The form depends on the size: 123456789012345 is still plain and 1.25e15 is not, 0.00012 is
    // plain and 0.000099 is not. The exponent has a sign and at least two digits, as in E-05.
    EXPECT_EQ(digitsText(toDecimalDigits(c.value, 15), c.zeroBeforePoint), c.text);
  }
}

TEST(DecimalDigits, PlacesAfterThePointOfTheNumberNotOfItsText) {
  const struct {
    const char* name;
    double value;
    // Equals the number of digits minus the point position, but not less than 0. For 0.000015 the
    // digits are "15" and the position is -4, so 2 + 4 = 6, though "1.5E-05" shows one place.
    int places;
  } cases[] = {
      {"whole", 80, 0},
      {"one place", 12.5, 1},
      {"negative below one", -0.25, 2},
      {"written 1E-05", 0.00001, 5},
      {"written 1.5E-05", 0.000015, 6},
      {"written 1E+20", 1e20, 0},
      {"binary noise beyond 15 digits", 0.1 + 0.2, 1},
      {"zero", 0, 0},
      {"not a number", std::numeric_limits<double>::infinity(), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decimalPlaces(c.value), c.places);
  }
}

TEST(DecimalDigits, WorkedOutNumbersHoldThePlacesOfTheirInputs) {
  const struct {
    const char* name;
    double result;
    int inputPlaces;
    // Halving can add one decimal place, so one more than inputPlaces is kept: 7.0 / 2 with 0
    // places stays 3.5 instead of being rounded to 4.
    bool halved;
    double expected;
  } cases[] = {
      {"difference of tenths", 156.3 - 148.9, 1, false, 7.4},
      {"sum of tenths", 0.1 + 0.2, 1, false, 0.3},
      {"class mark", -6 + 12 * 0.4 + 0.4 / 2, 1, true, -1},
      {"class mark near zero", -6 + 14 * 0.4 + 0.4 / 2, 1, true, -0.2},
      {"half of two tenths", 0.1 / 2 + 0.2 / 2, 1, true, 0.15},
      {"half below a ten-thousandth", 0.00001 / 2 + 0.00002 / 2, 5, true, 0.000015},
      {"half of whole numbers", 7.0 / 2, 0, true, 3.5},
      {"half away from zero", 2.35, 1, false, 2.4},
      {"negative half away from zero", -2.35, 1, false, -2.4},
      {"vanishing difference", 0.3 - (0.1 + 0.2), 1, false, 0},
      {"near the end of the double range", 1.7e308, 0, true, 1.7e308},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The comparison is exact, with no tolerance: 0.30000000000000004 has to come back as the very
    // double that 0.3 is read as. Only the sign of a zero goes unnoticed, because -0.0 equals 0.0.
    EXPECT_EQ(workedOutNumber(c.result, c.inputPlaces, c.halved), c.expected);
  }
  EXPECT_EQ(workedOutNumber(-std::numeric_limits<double>::infinity(), 1, false),
            -std::numeric_limits<double>::infinity());
  // NaN is unequal to itself, so EXPECT_EQ would fail even on the right result.
  EXPECT_TRUE(std::isnan(workedOutNumber(std::nan(""), 1, false)));
}

}  // namespace
}  // namespace tabulark
