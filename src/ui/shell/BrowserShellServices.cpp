// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/BrowserShellServices.h"

#include "ui/shell/PictureSaving.h"
#include "ui/shell/SheetPrinting.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageWriter>

#include <emscripten.h>

namespace tabulark {

namespace {

// The browser's clipboard takes text and HTML, or a PNG picture, where the page may write to
// it (a secure page, and the user's permission where the browser asks); 0 where it may not.
// The bytes are copied out of the program's memory before the first wait.
// clang-format off
EM_ASYNC_JS(int, writeBrowserClipboard, (const char* text, const char* html, const char* png, int pngSize), {
  try {
    if (!navigator.clipboard || typeof ClipboardItem === 'undefined') return 0;
    const items = {};
    if (pngSize > 0) {
      items['image/png'] = new Blob([HEAPU8.slice(png, png + pngSize)], {type : 'image/png'});
    } else {
      items['text/plain'] = new Blob([UTF8ToString(text)], {type : 'text/plain'});
      items['text/html'] = new Blob([UTF8ToString(html)], {type : 'text/html'});
    }
    await navigator.clipboard.write([new ClipboardItem(items)]);
    return 1;
  } catch (error) {
    console.warn('clipboard:', error);
    return 0;
  }
});
// clang-format on

QByteArray pngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  return writer.write(image) ? bytes : QByteArray();
}

}  // namespace

// The sheet as a one-page A4 PDF download, which a Chromebook prints from its viewer.
void BrowserShellServices::printSheet(const PrintSheetModel& sheet) {
  const QString path = QDir::temp().filePath(QStringLiteral("印刷.pdf"));
  QFile pdf(path);
  QByteArray bytes;
  if (saveSheetAsPdf(path, sheet, sheetTablePicture_, sheetGraphPicture_) && pdf.open(QIODevice::ReadOnly))
    bytes = pdf.readAll();
  pdf.remove();
  if (bytes.isEmpty()) {
    showMessage(QStringLiteral("印刷の PDF ファイルを作れませんでした。"), QStringLiteral("印刷"));
    return;
  }
  download(bytes, QStringLiteral("印刷.pdf"));
}

void BrowserShellServices::savePicture(const Surface& picture, const QString& proposedName) {
  const QImage* image = imageOf(picture);
  if (image == nullptr) return;
  const QByteArray bytes = pngBytes(*image);
  if (bytes.isEmpty()) {
    showMessage(QStringLiteral("画像を保存できませんでした。"), QStringLiteral("画像で保存"));
    return;
  }
  download(bytes, withSuffix(proposedName, QStringLiteral("png")));
}

void BrowserShellServices::copyPicture(const Surface& picture) {
  const QImage* image = imageOf(picture);
  if (image == nullptr) return;
  const QByteArray bytes = pngBytes(*image);
  if (bytes.isEmpty() || writeBrowserClipboard("", "", bytes.constData(), static_cast<int>(bytes.size())) == 0)
    showMessage(QStringLiteral("このブラウザーでは、図をコピーできません。\r「画像で保存」で保存して使いましょう。"),
                QStringLiteral("コピー"));
}

void BrowserShellServices::copyTable(const QString& tabText, const QString& html) {
  if (writeBrowserClipboard(tabText.toUtf8().constData(), html.toUtf8().constData(), nullptr, 0) == 0)
    showMessage(QStringLiteral("このブラウザーでは、表をコピーできません。"), QStringLiteral("コピー"));
}

void BrowserShellServices::pickFileOnDevice(
    const std::function<void(const QString& name, const QByteArray& bytes)>& chosen) {
  QFileDialog::getOpenFileContent(QStringLiteral("資料のファイル (*.txt *.csv)"),
                                  [chosen](const QString& name, const QByteArray& bytes) {
                                    if (!name.isEmpty()) chosen(name, bytes);
                                  });
}

void BrowserShellServices::endProgram() {
  closeAllWindowsAndQuit();
  tellPage("ended");
}

}  // namespace tabulark
