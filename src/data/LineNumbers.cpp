#include "data/LineNumbers.h"

#include "core/AppState.h"
#include "data/NumberRules.h"

namespace tabulark {

// A slot that has never been read holds the empty text and 0, which is what the empty text
// reads as.
double lineNumber(DataSet& d, int i) {
  const auto slot = static_cast<std::size_t>(i);
  if (d.numberTexts[slot] != d.dataLines[slot]) keepLineNumber(d, i, leadingNumber(d.dataLines[slot]));
  return d.numbers[slot];
}

void keepLineNumber(DataSet& d, int i, double number) {
  const auto slot = static_cast<std::size_t>(i);
  d.numberTexts[slot] = d.dataLines[slot];
  d.numbers[slot] = number;
}

}  // namespace tabulark
