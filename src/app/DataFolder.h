// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The data folder: where "1.txt" and "2.txt" are read, where the edit buttons create them and
// where a saved PDF is proposed. Chosen once at start-up, first match wins:
//   1. the folder given on the command line (--folder DIR);
//   2. the program's own folder, when it holds 1.txt or 2.txt (a portable copy, the build folder);
//   3. "Tabulark" in the user's documents folder, made at the first start and given the
//      sample files then, and only then; a file that is there already is never touched.

#include <QString>

namespace tabulark {

// Where to look. Passed in, so that tests can use temporary folders.
struct DataFolderPlaces {
  QString option;           // --folder DIR, empty when not given
  QString programFolder;    // the folder of the running program
  QString documentsFolder;  // the user's documents folder (may not exist yet; never empty)
  QString samplesFolder;    // the installed sample files (may not exist)
};

enum class DataFolderSource { Option, ProgramFolder, Documents };

// The folder chosen, without a closing separator, and why. Touches nothing.
struct DataFolderChoice {
  QString folder;
  DataFolderSource source;
};
DataFolderChoice chooseDataFolder(const DataFolderPlaces& places);

// The chosen folder made ready to use. `problem` is empty, or a message for the user when
// the folder cannot be made, read or written; the program starts either way.
struct DataFolder {
  QString folder;
  QString problem;
};
DataFolder prepareDataFolder(const DataFolderPlaces& places);

// The message for a folder that cannot be used, in a pupil's words, naming the folder and
// whom to ask; its lines are joined by a lone CR and are short enough for a message box.
enum class DataFolderProblem { CannotMake, CannotRead, CannotWrite };
QString dataFolderMessage(DataFolderProblem problem, const QString& folder);

// The name of the folder made in the documents folder.
inline const QString kDocumentsSubfolder = QStringLiteral("Tabulark");

}  // namespace tabulark
