#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tabulark {

struct Program;

// The load buttons: loads "k.txt" from the program folder into
// data set k and works out its statistics and class proposal.
void loadDataSet(Program& program, int k);

// "programFolder/1.txt" or "programFolder/2.txt".
QString dataFilePath(const Program& program, int k);

// When the name of data file k is taken by a link that leads to no file (a link to nothing,
// a loop of links), tells the user that something of that name is there and is not a data
// file, and gives true. Loading and the edit buttons ask this first.
bool toldLinkToNothing(Program& program, int k);

}  // namespace tabulark
