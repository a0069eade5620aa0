// PLACEHOLDER: the frequency subsystem is being built; these bodies only let the program link.
#include "app/Program.h"
#include "frequency/FrequencyTable.h"
#include "frequency/TableFormats.h"

namespace tabulark {

void createFrequencyTable(Program&) {}
QString formatPadded(double x, int width) { return QString::number(x).rightJustified(width); }
QString formatFixed(double x, int decimals) { return QString::number(x, 'f', decimals); }

}  // namespace tabulark
