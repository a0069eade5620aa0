// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PngIcon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace tabulark {

// Decodes the files in turn into pixmaps of one icon, so a QGuiApplication must exist before the
// call.
QIcon pngIcon(const QStringList& files) {
  QIcon icon;
  for (const QString& file : files) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    // A file that cannot be read as PNG gives a null image and is skipped; if none can be read,
    // the icon stays null.
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace tabulark
