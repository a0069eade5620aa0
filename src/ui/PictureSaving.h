#pragma once

#include <QString>

class QImage;

namespace tabulark {

// The name a picture is saved under: the chosen one, with ".png" added unless it ends so
// already, so that no other file (a data file, say) is ever written over.
QString withPngSuffix(const QString& path);

// Writes the image as a PNG file, pixel for pixel; false when the file cannot be written.
bool writePng(const QImage& image, const QString& path);

}  // namespace tabulark
