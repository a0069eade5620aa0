// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tabulark::testing {

// Permission bits do not hold back the administrator, so a test of what a missing right
// does means nothing when run as root. Run as root, this runs the current test again in a
// child process of this test program as the user "nobody", with a temporary folder of that
// user's own, reports the child's failures as this test's, and gives true: the caller then
// returns at once. Run as any other user it gives false and the test goes on as it is.
//
//   TEST(Suite, Name) {
//     if (testing::rerunUnprivileged()) return;
//     ...
//   }
//
// The source tree may lie where only the administrator can read (a clone in root's home
// folder): the child is given a copy of the files it may read there, its "data" folder and
// every "tests/*/fixtures" folder, made while the rights are still there. A test reads them
// through sourceFile.
bool rerunUnprivileged(const QString& sourceFolder = QStringLiteral(TABULARK_SOURCE_DIR));

// A file of the source tree by its path inside it ("data/1.txt"): in the child of
// rerunUnprivileged, its copy.
QString sourceFile(const QString& path, const QString& sourceFolder = QStringLiteral(TABULARK_SOURCE_DIR));

}  // namespace tabulark::testing
