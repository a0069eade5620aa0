// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DataMessages.h"

#include "core/Program.h"
#include "core/ShellServices.h"

namespace tabulark {

// Builds the Japanese wording that names a data file in messages, and passes finished messages to
// the shell as one text under a shared title.
QString dataFileName(int k) { return QStringLiteral("資料〔 %1.txt 〕").arg(k); }

QString dataFileTitle(int k) { return QStringLiteral("資料【 %1.txt 】").arg(k); }

QString dataMessageTitle() { return QStringLiteral("お知らせ"); }

QStringList notADataFileLines(int k) {
  return {dataFileTitle(k) + QStringLiteral("という名前のものがありますが、"),
          QStringLiteral("資料のファイルではありません。"), QStringLiteral("先生に見てもらいましょう。")};
}

void tellUser(Program& program, const QStringList& lines) {
  // The CR goes only between lines, so three lines carry two and the text ends without a break.
  program.shell.showMessage(lines.join(QLatin1Char('\r')), dataMessageTitle());
}

}  // namespace tabulark
