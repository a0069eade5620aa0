// PLACEHOLDER: being written.
#include "frequency/TableFormats.h"

namespace tabulark {

QString formatPadded(double x, int width) { return QString::number(x).rightJustified(width); }
QString formatFixed(double x, int decimals) { return QString::number(x, 'f', decimals); }

}  // namespace tabulark
