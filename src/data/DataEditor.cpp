// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DataEditor.h"

#include "core/Program.h"
#include "core/ShellServices.h"
#include "data/DataLoading.h"
#include "data/DataMessages.h"
#include "data/DataTextCheck.h"
#include "data/EditedFile.h"

#include <QFile>

#include <memory>

namespace tabulark {

namespace {

// Why a file cannot be taken into the editor; empty when it can. `title` names the file.
QStringList refusal(EditedFile::Outcome outcome, int k, const QString& title) {
  switch (outcome) {
    case EditedFile::Opened:
    case EditedFile::New: return {};
    case EditedFile::TooLarge:
      return {title + QStringLiteral("は大きすぎて、"), QStringLiteral("作成・修正の画面では開けません。"),
              QStringLiteral("別のファイルでないか確かめましょう。")};
    case EditedFile::NotRegularFile: return notADataFileLines(k);
    case EditedFile::ChangesInWindow:
      return {title + QStringLiteral("を開けません。"),
              QStringLiteral("作成・修正の画面では表せない文字が入っています。"),
              QStringLiteral("先生に見てもらいましょう。")};
    case EditedFile::CannotRead: break;
  }
  return {title + QStringLiteral("を開けません。"), QStringLiteral("読み込みが許された、"),
          QStringLiteral("文字だけのファイルか確かめましょう。")};
}

// The text as it stands in the file now; false (and told) when the editor cannot take it.
bool readIntoEditor(Program& program, int k) {
  EditedFile read = readFileForEditing(dataFilePath(program, k));
  if (const QStringList why = refusal(read.outcome, k, dataFileTitle(k)); !why.isEmpty()) {
    tellUser(program, why);
    return false;
  }
  DataEditorModel& editor = program.dataEditor(k);
  editor.text = read.text;
  editor.savedText = read.text;
  editor.file = std::make_shared<EditedFile>(std::move(read));
  ++editor.textRead;
  checkDataEditorText(program, k);
  return true;
}

// The editor must have its file record, which is dereferenced unchecked; saveDataEditor makes sure
// of it.
SaveOutcome saveText(Program& program, int k, bool overwriteChanges) {
  const DataEditorModel& editor = program.dataEditor(k);
  return saveEditedFile(dataFilePath(program, k), editor.text, *editor.file, overwriteChanges);
}

// Unsaved text before the window goes: saved, dropped or kept as the pupil answers. True
// when the window may go.
bool settleUnsaved(Program& program, int k) {
  if (!program.dataEditor(k).modified()) return true;
  const int answer = program.shell.askChoice(
      dataFileTitle(k) + QStringLiteral("は変更されています。\r保存しますか？"), dataMessageTitle(),
      {QStringLiteral("保存"), QStringLiteral("保存しない"), QStringLiteral("キャンセル")}, 0);
  if (answer == 0) return saveDataEditor(program, k);
  return answer == 1;
}

// A file chosen on the device, for editor k: its text replaces the editor's, unsaved.
void takeDeviceFile(Program& program, int k, const QString& name, const QByteArray& bytes) {
  DataEditorModel& editor = program.dataEditor(k);
  if (!editor.loaded) return;  // closed while the pupil was choosing
  const EditedFile read = editedFileFromBytes(bytes);
  if (const QStringList why = refusal(read.outcome, k, QStringLiteral("「%1」").arg(name)); !why.isEmpty()) {
    tellUser(program, why);
    return;
  }
  editor.text = read.text;
  ++editor.textRead;
  checkDataEditorText(program, k);
}

// The bytes of "k.txt" as the data folder holds them; false (and told) when it cannot be read.
bool storedBytes(Program& program, int k, QByteArray& bytes) {
  const QString path = dataFilePath(program, k);
  QFile file(path);
  if (!program.shell.isRegularFile(path) || !file.open(QIODevice::ReadOnly)) {
    tellUser(program, refusal(EditedFile::CannotRead, k, dataFileTitle(k)));
    return false;
  }
  bytes = file.readAll();
  if (file.error() == QFileDevice::NoError) return true;
  tellUser(program, refusal(EditedFile::CannotRead, k, dataFileTitle(k)));
  return false;
}

}  // namespace

QStringList cannotSaveLines(int k, SaveFailure failure) {
  const QString first = dataFileTitle(k) + QStringLiteral("を保存できません。");
  const QString askTeacher = QStringLiteral("先生に相談しましょう。");
  switch (failure) {
    case SaveFailure::DiskFull: return {first, QStringLiteral("ディスクがいっぱいです。"), askTeacher};
    case SaveFailure::FileReadOnly:
      return {first, QStringLiteral("このファイルは書き込みが許されていません。"), askTeacher};
    case SaveFailure::FolderReadOnly:
      return {first, QStringLiteral("フォルダに書き込みが許されていません。"), askTeacher};
    case SaveFailure::NotAFile:
      return {first, QStringLiteral("その名前のものがありますが、"), QStringLiteral("資料のファイルではありません。"),
              QStringLiteral("先生に見てもらいましょう。")};
    case SaveFailure::Replaced:
      return {first, QStringLiteral("開いたあとで、別の場所のファイルに"), QStringLiteral("置き換えられています。"),
              QStringLiteral("先生に見てもらいましょう。")};
    case SaveFailure::OutsideFolder:
      return {first, QStringLiteral("資料のフォルダの外にあるファイルへの"), QStringLiteral("リンクになっています。"),
              QStringLiteral("先生に見てもらいましょう。")};
    case SaveFailure::None:
    case SaveFailure::Other: break;
  }
  return {first, QStringLiteral("書き込みがうまくいきませんでした。"), askTeacher};
}

void setUpDataEditors(Program& program) {
  for (const int k : {1, 2}) {
    DataEditorModel& editor = program.dataEditor(k);
    editor.caption = dataFileName(k) + QStringLiteral("の作成・修正\u3000by Ostrevin");
    editor.save.caption = QStringLiteral("保存");
    editor.close.caption = QStringLiteral("閉じる");
    editor.exchangesFiles = program.shell.exchangesFilesWithDevice();
    editor.readFromDevice.caption = QStringLiteral("ファイルから読み込む…");
    editor.download.caption = QStringLiteral("この資料をダウンロード");
  }
}

void openInDataEditor(Program& program, int k) {
  DataEditorModel& editor = program.dataEditor(k);
  if (!editor.loaded) {
    // On failure the user has been told already, and the window is not shown.
    if (!readIntoEditor(program, k)) return;
  } else if (!editor.modified() && editor.file && stampOf(dataFilePath(program, k)) != editor.file->stamp) {
    // Changed by someone else while the pupil changed nothing: the window shows it as it
    // is now. Should it no longer be readable, the window keeps what it showed.
    readIntoEditor(program, k);
  }
  showWindow(program, editor);
}

void editDataText(Program& program, int k, const QString& text) {
  DataEditorModel& editor = program.dataEditor(k);
  editor.text = text;
}

void checkDataEditorText(Program& program, int k) {
  DataEditorModel& editor = program.dataEditor(k);
  editor.status = checkDataText(editor.text, k).statusLines();
}

bool saveDataEditor(Program& program, int k) {
  DataEditorModel& editor = program.dataEditor(k);
  if (!editor.loaded || !editor.file) return false;
  SaveOutcome saved = saveText(program, k, false);
  if (saved.result == SaveOutcome::ChangedOnDisk) {
    const int answer = program.shell.askChoice(
        dataFileTitle(k) + QStringLiteral("は、開いたあとで") + QStringLiteral("\r別のところで書き換えられています。") +
            QStringLiteral("\r上書きしますか？"),
        dataMessageTitle(), {QStringLiteral("上書きする"), QStringLiteral("上書きしない")}, 1);
    if (answer != 0) return false;
    saved = saveText(program, k, true);
  }
  switch (saved.result) {
    case SaveOutcome::Saved: editor.savedText = editor.text; return true;
    case SaveOutcome::NotEncodable:
      tellUser(program, {dataFileTitle(k) + QStringLiteral("の%1行目の「%2」は、").arg(saved.line).arg(saved.character),
                         QStringLiteral("このファイルに保存できない文字です。"),
                         QStringLiteral("別の文字に書き直しましょう。")});
      return false;
    case SaveOutcome::CannotWrite: tellUser(program, cannotSaveLines(k, saved.failure)); return false;
    case SaveOutcome::ChangedOnDisk: break;  // overwriting was asked for: cannot come again
  }
  return false;
}

void readDeviceFileIntoEditor(Program& program, int k) {
  if (!program.dataEditor(k).loaded) return;
  program.shell.pickFileOnDevice([&program, k](const QString& name, const QByteArray& bytes) {
    runClick(program, [&] { takeDeviceFile(program, k, name, bytes); });
  });
}

void downloadDataFile(Program& program, int k) {
  const DataEditorModel& editor = program.dataEditor(k);
  if (!editor.loaded) return;
  // The download is the file, never text the pupil has not saved: what the pupil downloads
  // and what the program shows after the next load are the same.
  if (editor.modified()) {
    const int answer = program.shell.askChoice(
        dataFileTitle(k) + QStringLiteral("は変更されています。\rダウンロードされるのは、保存したファイルです。") +
            QStringLiteral("\r保存してからダウンロードしますか？"),
        dataMessageTitle(),
        {QStringLiteral("保存してダウンロード"), QStringLiteral("保存しないでダウンロード"),
         QStringLiteral("キャンセル")},
        0);
    if (answer == 2 || (answer == 0 && !saveDataEditor(program, k))) return;
  }
  QByteArray bytes;
  if (storedBytes(program, k, bytes)) program.shell.giveFileToDevice(bytes, QStringLiteral("%1.txt").arg(k));
}

void closeDataEditor(Program& program, int k) {
  DataEditorModel& editor = program.dataEditor(k);
  // The question comes before anything is cleared, because cancelling must leave the text in
  // place.
  if (!editor.loaded || !settleUnsaved(program, k)) return;
  editor.text.clear();
  editor.savedText.clear();
  editor.status.clear();
  // Without the record saveDataEditor refuses to save, until the file is read again on the next
  // opening.
  editor.file.reset();
  unloadWindow(program, editor);
  endIfNoWindowLeft(program);
}

// Asks about editor 1, then editor 2, and stops at the first one that is to stay. Nothing is
// cleared here, so text answered with "don't save" in editor 1 is still there if the user cancels
// at editor 2.
bool dataEditorsLetProgramEnd(Program& program) {
  for (const int k : {1, 2})
    if (program.dataEditor(k).loaded && !settleUnsaved(program, k)) return false;
  return true;
}

}  // namespace tabulark
