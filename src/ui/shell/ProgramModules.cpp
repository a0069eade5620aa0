// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/ProgramModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace tabulark {

// Looks on disk for the module beside the executable first, and otherwise returns the cleaned path
// in the modules folder without checking that a file is there.
QString programModuleFile(const QString& name) {
  const QString programFolder = QCoreApplication::applicationDirPath();
  QString beside = programFolder + u'/' + name;
  if (QFile::exists(beside)) return beside;
  return QDir::cleanPath(programFolder + QStringLiteral("/" TABULARK_MODULES_FROM_PROGRAM "/") + name);
}

}  // namespace tabulark
