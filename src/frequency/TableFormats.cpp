#include "frequency/TableFormats.h"

#include "data/DecimalDigits.h"

#include <cmath>

namespace tabulark {

namespace {

// The digits of d as a plain decimal text, never in exponent form: "80", "80.5", "0.25",
// "100000000000000000000", "0.00001".
QString plainText(const DecimalDigits& d) {
  if (d.digits.empty()) return QStringLiteral("0");
  std::string text;
  const auto count = static_cast<long>(d.digits.size());
  if (d.pointPosition <= 0) {
    text = "0." + std::string(static_cast<std::size_t>(-d.pointPosition), '0') + d.digits;
  } else {
    text = d.digits.substr(0, static_cast<std::size_t>(std::min<long>(count, d.pointPosition)));
    if (count < d.pointPosition)
      text.append(static_cast<std::size_t>(d.pointPosition - count), '0');
    else if (count > d.pointPosition)
      text += "." + d.digits.substr(static_cast<std::size_t>(d.pointPosition));
  }
  return QString::fromLatin1(d.negative ? "-" : "") + QString::fromStdString(text);
}

// The digits formatFixed shows: rounded from the 15 significant digits the number is shown
// with, so that 1.005 gives 1.01 as on paper.
DecimalDigits shownDigits(double x, int decimals) { return roundToDecimals(toDecimalDigits(x, 15), decimals); }

}  // namespace

QString formatPadded(double x, int width) {
  const QString text = std::isfinite(x) ? plainText(toDecimalDigits(x, 15)) : QString();
  return text.rightJustified(width, QLatin1Char(' '));
}

QString formatFixed(double x, int decimals) {
  if (!std::isfinite(x)) return {};
  const char* sign = showsBelowZero(x, decimals) ? "-" : "";
  return QString::fromLatin1(sign) + QString::fromStdString(fixedText(shownDigits(x, decimals), decimals));
}

bool showsBelowZero(double x, int decimals) {
  if (!std::isfinite(x)) return x < 0;
  const DecimalDigits d = shownDigits(x, decimals);
  return d.negative && !d.digits.empty();
}

}  // namespace tabulark
