// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DataFileEditing.h"

#include "core/Program.h"
#include "core/ShellServices.h"
#include "data/DataEditor.h"
#include "data/DataLoading.h"
#include "data/DataMessages.h"

namespace tabulark {

void openDataFile(Program& program, int k) {
  ShellServices& shell = program.shell;
  const QString path = dataFilePath(program, k);
  if (toldNotADataFile(program, k)) return;
  // A missing file is created, on every click, never over a file that appeared in between.
  if (!shell.fileExists(path)) shell.createEmptyFile(path);
  if (!shell.isRegularFile(path)) {
    tellUser(program, {dataFileTitle(k) + QStringLiteral("を作成できません。"),
                       QStringLiteral("フォルダに書き込めるか"), QStringLiteral("確かめましょう。")});
    return;
  }
  // Once the program's own editor has the file, it stays the one window of it.
  if (program.dataEditor(k).loaded) {
    openInDataEditor(program, k);
    return;
  }
  // Without an application for text files, or when it cannot be reached, the program's
  // own editor takes the file.
  if (shell.hasApplicationForTextFiles() && shell.openWithAssociatedApplication(path)) return;
  openInDataEditor(program, k);
}

}  // namespace tabulark
