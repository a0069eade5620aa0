// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace tabulark {

struct PrintSheetModel;
class ImageSurface;

// Draws the print sheet as one page on `device` (a printer or a PDF writer), scaled to
// fit the paper with its proportions kept, and ends the document. False when the device
// could not be opened for painting.
bool printSheetPage(QPagedPaintDevice& device, const PrintSheetModel& sheet, const ImageSurface& sheetTablePicture,
                    const ImageSurface& sheetGraphPicture);

// Prints the sheet on the machine's default printer, whose failures are its own to report.
// False when the machine has no printer. On the desktop (DefaultPrinter.cpp) the printer
// comes from the printer module at the first print; a browser has none (BrowserPrinter.cpp).
bool printOnDefaultPrinter(const PrintSheetModel& sheet, const ImageSurface& sheetTablePicture,
                           const ImageSurface& sheetGraphPicture);

// Writes the print sheet as a one-page A4 PDF file, by way of a new file beside it as writePng
// does. False when the file cannot be written.
bool saveSheetAsPdf(const QString& path, const PrintSheetModel& sheet, const ImageSurface& sheetTablePicture,
                    const ImageSurface& sheetGraphPicture);

// The print sheet's window while it is on screen: the shown window that holds the sheet
// page. Null when the sheet is not shown.
QWidget* shownSheetWindow();

// The file a save dialog proposes for the sheet: "印刷.pdf" in `folder`, or "印刷 (2).pdf"
// and so on when that file is there already.
QString proposedPdfPath(const QString& folder);

}  // namespace tabulark
