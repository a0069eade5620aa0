// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QImage;

namespace tabulark {

class Surface;

// The image a picture is drawn on; null for a surface that keeps no image.
const QImage* imageOf(const Surface& picture);

// Puts the picture's image on the clipboard; a surface without one puts nothing.
void copyPictureToClipboard(const Surface& picture);

// Puts a table on the clipboard as tab-separated text and as HTML, for a spreadsheet or a
// word processor to take whichever it reads.
void copyTableToClipboard(const QString& tabText, const QString& html);

// Writes the image as a PNG file, pixel for pixel; false when the file cannot be written.
// The image goes to a new file beside it, which then takes the name: whatever stood under the
// name (even a named pipe that nobody reads) never holds the write up, and a failed write
// leaves it as it was.
bool writePng(const QImage& image, const QString& path);

}  // namespace tabulark
