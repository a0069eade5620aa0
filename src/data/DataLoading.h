#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tabulark {

struct Program;

// Command1 (k = 1) and Command3 (k = 2): loads "k.txt" from the program folder into
// data set k and works out its statistics and class proposal.
void loadDataSet(Program& program, int k);

// "programFolder/1.txt" or "programFolder/2.txt".
QString dataFilePath(const Program& program, int k);

}  // namespace tabulark
