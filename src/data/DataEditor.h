// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace tabulark {

struct Program;
enum class SaveFailure;

// The program's own editor of "k.txt", for a desktop without an application for text files.
// One window per file; what the pupil has not saved is asked about before it can be lost.

// The editors' captions and the captions of their buttons.
void setUpDataEditors(Program& program);

// Reads "k.txt" into editor k and shows it. A file the editor cannot take (too large, not
// text, unreadable) is told and no window opens. An editor that is open already comes to the
// front; a text without unsaved changes is read afresh when the file changed on disk.
void openInDataEditor(Program& program, int k);

// The pupil's typing: the whole text as it now stands. The status stays as it was until
// checkDataEditorText.
void editDataText(Program& program, int k, const QString& text);
// The status under the text: what loading will make of it.
void checkDataEditorText(Program& program, int k);

// The save button and Ctrl+S: writes the text in the file's own encoding and line ends.
// Tells why when it cannot; a file that someone else changed since it was read is
// overwritten only when the pupil says so. Gives whether the text is saved.
bool saveDataEditor(Program& program, int k);

// Where the data folder is out of other programs' reach (the browser), two more buttons.
// Reading: the pupil chooses a file on the device; what the editor can take (the same
// encodings and bound as opening "k.txt") replaces the text as an edit, written only by a
// save. A file it cannot take is told, and the text stays.
void readDeviceFileIntoEditor(Program& program, int k);
// Downloading: "k.txt" as saved, byte for byte. With unsaved text the pupil is asked first
// whether to save it, to download the file as saved, or neither.
void downloadDataFile(Program& program, int k);

// The message when data file k cannot be saved, one line of the box for each line.
QStringList cannotSaveLines(int k, SaveFailure failure);

// The close button and the title-bar box: unsaved text is saved, dropped or kept as the
// pupil answers (cancel keeps the window open); the program ends with its last window.
void closeDataEditor(Program& program, int k);

// Before the quit button ends the program: asks about every editor with unsaved text. False
// when the pupil cancels or a save fails; nothing may end then.
bool dataEditorsLetProgramEnd(Program& program);

}  // namespace tabulark
