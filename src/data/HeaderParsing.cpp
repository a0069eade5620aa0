// PLACEHOLDER: being written.
#include "data/HeaderParsing.h"

#include "app/Program.h"

namespace tabulark {

HeaderSplit splitHeaderLine(const QString& line) { return {line, {}}; }
HeaderSplit splitUnit(const QString& part) { return {part, {}}; }
void parseHeaders(Program&) {}

}  // namespace tabulark
