// PLACEHOLDER: the frequency subsystem is being built; these bodies only let the program link.
#include "app/Program.h"
#include "frequency/FrequencyTable.h"

namespace tabulark {

void createFrequencyTable(Program&) {}

}  // namespace tabulark
