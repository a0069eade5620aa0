// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tabulark {

// The settings kept for this user between runs, in the user's own configuration under
// "Tabulark": the value last kept under `key`, or the empty text when none was. In the
// browser, Qt keeps them in the page's localStorage, written at once and there after a
// reload (only where the browser blocks the site's storage do they last one visit).
QString userSetting(const QString& key);
void keepUserSetting(const QString& key, const QString& value);

}  // namespace tabulark
