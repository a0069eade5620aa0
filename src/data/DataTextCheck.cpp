#include "data/DataTextCheck.h"

namespace tabulark {

QStringList DataTextCheck::statusLines() const { return {}; }

DataTextCheck checkDataText(const QString&, int) { return {}; }

}  // namespace tabulark
