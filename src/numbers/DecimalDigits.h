// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

// The places after the point of a finite double's 15 significant digits written as a plain
// number, whatever form its text takes: 0.00001 ("1E-05") has 5, 12.5 has 1, 80 and 1E+20
// have none.
int decimalPlaces(double x);

// A number worked out by adding, subtracting and multiplying by whole numbers, from numbers
// of at most `inputPlaces` places after the point, has no more places than they; halving
// (`halved`) adds one. The binary result is rounded to those places from its 15 significant
// digits, halves away from zero: 156.3 - 148.9 gives 7.4, not 7.40000000000001, and
// -6 + 12 × 0.4 + 0.4 / 2 gives -1. Not a finite number: unchanged.
double workedOutNumber(double x, int inputPlaces, bool halved);

}  // namespace tabulark
