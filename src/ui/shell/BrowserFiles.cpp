// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/BrowserFiles.h"

#include <QFileDialog>

#include <emscripten.h>

namespace tabulark {

namespace {

// The program waits (ASYNCIFY) until IndexedDB has taken everything written.
// clang-format off
EM_ASYNC_JS(int, syncDataFolderToStorage, (), {
  return await new Promise((resolve) => FS.syncfs(false, (error) => {
    if (error) console.warn('IndexedDB:', error);
    resolve(error ? 0 : 1);
  }));
});
// clang-format on

// clang-format off
EM_JS(void, beginSyncDataFolderToStorage, (), {
  FS.syncfs(false, (error) => {
    if (error) console.warn('IndexedDB:', error);
  });
});
// clang-format on

// clang-format off
EM_JS(void, tellPageJs, (const char* what, const char* text), {
  if (Module.tabularkPage) Module.tabularkPage(UTF8ToString(what), UTF8ToString(text));
});
// clang-format on

}  // namespace

bool storeDataFolder() { return syncDataFolderToStorage() != 0; }

void beginStoringDataFolder() { beginSyncDataFolderToStorage(); }

void download(const QByteArray& bytes, const QString& name) { QFileDialog::saveFileContent(bytes, name); }

void tellPage(const char* what, const QString& text) { tellPageJs(what, text.toUtf8().constData()); }

}  // namespace tabulark
