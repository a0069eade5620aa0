// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tabulark {

// The file of one of the program's modules (tabulark-sound.so, tabulark-print.so): beside the
// program when it is there (the build tree), else in the installed program's own library folder.
QString programModuleFile(const QString& name);

}  // namespace tabulark
