/*
 * Turns doubles into decimal digits, rounds those digits as text, and writes them in plain,
 * exponent or fixed form. toDecimalDigits comes first; the other functions work on its
 * DecimalDigits, so halves are decided on decimal digits and not on the binary value. Empty
 * `digits` stand for zero throughout, and the text writers leave the sign to their caller.
 * workedOutNumber goes the whole way round, from double to rounded digits and back to a double.
 */
#include "data/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tabulark {

namespace {

// from_chars reports a value beyond the double range as an error, which is how digits rounded up
// past the largest double are noticed.
bool readsBackFinite(const DecimalDigits& d) {
  const std::string text = "0." + d.digits + "e" + std::to_string(d.pointPosition);
  double value = 0;
  const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), value);
  return read.ec == std::errc() && std::isfinite(value);
}

// The digits of a whole number of at most `significantDigits` digits, which are exact:
// written as an integer they are what rounding to that many digits would give.
bool wholeNumberDigits(double x, int significantDigits, DecimalDigits& d) {
  const double magnitude = std::fabs(x);
  // Below 1e15 the cast to long long is exact. The caller has already dealt with 0, which the
  // zero-stripping loop below relies on.
  if (!(magnitude < 1e15) || magnitude != std::floor(magnitude)) return false;
  char buffer[24];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(magnitude));
  const auto length = static_cast<int>(written.ptr - buffer);
  // A longer number needs rounding, so it is left to the scientific form: 1234 at 3 digits goes
  // that way.
  if (length > significantDigits) return false;
  const char* end = written.ptr;
  while (end[-1] == '0') --end;  // a whole number other than 0 has a first digit above 0
  d.digits.assign(buffer, static_cast<std::size_t>(end - buffer));
  // Counted before the zeros are stripped: 80 gives "8" with the point after 2 places, 0.8 × 10^2.
  d.pointPosition = length;
  return true;
}

}  // namespace

DecimalDigits toDecimalDigits(double x, int significantDigits) {
  DecimalDigits d;
  if (x == 0.0 || !std::isfinite(x)) return d;
  d.negative = x < 0;
  if (wholeNumberDigits(x, significantDigits, d)) return d;
  // to_chars, unlike printf, writes "d.ddddde+XX" whatever the locale's decimal point is.
  char buffer[128];
  // One byte is held back for the terminator that atoi needs below.
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(x),
                                                     std::chars_format::scientific, significantDigits - 1);
  if (written.ec != std::errc()) return d;
  *written.ptr = '\0';
  std::string mantissa;
  const char* p = buffer;
  for (; *p != 'e'; ++p)
    if (*p != '.') mantissa.push_back(*p);
  const int exponent = std::atoi(p + 1);
  while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
  d.digits = mantissa;
  // Scientific form has one digit before the point, this form none: 12.5 is written 1.25…e+01 and
  // becomes "125" with pointPosition 2.
  d.pointPosition = exponent + 1;
  if (exponent >= 308 && !readsBackFinite(d)) {
    // Rounding the largest doubles to nearest would give a text beyond the double range
    // (1.79769313486232E+308); those are cut instead, so every text reads back as a number.
    const std::to_chars_result exact =
        std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(x), std::chars_format::scientific, 20);
    if (exact.ec != std::errc()) return d;
    mantissa.clear();
    for (p = buffer; *p != 'e' && static_cast<int>(mantissa.size()) < significantDigits; ++p)
      if (*p != '.') mantissa.push_back(*p);
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
    d.digits = mantissa;
  }
  return d;
}

// 2.675 is stored slightly below that value, but its 15 digits are "2675", so two places give
// 2.68.
DecimalDigits roundToDecimals(DecimalDigits d, int decimals) {
  const long keep = static_cast<long>(d.pointPosition) + decimals;  // digits that stay
  if (keep >= static_cast<long>(d.digits.size())) return d;
  // Even the first digit lies beyond the place after the last one kept, so nothing can round up:
  // 0.004 to one place is zero.
  if (keep < 0) return {d.negative, "", 0};
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    long i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
      d.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[static_cast<std::size_t>(i)];
    } else {
      // Every kept digit was 9, or none was kept: 9.96 to one place goes from "99" to "00" to
      // "100" and the point moves right, giving 10; 0.5 to no places gives 1.
      d.digits.insert(d.digits.begin(), '1');
      ++d.pointPosition;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.pointPosition = 0;
  return d;
}

namespace {

// Positions outside the stored digits read as 0, which restores stripped trailing zeros and the
// zeros just after the point.
char digitAt(const DecimalDigits& d, long i) {
  return i >= 0 && i < static_cast<long>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
}

}  // namespace

std::string digitsText(const DecimalDigits& d, bool zeroBeforePoint) {
  if (d.digits.empty()) return "0";
  const int e = d.pointPosition - 1;  // decimal exponent of the first digit
  if (e >= 15 || e < -4) {
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    return text + exponent;
  }
  std::string text;
  if (d.pointPosition <= 0) {
    if (zeroBeforePoint) text.push_back('0');
    text.push_back('.');
    text.append(static_cast<std::size_t>(-d.pointPosition), '0');
    text += d.digits;
    return text;
  }
  for (long i = 0; i < d.pointPosition; ++i) text.push_back(digitAt(d, i));
  if (static_cast<long>(d.digits.size()) > d.pointPosition) {
    text.push_back('.');
    text.append(d.digits, static_cast<std::size_t>(d.pointPosition));
  }
  return text;
}

std::string fixedText(const DecimalDigits& d, int decimals) {
  std::string text;
  if (d.pointPosition <= 0) {
    text = "0";
  } else {
    for (long i = 0; i < d.pointPosition; ++i) text.push_back(digitAt(d, i));
  }
  if (decimals > 0) {
    text.push_back('.');
    for (long i = 0; i < decimals; ++i) text.push_back(digitAt(d, d.pointPosition + i));
  }
  return text;
}

int decimalPlaces(double x) {
  const DecimalDigits d = toDecimalDigits(x, 15);
  return std::max(0, static_cast<int>(d.digits.size()) - d.pointPosition);
}

double workedOutNumber(double x, int inputPlaces, bool halved) {
  if (!std::isfinite(x)) return x;
  // Halving needs the extra place: 2.5 / 2 is 1.25, which one place would turn into 1.3.
  const DecimalDigits d = roundToDecimals(toDecimalDigits(x, 15), std::max(0, inputPlaces) + (halved ? 1 : 0));
  // Returning here also keeps a small negative result from becoming -0.
  if (d.digits.empty()) return 0;
  const std::string text = (d.negative ? "-0." : "0.") + d.digits + "e" + std::to_string(d.pointPosition);
  double value = 0;
  const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), value);
  return read.ec == std::errc() && std::isfinite(value) ? value : x;
}

}  // namespace tabulark
