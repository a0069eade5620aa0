// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/PictureSaving.h"

#include "render/ImageSurface.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>
#include <QSaveFile>

namespace tabulark {

// Hands pictures and tables on to the clipboard, and images to PNG files. Both clipboard functions
// need the application object to exist, and a picture passes through imageOf first, whose result
// must be tested for null.
const QImage* imageOf(const Surface& picture) {
  const auto* surface = dynamic_cast<const ImageSurface*>(&picture);
  return surface != nullptr ? &surface->image() : nullptr;
}

void copyPictureToClipboard(const Surface& picture) {
  if (const QImage* image = imageOf(picture)) QGuiApplication::clipboard()->setImage(*image);
}

void copyTableToClipboard(const QString& tabText, const QString& html) {
  // Not deleted here: setMimeData passes it to the clipboard, which owns it from then on.
  auto* data = new QMimeData;
  data->setText(tabText);
  data->setHtml(html);
  QGuiApplication::clipboard()->setMimeData(data);
}

bool writePng(const QImage& image, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, "png");
  if (!writer.write(image)) {
    file.cancelWriting();
    return false;
  }
  // Only commit() gives the new file its name, so its result decides the answer.
  return file.commit();
}

}  // namespace tabulark
