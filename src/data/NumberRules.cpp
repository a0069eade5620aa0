// PLACEHOLDER: being written.
#include "data/NumberRules.h"

namespace tabulark {

// Converts between text and doubles; text that is not a number as a whole reads as 0, and a Number
// without a value becomes the empty text.
double leadingNumber(const QString& text) { return text.trimmed().toDouble(); }
QString canonicalText(double x) { return QString::number(x, 'g', 15); }
QString numberText(double x, int digits) { return QString::number(x, 'g', digits); }
QString numberText(const Number& n) {
  return n.hasValue ? numberText(n.value, n.single ? 7 : 15) : QString();
}

}  // namespace tabulark
