#include "frequency/TableFormats.h"

#include "data/DecimalDigits.h"
#include "data/NumberRules.h"

#include <cmath>

namespace tabulark {

QString formatPadded(double x, int width) { return numberText(x).rightJustified(width, QLatin1Char(' ')); }

QString formatFixed(double x, int decimals) {
  if (!std::isfinite(x)) return {};
  // Rounded from the 15 significant digits the number is shown with, so that 1.005
  // gives 1.01 as on paper.
  const DecimalDigits d = roundToDecimals(toDecimalDigits(x, 15), decimals);
  const char* sign = d.negative && !d.digits.empty() ? "-" : "";
  return QString::fromLatin1(sign) + QString::fromStdString(fixedText(d, decimals));
}

}  // namespace tabulark
