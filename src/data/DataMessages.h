// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace tabulark {

struct Program;

// "資料〔 k.txt 〕": data file k as the buttons and the explanations name it.
QString dataFileName(int k);
// "資料【 k.txt 】": how the messages about data file k name it.
QString dataFileTitle(int k);
// The title of the messages about the data files.
QString dataMessageTitle();
// "Something of that name is there and is not a data file": for a folder, a pipe, a device
// or a link to nothing where data file k should be.
QStringList notADataFileLines(int k);
// Shows a message about the data files, one line of the box for each line given.
void tellUser(Program& program, const QStringList& lines);

}  // namespace tabulark
