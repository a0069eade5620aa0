#pragma once

#include <QString>

class QImage;

namespace tabulark {

// Writes the image as a PNG file, pixel for pixel; false when the file cannot be written.
// The image goes to a new file beside it, which then takes the name: whatever stood under the
// name (even a named pipe that nobody reads) never holds the write up, and a failed write
// leaves it as it was.
bool writePng(const QImage& image, const QString& path);

}  // namespace tabulark
