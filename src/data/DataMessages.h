#pragma once

#include <QString>
#include <QStringList>

namespace tabulark {

struct Program;

// "資料【 k.txt 】": how the messages about data file k name it.
QString dataFileTitle(int k);
// The title of the messages about the data files.
QString dataMessageTitle();
// Shows a message about the data files, one line of the box for each line given.
void tellUser(Program& program, const QStringList& lines);

}  // namespace tabulark
