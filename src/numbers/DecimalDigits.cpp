// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/DecimalDigits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tabulark {

namespace {

// The value of the digits, read with strtod from a whole-number mantissa and an exponent:
// a text without a decimal point reads the same whatever the locale's point is.
double valueOf(const DecimalDigits& d) {
  const std::string text =
      (d.negative ? "-" : "") + d.digits + "e" + std::to_string(d.pointPosition - static_cast<long>(d.digits.size()));
  return std::strtod(text.c_str(), nullptr);
}

// The first `count` significant digits of |x|, rounded to nearest, and its decimal exponent.
// printf writes the locale's decimal point after the first digit; only the digits are kept.
std::string scientificDigits(double x, int count, int& exponent) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, std::fabs(x));
  std::string digits;
  const char* p = buffer;
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits.push_back(*p);
  exponent = std::atoi(p + 1);
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return digits;
}

}  // namespace

DecimalDigits toDecimalDigits(double x, int significantDigits) {
  DecimalDigits d;
  if (x == 0.0 || !std::isfinite(x)) return d;
  d.negative = x < 0;
  int exponent = 0;
  d.digits = scientificDigits(x, significantDigits, exponent);
  d.pointPosition = exponent + 1;
  if (exponent >= 308 && !std::isfinite(valueOf(d))) {
    // Rounding the largest doubles to nearest would give a text beyond the double range
    // (1.79769313486232E+308); those are cut instead, so every text reads back as a number.
    d.digits = scientificDigits(x, 21, exponent).substr(0, static_cast<std::size_t>(significantDigits));
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  }
  return d;
}

DecimalDigits roundToDecimals(DecimalDigits d, int decimals) {
  const long keep = static_cast<long>(d.pointPosition) + decimals;  // digits that stay
  if (keep >= static_cast<long>(d.digits.size())) return d;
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
      d.digits.insert(d.digits.begin(), '1');
      ++d.pointPosition;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.pointPosition = 0;
  return d;
}

namespace {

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
  const DecimalDigits d = roundToDecimals(toDecimalDigits(x, 15), std::max(0, inputPlaces) + (halved ? 1 : 0));
  if (d.digits.empty()) return 0;
  const double value = valueOf(d);
  return std::isfinite(value) ? value : x;
}

}  // namespace tabulark
