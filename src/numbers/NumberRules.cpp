// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/NumberRules.h"

#include "numbers/DecimalDigits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace tabulark {

namespace {

// Reads the characters of a text one at a time, skipping blanks, tabs and line feeds.
class NumberReader {
 public:
  // Skipping here, and again in next(), keeps the reader standing on a meaningful character or at
  // the end, so the parsing code below needs no blank handling of its own.
  explicit NumberReader(const QString& text) : text_(text) { skip(); }
  // Past the end this gives the null character, which is no digit, sign or letter the parser looks
  // for, so its loops stop there without a bounds check.
  QChar peek() const { return at_ < text_.size() ? text_[at_] : QChar(); }
  qsizetype at() const { return at_; }
  bool atDigit() const { return peek() >= QLatin1Char('0') && peek() <= QLatin1Char('9'); }
  void next() {
    ++at_;
    skip();
  }
  // `c` has to be given in lower case, because the text's character alone is folded: take('h')
  // accepts both "H" and "h".
  bool take(char c) {
    if (peek().toLower() != QLatin1Char(c)) return false;
    next();
    return true;
  }

 private:
  void skip() {
    while (at_ < text_.size() &&
           (text_[at_] == QLatin1Char(' ') || text_[at_] == QLatin1Char('\t') || text_[at_] == QLatin1Char('\n')))
      ++at_;
  }
  // Held by reference: the text has to outlive the reader.
  const QString& text_;
  qsizetype at_ = 0;
};

int digitValue(QChar c) {
  const char16_t u = c.toLower().unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return 10 + (u - u'a');
  // 99 is above both bases, so the digit loop in radixNumber ends on such a character just as it
  // ends on an "8" in base 8.
  return 99;
}

// "&H" and "&O": an unsigned whole number in base 16 or 8; 0 without a digit.
double radixNumber(NumberReader& r, int base) {
  // Accumulated in a double, so a long run of digits loses low bits instead of wrapping round:
  // "&H1F" gives 1 × 16 + 15 = 31.
  double value = 0;
  for (int digit = digitValue(r.peek()); digit < base; digit = digitValue(r.peek())) {
    value = value * base + digit;
    r.next();
  }
  return value;
}

// Enough significant digits for a correctly rounded double; the rest only decide the
// rounding, which one more non-zero digit keeps.
constexpr std::size_t kMaxSignificant = 800;
constexpr long kExponentLimit = 100000;

double decimalNumber(NumberReader& r) {
  bool negative = false;
  if (r.peek() == QLatin1Char('+') || r.peek() == QLatin1Char('-')) {
    negative = r.peek() == QLatin1Char('-');
    r.next();
  }
  std::string digits;  // significant digits, no leading zeros
  long exponent = 0;   // value = digits × 10^exponent
  bool dropped = false;
  bool any = false;
  // Leading zeros are not stored, but those after the point still lower the exponent: "0.0250"
  // leaves digits "250" and exponent -4, which is 0.025.
  auto addDigit = [&](char c, bool fraction) {
    any = true;
    if (digits.empty() && c == '0') {
      if (fraction) --exponent;
      return;
    }
    if (digits.size() < kMaxSignificant) {
      digits.push_back(c);
      if (fraction) --exponent;
    } else {
      dropped = dropped || c != '0';
      // A whole-number digit that is not stored still makes the value ten times larger; a fraction
      // digit that is not stored changes no place.
      if (!fraction) ++exponent;
    }
  };
  while (r.atDigit()) {
    addDigit(static_cast<char>(r.peek().unicode()), false);
    r.next();
  }
  if (r.peek() == QLatin1Char('.')) {
    r.next();
    while (r.atDigit()) {
      addDigit(static_cast<char>(r.peek().unicode()), true);
      r.next();
    }
  }
  if (!any) return 0;
  const QChar e = r.peek().toLower();
  if (e == QLatin1Char('e') || e == QLatin1Char('d')) {
    // The letter is consumed even when no exponent digits follow, so "12e" reads as 12 with a
    // length of 3.
    r.next();
    bool expNegative = false;
    if (r.peek() == QLatin1Char('+') || r.peek() == QLatin1Char('-')) {
      expNegative = r.peek() == QLatin1Char('-');
      r.next();
    }
    long written = 0;
    while (r.atDigit()) {
      // Capped at each step, so the product stays within a long however many digits are written.
      written = std::min(kExponentLimit, written * 10 + (r.peek().unicode() - '0'));
      r.next();
    }
    exponent += expNegative ? -written : written;
  }
  if (digits.empty()) return negative ? -0.0 : 0.0;
  if (dropped) {
    // Stands for the non-zero tail: without it, a value just above the midpoint of two doubles
    // would look like an exact tie and could round down.
    digits.push_back('1');
    --exponent;
  }
  exponent = std::clamp(exponent, -kExponentLimit, kExponentLimit);
  // Without a decimal point the text reads the same whatever the locale's point is.
  const std::string text = (negative ? "-" : "") + digits + "e" + std::to_string(exponent);
  return std::strtod(text.c_str(), nullptr);
}

double readNumber(NumberReader& r) {
  if (r.peek() == QLatin1Char('&')) {
    r.next();
    if (r.take('h')) return radixNumber(r, 16);
    if (r.take('o')) return radixNumber(r, 8);
    // The "&" is already consumed here, so leadingNumberLength counts it although the value is 0.
    return 0;
  }
  return decimalNumber(r);
}

}  // namespace

double leadingNumber(const QString& text) {
  NumberReader r(text);
  return readNumber(r);
}

// Runs the same parse as leadingNumber and discards the value, so the length and the value cannot
// disagree about where the number ends.
qsizetype leadingNumberLength(const QString& text) {
  NumberReader r(text);
  readNumber(r);
  return r.at();
}

namespace {

QString latin1Text(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString canonicalText(double x) {
  const DecimalDigits d = toDecimalDigits(x, 15);
  // Negative zero has no digits and so takes the blank, like other values that are not below zero.
  std::string text = d.negative && !d.digits.empty() ? "-" : " ";
  text += digitsText(d, false);
  return latin1Text(text);
}

int decimalsOf(const QString& canonical) { return decimalPlaces(leadingNumber(canonical)); }

QString numberText(double x, int digits) {
  if (!std::isfinite(x)) return {};
  const DecimalDigits d = toDecimalDigits(x, digits);
  std::string text = d.negative && !d.digits.empty() ? "-" : "";
  text += digitsText(d, true);
  return latin1Text(text);
}

QString numberText(const Number& n) {
  if (!n.hasValue) return {};
  return numberText(n.value, n.single ? 7 : 15);
}

}  // namespace tabulark
