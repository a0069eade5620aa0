// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/UserSettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

// A setting kept is read back by a later reader, as by the next run; one never kept is empty.
TEST(UserSettings, AKeptSettingIsReadBack) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
  const QString key = QStringLiteral("look/highContrast");
  EXPECT_EQ(userSetting(key), QString());
  keepUserSetting(key, QStringLiteral("yes"));
  EXPECT_EQ(userSetting(key), QStringLiteral("yes"));
  EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("Tabulark/Tabulark.conf"))));
  keepUserSetting(key, QStringLiteral("no"));
  EXPECT_EQ(userSetting(key), QStringLiteral("no"));
}

}  // namespace
}  // namespace tabulark
