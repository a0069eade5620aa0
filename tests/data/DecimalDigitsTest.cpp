/*
 * Checks how a double becomes decimal text in steps: toDecimalDigits gives a sign, digits and a
 * point position, roundToDecimals shortens them, and fixedText or digitsText writes them out. The
 * text tests start from 15 significant digits, so halves are judged on the decimal number as one
 * writes it and not on its binary value.
 */
#include "data/DecimalDigits.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

TEST(DecimalDigits, SignificantDigitsOfADouble) {
  const struct {
    const char* name;
    double value;
    int significant;
    bool negative;
    const char* digits;
    // The digits are read as a fraction times ten to this power: "25" with -1 is 0.25 / 10 =
    // 0.025, and "8" with 2 is 80. Trailing zeros are dropped, and 9.9999999 at three digits
    // carries to "1" with 2. Zero has no digits and position 0.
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
    EXPECT_EQ(d.digits, c.digits);
    EXPECT_EQ(d.pointPosition, c.pointPosition);
  }
}

// Infinity and NaN give the same empty digits as zero, so a caller who must tell them apart has to
// test the value itself.
TEST(DecimalDigits, NonFiniteValuesGiveNoDigits) {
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
    // Both calls take the same number of decimals: the first rounds, the second pads, as 3 becomes
    // "3.00". The double nearest to 0.995 lies just below the half, yet its 15 digits read "995"
    // and carry to "1.00".
    EXPECT_EQ(fixedText(roundToDecimals(toDecimalDigits(c.value, 15), c.decimals), c.decimals), c.text);
  }
}

TEST(DecimalDigits, NegativeHalvesRoundAwayFromZero) {
  const DecimalDigits d = roundToDecimals(toDecimalDigits(-0.125, 15), 2);
  EXPECT_TRUE(d.negative);
  // fixedText leaves the sign out; the caller has to write it from the negative flag.
  EXPECT_EQ(fixedText(d, 2), "0.13");
}

TEST(DecimalDigits, PlainAndExponentTexts) {
  // Plain text reaches up to 15 whole digits and down to 0.00012; 1.25e15 and 0.000099 take an
  // exponent, written with a sign and at least two digits.
  const struct {
    const char* name;
    double value;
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
    EXPECT_EQ(digitsText(toDecimalDigits(c.value, 15), c.zeroBeforePoint), c.text);
  }
}

}  // namespace
}  // namespace tabulark
