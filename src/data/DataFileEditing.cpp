#include "data/DataFileEditing.h"

#include "core/Program.h"
#include "core/ShellServices.h"
#include "data/DataLoading.h"

namespace tabulark {

void openDataFile(Program& program, int k) {
  ShellServices& shell = program.shell;
  const QString path = dataFilePath(program, k);
  // Created only when missing, and never over a file that appeared in between.
  if (!shell.fileExists(path) && !shell.createEmptyFile(path) && !shell.fileExists(path)) {
    shell.showMessage(QStringLiteral("資料【 %1.txt 】を作成できません。\rフォルダに書き込めるか\r確かめましょう。").arg(k),
                      QStringLiteral("お知らせ"));
    return;
  }
  shell.openWithAssociatedApplication(path);
}

}  // namespace tabulark
