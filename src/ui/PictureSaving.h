#pragma once

#include <QString>

class QImage;

namespace tabulark {

// Writes the image as a PNG file, pixel for pixel; false when the file cannot be written.
bool writePng(const QImage& image, const QString& path);

}  // namespace tabulark
