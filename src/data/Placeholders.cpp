// PLACEHOLDER: the data subsystem is being built; these bodies only let the program link.
#include "app/Program.h"
#include "data/DataFileEditing.h"
#include "data/DataLoading.h"
#include "data/HeaderParsing.h"
#include "data/NumberRules.h"
#include "data/Selection.h"

namespace tabulark {

double leadingNumber(const QString& text) { return text.trimmed().toDouble(); }
QString canonicalText(double x) { return QString::number(x, 'g', 15); }
QString numberText(double x, int digits) { return QString::number(x, 'g', digits); }
QString numberText(const Number& n) {
  return n.hasValue ? numberText(n.value, n.single ? 7 : 15) : QString();
}
void loadDataSet(Program&, int) {}
QString dataFilePath(const Program&, int k) { return QString::number(k) + QStringLiteral(".txt"); }
void selectDataSets(Program&) {}
void openDataFile(Program&, int) {}
HeaderSplit splitHeaderLine(const QString& line) { return {line, {}}; }
HeaderSplit splitUnit(const QString& part) { return {part, {}}; }
void parseHeaders(Program&) {}

}  // namespace tabulark
