// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace tabulark {

// The data folder lies in the browser's storage (IndexedDB): the page mounts it and reads it
// back before the program starts (web/page/loader.js). What the program writes there lives in
// memory until it is stored; false when the browser refused to store it.
bool storeDataFolder();
// The same without waiting for it: for the start, before the program's event loop runs (a
// wait there would end the start-up in the browser's hands).
void beginStoringDataFolder();

// Hands bytes to the browser as a download named `name`.
void download(const QByteArray& bytes, const QString& name);

// Tells the page something (web/page/loader.js, tabularkPage): `what` names the news.
void tellPage(const char* what, const QString& text = {});

}  // namespace tabulark
