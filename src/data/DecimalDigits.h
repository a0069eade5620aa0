#pragma once

#include <string>

namespace tabulark {

// A finite double rounded to a number of significant digits, as decimal digits:
// the value is 0.digits × 10^(pointPosition), with no trailing zeros in `digits`
// ("" for zero).
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int pointPosition = 0;
};

DecimalDigits toDecimalDigits(double x, int significantDigits);

// The digits rounded to `decimals` places after the point, halves away from zero.
DecimalDigits roundToDecimals(DecimalDigits d, int decimals);

// Plain or exponent text of the digits, without any sign: "80", "12.5", "0.25" (or ".25"
// when `zeroBeforePoint` is false), "1E+15", "1.5E-05". The exponent form is used for
// magnitudes of 1E15 and above and for magnitudes below 1E-4.
std::string digitsText(const DecimalDigits& d, bool zeroBeforePoint);

// Fixed-point text with exactly `decimals` places, without any sign.
std::string fixedText(const DecimalDigits& d, int decimals);

}  // namespace tabulark
