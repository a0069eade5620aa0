// The number texts of the table, the graph and the stored values were made cheaper (whole
// numbers without the scientific conversion, each text built once, numbers of few digits
// read without strtod). The former code stays here, unchanged, as the reference: over many
// values the new texts must be the same, character for character, and the numbers read the
// same, bit for bit.

#include "data/DecimalDigits.h"
#include "data/NumberRules.h"
#include "data/TableFormats.h"
#include "frequency/TableDrawing.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace tabulark {
namespace {

namespace former {

// Parses the digits back as 0.DIGITS × 10^pointPosition. A value rounded past the largest double
// makes from_chars report out of range, so the result is false.
bool readsBackFinite(const DecimalDigits& d) {
  const std::string text = "0." + d.digits + "e" + std::to_string(d.pointPosition);
  double value = 0;
  const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), value);
  return read.ec == std::errc() && std::isfinite(value);
}

// Digits d1d2d3... with pointPosition p stand for 0.d1d2d3... × 10^p. For 1234.5 at 3 digits,
// to_chars writes 1.23e+03, giving digits "123" and pointPosition 4. Zero and non-finite input
// return early with no digits and no sign, which the text functions read as "0"; this is also why
// -0.0 loses its minus.
DecimalDigits toDecimalDigits(double x, int significantDigits) {
  DecimalDigits d;
  if (x == 0.0 || !std::isfinite(x)) return d;
  d.negative = x < 0;
  char buffer[128];
  // One byte is held back because to_chars writes no terminator, and the atoi below needs one.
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
  // The scientific form has one digit before the point while this form has none, hence the extra
  // one.
  d.pointPosition = exponent + 1;
  // Rounding up near the top of the range can give a number no double holds: the largest double,
  // 1.7976931348623157e308, becomes 1.79769313486232e308 at 15 digits. Such a value is written
  // again with 21 digits and cut off instead of rounded, ending in ...231. The exponent stays 308,
  // so pointPosition remains valid.
  if (exponent >= 308 && !former::readsBackFinite(d)) {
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

// Positions outside the stored digits read as '0', which restores the trailing zeros that
// toDecimalDigits stripped. The calls are qualified with former:: because a DecimalDigits argument
// also brings in the functions of its own namespace, and a current one with the same signature
// would make a bare call ambiguous.
char digitAt(const DecimalDigits& d, long i) {
  return i >= 0 && i < static_cast<long>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
}

// Writes the magnitude only; the callers put the sign in front. zeroBeforePoint chooses between
// "0.05" and ".05".
std::string digitsText(const DecimalDigits& d, bool zeroBeforePoint) {
  if (d.digits.empty()) return "0";
  const int e = d.pointPosition - 1;
  // The exponent form starts at 1e15 and below 1e-4: 999999999999999 (e = 14) and 0.0001 (e = -4)
  // stay plain, while 1e15 becomes "1E+15" and 0.00009999 becomes "9.999E-05".
  if (e >= 15 || e < -4) {
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    return text + exponent;
  }
  std::string text;
  // The value is below 1, so -pointPosition zeros follow the point: 0.05 has digits "5" and
  // pointPosition -1, which gives one zero.
  if (d.pointPosition <= 0) {
    if (zeroBeforePoint) text = "0";
    text += "." + std::string(static_cast<std::size_t>(-d.pointPosition), '0') + d.digits;
    return text;
  }
  for (long i = 0; i < d.pointPosition; ++i) text.push_back(former::digitAt(d, i));
  if (static_cast<long>(d.digits.size()) > d.pointPosition)
    text += "." + d.digits.substr(static_cast<std::size_t>(d.pointPosition));
  return text;
}

// The first character is a minus or a space, so 0.5 gives " .5" and -0.5 gives "-.5". Non-finite
// input has no digits and comes out as " 0".
QString canonicalText(double x) {
  const DecimalDigits d = former::toDecimalDigits(x, 15);
  const char* sign = d.negative && !d.digits.empty() ? "-" : " ";
  return QString::fromLatin1(sign) + QString::fromStdString(former::digitsText(d, false));
}

// Differs from canonicalText in three ways: no space for a positive sign, a zero before the point,
// and an empty text for non-finite input.
QString numberText(double x, int digits) {
  if (!std::isfinite(x)) return {};
  const DecimalDigits d = former::toDecimalDigits(x, digits);
  const char* sign = d.negative && !d.digits.empty() ? "-" : "";
  return QString::fromLatin1(sign) + QString::fromStdString(former::digitsText(d, true));
}

// Never switches to the exponent form, so the length grows with the magnitude: 1e20 is written as
// a 1 and 20 zeros.
QString plainText(const DecimalDigits& d) {
  if (d.digits.empty()) return QStringLiteral("0");
  std::string text;
  const auto count = static_cast<long>(d.digits.size());
  if (d.pointPosition <= 0) {
    text = "0." + std::string(static_cast<std::size_t>(-d.pointPosition), '0') + d.digits;
  } else {
    text = d.digits.substr(0, static_cast<std::size_t>(std::min<long>(count, d.pointPosition)));
    // Fewer digits than places before the point: "12" with pointPosition 4 is filled up to "1200".
    if (count < d.pointPosition)
      text.append(static_cast<std::size_t>(d.pointPosition - count), '0');
    else if (count > d.pointPosition)
      text += "." + d.digits.substr(static_cast<std::size_t>(d.pointPosition));
  }
  return QString::fromLatin1(d.negative ? "-" : "") + QString::fromStdString(text);
}

// Rounds twice, first to 15 significant digits and then to the decimals. 1.005 is stored slightly
// below that value, but the first step yields exactly "1005", so the second starts from the
// decimal a reader sees. roundToDecimals has no copy in this namespace; it is the current
// function.
DecimalDigits shownDigits(double x, int decimals) { return roundToDecimals(toDecimalDigits(x, 15), decimals); }

// Decides the minus from the rounded digits, so a small negative value whose digits all round away
// shows none. Negative infinity counts as below zero, NaN does not.
bool showsBelowZero(double x, int decimals) {
  if (!std::isfinite(x)) return x < 0;
  const DecimalDigits d = former::shownDigits(x, decimals);
  return d.negative && !d.digits.empty();
}

// Non-finite input becomes a field of blanks. A text longer than the width is kept whole, since
// rightJustified does not truncate by default.
QString formatPadded(double x, int width) {
  const QString text = std::isfinite(x) ? former::plainText(former::toDecimalDigits(x, 15)) : QString();
  return text.rightJustified(width, QLatin1Char(' '));
}

QString formatFixed(double x, int decimals) {
  if (!std::isfinite(x)) return {};
  const char* sign = former::showsBelowZero(x, decimals) ? "-" : "";
  return QString::fromLatin1(sign) + QString::fromStdString(fixedText(former::shownDigits(x, decimals), decimals));
}

QString classBoundText(double bound, double classWidth) {
  const double tenfold = 10 * classWidth;
  if (tenfold - std::floor(tenfold) > 0) return former::formatFixed(bound, 2);
  if (classWidth - std::floor(classWidth) > 0) return former::formatFixed(bound, 1);
  return former::formatPadded(bound, 3);
}

// Both bounds are multiplied out from the start instead of added up, so the upper bound of class i
// and the lower bound of class i + 1 are the same expression. Start 80, width 5, i = 2 gives " 90
// ～  95".
QString classText(double classStart, double classWidth, int i) {
  const double lower = classStart + i * classWidth;
  const double upper = classStart + (i + 1) * classWidth;
  return former::classBoundText(lower, classWidth) + QStringLiteral(" ～ ") + former::classBoundText(upper, classWidth);
}

}  // namespace former

// Whole numbers around every length up to the double's exact range, tenths, hundredths and
// eighths as the table and the graph show them, the edges of the ranges and of the exponent
// form, and random doubles of every magnitude.
std::vector<double> manyValues() {
  std::vector<double> v;
  for (int k = -3000; k <= 3000; ++k) {
    // The quotients and the products below can differ in the last bit for the same decimal, so
    // both kinds are kept.
    v.push_back(k);
    v.push_back(k / 10.0);
    v.push_back(k / 100.0);
    v.push_back(k / 8.0);
    v.push_back(k * 0.01);
    v.push_back(k * 0.1 + 0.05);
  }
  // Steps around each power of ten, where the number of digits changes, from 1 to 1e16.
  for (double p = 1; p < 1e17; p *= 10)
    for (double d : {-2.0, -1.0, 0.0, 1.0, 2.0}) {
      v.push_back(p + d);
      v.push_back(-(p + d));
      v.push_back(p * 9.99);
    }
  const double specials[] = {-0.0,
                             9007199254740992.0,
                             9007199254740993.0,
                             999999999999999.0,
                             999999999999999.5,
                             1e15,
                             1e-4,
                             0.0001,
                             0.00009999,
                             123456789012345.0,
                             1234567.0,
                             12345678.0,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<float>::max(),
                             0.1 + 0.2,
                             1.005,
                             2.675,
                             -0.125,
                             0.575};
  v.insert(v.end(), std::begin(specials), std::end(specials));
  // The fixed seed and the plain remainders give the same values on every run; the engine's
  // sequence is set by the C++ standard.
  std::mt19937_64 random(20261222);
  for (int n = 0; n < 20000; ++n) {
    // Random bits taken as a double spread over all exponents, unlike random decimals. Infinities
    // and NaNs are dropped here.
    const std::uint64_t bits = random();
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    if (std::isfinite(x)) v.push_back(x);
    // Whole numbers from -1e15 to 1e15 - 1, thus at most 15 digits apart from -1e15 itself.
    v.push_back(static_cast<double>(static_cast<std::int64_t>(random() % 2000000000000000) - 1000000000000000));
    v.push_back(static_cast<double>(random() % 100000) / 1000.0);
  }
  return v;
}

TEST(FormerNumberTexts, StoredAndShownTextsAreTheSame) {
  for (const double x : manyValues()) {
    // Hexfloat names the failing double exactly, where a rounded decimal could stand for several.
    SCOPED_TRACE(::testing::Message() << std::hexfloat << x);
    ASSERT_EQ(canonicalText(x), former::canonicalText(x));
    ASSERT_EQ(numberText(x, 15), former::numberText(x, 15));
    ASSERT_EQ(numberText(x, 7), former::numberText(x, 7));
    // Comparing the parts before the texts shows whether a difference comes from the digits or
    // from writing them out.
    for (const int digits : {1, 3, 15}) {
      const DecimalDigits now = toDecimalDigits(x, digits);
      const DecimalDigits before = former::toDecimalDigits(x, digits);
      ASSERT_EQ(now.negative, before.negative);
      ASSERT_EQ(now.digits, before.digits);
      ASSERT_EQ(now.pointPosition, before.pointPosition);
      ASSERT_EQ(digitsText(now, true), former::digitsText(before, true));
      ASSERT_EQ(digitsText(now, false), former::digitsText(before, false));
    }
  }
}

TEST(FormerNumberTexts, TableTextsAreTheSame) {
  std::vector<double> values = manyValues();
  // manyValues holds finite numbers only, so the blank and empty results for non-finite input are
  // covered from here.
  values.push_back(std::numeric_limits<double>::infinity());
  values.push_back(-std::numeric_limits<double>::infinity());
  values.push_back(std::numeric_limits<double>::quiet_NaN());
  for (const double x : values) {
    SCOPED_TRACE(::testing::Message() << std::hexfloat << x);
    for (const int width : {2, 3}) ASSERT_EQ(formatPadded(x, width), former::formatPadded(x, width));
    for (const int decimals : {0, 1, 2}) {
      ASSERT_EQ(formatFixed(x, decimals), former::formatFixed(x, decimals));
      ASSERT_EQ(showsBelowZero(x, decimals), former::showsBelowZero(x, decimals));
    }
  }
}

TEST(FormerNumberTexts, ClassTextsAreTheSame) {
  const double starts[] = {0, 80, -20, 0.5, 1.25, 140, 0.1, -0.05, 99802, 1e14, 123.456};
  // The widths reach all three branches of classBoundText: 0.25 two decimals, 0.5 one, 5 none
  // forced.
  const double widths[] = {1, 2, 5, 13, 150, 0.5, 0.1, 0.25, 0.05, 2.5, 0.01, 1e13, -5, 0.3};
  for (const double start : starts)
    for (const double width : widths)
      for (int i = 0; i <= 40; ++i) {
        SCOPED_TRACE(::testing::Message() << start << " " << width << " " << i);
        ASSERT_EQ(classText(start, width, i), former::classText(start, width, i));
        ASSERT_EQ(classBoundText(start + i * width, width), former::classBoundText(start + i * width, width));
      }
}

// Numbers of up to 15 digits are no longer read through strtod; strtod stays the reference.
TEST(FormerNumberTexts, NumbersReadTheSameAsByStrtod) {
  // strtod follows the process locale, where the decimal point may be a comma; a fixed "C" locale
  // keeps the reference independent of it.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  std::vector<std::string> texts;
  // Canonical texts of non-negative numbers begin with a space, which strtod skips, so
  // leadingNumber has to accept it too.
  for (const double x : manyValues()) texts.push_back(canonicalText(x).toStdString());
  std::mt19937_64 random(1222);
  for (int n = 0; n < 50000; ++n) {
    // Up to 17 digits with the point anywhere, and exponents up to ±30.
    std::string text = random() % 2 ? "-" : "";
    const int length = 1 + static_cast<int>(random() % 17);
    // A point equal to length is never reached in the loop, which leaves a whole number; 0 gives a
    // text such as ".123".
    const int point = static_cast<int>(random() % static_cast<std::uint64_t>(length + 1));
    for (int i = 0; i < length; ++i) {
      if (i == point) text.push_back('.');
      text.push_back(static_cast<char>('0' + random() % 10));
    }
    // About a third of the texts get an exponent; the cast to int comes before the subtraction so
    // that it can go negative.
    if (random() % 3 == 0) text += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
    texts.push_back(text);
  }
  // Edges by hand: 15 against 16 digits, and 1e22, the largest power of ten a double holds
  // exactly, against 1e23.
  for (const char* text : {"0.1", "0.3", "123456789012345", "1234567890123456", "9007199254740993", "1e22", "1e23",
                           "4.35", "0.000001", "1e-22", "999999999999999e-22", ".5", "5."})
    texts.emplace_back(text);
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const double expected = strtod_l(text.c_str(), nullptr, c);
    const double read = leadingNumber(QString::fromStdString(text));
    // 0.0 and -0.0 compare equal, so a text such as "-0" needs its sign checked separately.
    ASSERT_EQ(std::signbit(read), std::signbit(expected));
    ASSERT_EQ(read, expected);
  }
}

}  // namespace
}  // namespace tabulark
