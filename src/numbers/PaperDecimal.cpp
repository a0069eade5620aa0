// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/PaperDecimal.h"

#include <QLocale>

#include <algorithm>

namespace tabulark {

namespace {

// The magnitudes as digit strings of one scale, most significant digit first.
int compareDigits(const std::string& a, const std::string& b) {
  // Size decides first, which holds because neither string has leading zeros: the operands are
  // normalised and operator+ pads them at the end. With equal sizes, text order is numeric order.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a < b ? -1 : (a > b ? 1 : 0);
}

std::string addDigits(const std::string& a, const std::string& b) {
  std::string sum;
  int carry = 0;
  // The loop runs on while a carry is left, which adds the extra leading column: "95" + "7" gives
  // 2, then 0 with a carry, then 1, so "102".
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry != 0; ++i) {
    int d = carry;
    if (i < a.size()) d += a[a.size() - 1 - i] - '0';
    if (i < b.size()) d += b[b.size() - 1 - i] - '0';
    sum.push_back(static_cast<char>('0' + d % 10));
    carry = d / 10;
  }
  std::reverse(sum.begin(), sum.end());
  return sum;
}

// a - b for a >= b.
std::string subtractDigits(const std::string& a, const std::string& b) {
  std::string difference;
  int borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    int d = a[a.size() - 1 - i] - '0' - borrow;
    if (i < b.size()) d -= b[b.size() - 1 - i] - '0';
    // A negative column takes ten from the next one: "100" - "1" gives 9, 9, 0 from the right, so
    // "099". The result keeps the length of `a`, and normalise() in operator+ removes the leading
    // zero.
    borrow = d < 0 ? 1 : 0;
    difference.push_back(static_cast<char>('0' + d + 10 * borrow));
  }
  std::reverse(difference.begin(), difference.end());
  return difference;
}

// Multiplies by the whole of `n` in one pass, so the carry may have several digits: "25" × 12
// gives 60 (write 0, carry 6), then 24 + 6 = 30 (write 0, carry 3), then 3, so "300". `n` must not
// be negative; operator* takes the sign off first.
std::string timesDigits(const std::string& a, long long n) {
  std::string product;
  long long carry = 0;
  for (std::size_t i = 0; i < a.size() || carry != 0; ++i) {
    long long d = carry;
    if (i < a.size()) d += static_cast<long long>(a[a.size() - 1 - i] - '0') * n;
    product.push_back(static_cast<char>('0' + d % 10));
    carry = d / 10;
  }
  std::reverse(product.begin(), product.end());
  return product;
}

}  // namespace

// Gives each value a single representation, on which isZero() and compareDigits rely. Zero loses
// its sign and exponent; otherwise zeros cut from the end move into the exponent, so "00500" with
// exponent 0 becomes "5" with exponent 2.
void PaperDecimal::normalise() {
  const std::size_t first = digits_.find_first_not_of('0');
  if (first == std::string::npos) {
    digits_.clear();
    exponent_ = 0;
    negative_ = false;
    return;
  }
  digits_.erase(0, first);
  const std::size_t last = digits_.find_last_not_of('0');
  exponent_ += static_cast<int>(digits_.size() - 1 - last);
  digits_.erase(last + 1);
}

std::optional<PaperDecimal> PaperDecimal::fromText(const QString& text) {
  const QString t = text.trimmed();
  PaperDecimal p;
  qsizetype i = 0;
  if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) p.negative_ = t[i++] == QLatin1Char('-');
  bool anyDigit = false;
  bool point = false;
  for (; i < t.size(); ++i) {
    const QChar c = t[i];
    // isDigit() also accepts the digits of other scripts, such as full-width ones; the second test
    // keeps to ASCII, so the cast to char is exact.
    if (c.isDigit() && c.unicode() < 128) {
      p.digits_.push_back(static_cast<char>(c.unicode()));
      if (point) --p.exponent_;
      anyDigit = true;
    } else if (c == QLatin1Char('.') && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return std::nullopt;
  // Whatever follows the digits has to be a complete exponent: "12cm", "1.2.3" and "1E" all give
  // nothing, unlike leadingNumber, which takes the number at the front.
  if (i < t.size()) {
    if (t[i] != QLatin1Char('E') && t[i] != QLatin1Char('e')) return std::nullopt;
    bool ok = false;
    const int e = t.mid(i + 1).toInt(&ok);
    if (!ok) return std::nullopt;
    p.exponent_ += e;
  }
  p.normalise();
  return p;
}

// `x` has to be finite: the texts of infinity and NaN hold no digits, so fromText would return
// nothing to dereference.
PaperDecimal PaperDecimal::fromDouble(double x) {
  return *fromText(QString::number(x, 'e', QLocale::FloatingPointShortest));
}

PaperDecimal PaperDecimal::fromInt(long long n) { return *fromText(QString::number(n)); }

PaperDecimal PaperDecimal::operator+(const PaperDecimal& other) const {
  if (isZero()) return other;
  if (other.isZero()) return *this;
  // Both operands are brought to the smaller exponent by appending zeros: 1.5 + 0.25 becomes "150"
  // + "25" at exponent -2, giving "175", which is 1.75.
  const int scale = std::min(exponent_, other.exponent_);
  const std::string a = digits_ + std::string(static_cast<std::size_t>(exponent_ - scale), '0');
  const std::string b = other.digits_ + std::string(static_cast<std::size_t>(other.exponent_ - scale), '0');
  PaperDecimal sum;
  sum.exponent_ = scale;
  if (negative_ == other.negative_) {
    sum.digits_ = addDigits(a, b);
    sum.negative_ = negative_;
  } else if (compareDigits(a, b) >= 0) {
    sum.digits_ = subtractDigits(a, b);
    sum.negative_ = negative_;
  } else {
    sum.digits_ = subtractDigits(b, a);
    sum.negative_ = other.negative_;
  }
  sum.normalise();
  return sum;
}

PaperDecimal PaperDecimal::operator-(const PaperDecimal& other) const {
  PaperDecimal negated = other;
  if (!negated.isZero()) negated.negative_ = !negated.negative_;
  return *this + negated;
}

PaperDecimal PaperDecimal::operator*(long long n) const {
  PaperDecimal product = *this;
  if (n < 0) {
    product.negative_ = !product.negative_;
    n = -n;
  }
  product.digits_ = timesDigits(digits_, n);
  product.normalise();
  return product;
}

PaperDecimal PaperDecimal::half() const {
  // Half is five tenths, so no division is needed: 0.7 × 5 = 3.5, and one exponent lower gives
  // 0.35. For zero, normalise() puts the lowered exponent back to 0.
  PaperDecimal h = *this * 5;
  --h.exponent_;
  h.normalise();
  return h;
}

int PaperDecimal::compare(const PaperDecimal& other) const {
  const PaperDecimal difference = *this - other;
  if (difference.isZero()) return 0;
  return difference.negative_ ? -1 : 1;
}

QString PaperDecimal::text() const {
  if (isZero()) return QStringLiteral("0");
  const QString sign = negative_ ? QStringLiteral("-") : QString();
  const QString digits = QString::fromLatin1(digits_.data(), static_cast<qsizetype>(digits_.size()));
  const auto n = static_cast<int>(digits.size());
  // The place of the leading digit: 0 for the ones, -1 for the tenths.
  const int lead = exponent_ + n - 1;
  // 0.0001 has its leading digit at -4 and stays plain; 0.00001 is at -5 and becomes "1E-05".
  if (lead >= 15 || lead < -4) {
    const QString mantissa = n == 1 ? digits : digits.left(1) + QLatin1Char('.') + digits.mid(1);
    return sign + mantissa +
           QStringLiteral("E%1%2")
               .arg(lead < 0 ? QLatin1Char('-') : QLatin1Char('+'))
               .arg(std::abs(lead), 2, 10, QLatin1Char('0'));
  }
  if (exponent_ >= 0) return sign + digits + QString(exponent_, QLatin1Char('0'));
  // The point falls inside the digits: "125" with exponent -1 has lead 1, so two digits stand
  // before it, "12.5".
  if (lead >= 0) return sign + digits.left(lead + 1) + QLatin1Char('.') + digits.mid(lead + 1);
  // "25" with exponent -3 has lead -2, so one zero follows the point: "0.025".
  return sign + QStringLiteral("0.") + QString(-lead - 1, QLatin1Char('0')) + digits;
}

}  // namespace tabulark
