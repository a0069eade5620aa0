// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/UserSettings.h"

#include <QSettings>

namespace tabulark {

namespace {

const QString kName = QStringLiteral("Tabulark");

}  // namespace

QString userSetting(const QString& key) { return QSettings(kName, kName).value(key).toString(); }

void keepUserSetting(const QString& key, const QString& value) {
  QSettings s(kName, kName);
  s.setValue(key, value);
  // Written at once: a program ended from the outside keeps the choice too.
  s.sync();
}

}  // namespace tabulark
