// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A browser lends the page no printer: BrowserShellServices::printSheet hands the sheet over as
// a PDF download, which the browser's own viewer prints.
#include "ui/shell/SheetPrinting.h"

namespace tabulark {

bool printOnDefaultPrinter(const PrintSheetModel& /*sheet*/, const ImageSurface& /*sheetTablePicture*/,
                           const ImageSurface& /*sheetGraphPicture*/) {
  return false;
}

}  // namespace tabulark
