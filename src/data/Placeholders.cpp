// PLACEHOLDER: the data subsystem is being built; these bodies only let the program link.
#include "app/Program.h"
#include "data/DataFileEditing.h"
#include "data/DataLoading.h"
#include "data/Selection.h"

namespace tabulark {

void loadDataSet(Program&, int) {}
QString dataFilePath(const Program&, int k) { return QString::number(k) + QStringLiteral(".txt"); }
void selectDataSets(Program&) {}
void openDataFile(Program&, int) {}

}  // namespace tabulark
