// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/TableFormats.h"

#include "numbers/DecimalDigits.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tabulark {

namespace {

// The digits of d as a plain decimal text with its sign, never in exponent form: "80",
// "-80.5", "0.25", "100000000000000000000", "0.00001".
std::string plainText(const DecimalDigits& d) {
  // Returns before the sign is looked at, so a negative zero reads "0".
  if (d.digits.empty()) return "0";
  std::string text = d.negative ? "-" : "";
  const auto count = static_cast<long>(d.digits.size());
  if (d.pointPosition <= 0) {
    text += "0.";
    // A point position of 0 or below counts the zeros before the first digit: "25" at -1 gives
    // "0.025".
    text.append(static_cast<std::size_t>(-d.pointPosition), '0');
    text += d.digits;
  } else {
    // With the point at 2, "8" is filled up to "80" and "805" is split into "80.5"; when the count
    // equals the position, neither zeros nor a point are added.
    text.append(d.digits, 0, static_cast<std::size_t>(std::min<long>(count, d.pointPosition)));
    if (count < d.pointPosition) {
      text.append(static_cast<std::size_t>(d.pointPosition - count), '0');
    } else if (count > d.pointPosition) {
      text.push_back('.');
      text.append(d.digits, static_cast<std::size_t>(d.pointPosition));
    }
  }
  return text;
}

// The digits formatFixed shows: rounded from the 15 significant digits the number is shown
// with, so that 1.005 gives 1.01 as on paper.
DecimalDigits shownDigits(double x, int decimals) { return roundToDecimals(toDecimalDigits(x, 15), decimals); }

QString latin1Text(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::string paddedLatin1(double x, int width) {
  // A value that is not finite becomes an empty text and is then padded, so its column keeps its
  // width.
  std::string text = std::isfinite(x) ? plainText(toDecimalDigits(x, 15)) : std::string();
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string fixedLatin1(double x, int decimals) {
  if (!std::isfinite(x)) return {};
  const DecimalDigits d = shownDigits(x, decimals);
  // The sign is decided after rounding: -0.004 with two decimals has no digits left and gives
  // "0.00", not "-0.00".
  std::string text = d.negative && !d.digits.empty() ? "-" : "";
  text += fixedText(d, decimals);
  return text;
}

QString formatPadded(double x, int width) { return latin1Text(paddedLatin1(x, width)); }

QString formatFixed(double x, int decimals) { return latin1Text(fixedLatin1(x, decimals)); }

bool showsBelowZero(double x, int decimals) {
  // True for minus infinity, false for plus infinity and NaN.
  if (!std::isfinite(x)) return x < 0;
  // Uses the same rounding as fixedLatin1, so the answer matches the sign that is shown.
  const DecimalDigits d = shownDigits(x, decimals);
  return d.negative && !d.digits.empty();
}

namespace {

std::string classBoundLatin1(double bound, double classWidth) {
  const double tenfold = 10 * classWidth;
  if (tenfold - std::floor(tenfold) > 0) return fixedLatin1(bound, 2);
  if (classWidth - std::floor(classWidth) > 0) return fixedLatin1(bound, 1);
  return paddedLatin1(bound, 3);
}

}  // namespace

QString classBoundText(double bound, double classWidth) {
  const std::string text = classBoundLatin1(bound, classWidth);
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString classText(double classStart, double classWidth, int i) {
  // Each bound is multiplied out from the start instead of added up row by row, so rounding errors
  // do not build up, and the upper bound of row i is computed exactly as the lower bound of row i
  // + 1.
  const double lower = classStart + i * classWidth;
  const double upper = classStart + (i + 1) * classWidth;
  const std::string from = classBoundLatin1(lower, classWidth);
  const std::string to = classBoundLatin1(upper, classWidth);
  // The wave dash is outside Latin-1, so it is appended as UTF-16 between the two Latin-1 bounds.
  const QStringView between = u" ～ ";
  QString text;
  text.reserve(static_cast<qsizetype>(from.size() + to.size()) + between.size());
  text.append(QLatin1StringView(from.data(), static_cast<qsizetype>(from.size())));
  text.append(between);
  text.append(QLatin1StringView(to.data(), static_cast<qsizetype>(to.size())));
  return text;
}

}  // namespace tabulark
