// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing on the desktop: the default printer comes from the printer module (PrinterModule.h).
#include "ui/shell/PrinterModule.h"
#include "ui/shell/ProgramModules.h"
#include "ui/shell/SheetPrinting.h"

#include <QLibrary>
#include <QPagedPaintDevice>

#include <memory>

namespace tabulark {

namespace {

QString& chosenModuleFile() {
  static QString file;
  return file;
}

}  // namespace

QString printerModuleFile() {
  if (!chosenModuleFile().isEmpty()) return chosenModuleFile();
  return programModuleFile(QStringLiteral("tabulark-print.so"));
}

void setPrinterModuleFile(const QString& file) { chosenModuleFile() = file; }

bool printOnDefaultPrinter(const PrintSheetModel& sheet, const ImageSurface& sheetTablePicture,
                           const ImageSurface& sheetGraphPicture) {
  // A module that is missing or no module of ours is as a machine without a printer. Once
  // loaded, the module stays until the program ends: the printer's code is its.
  QLibrary module(printerModuleFile());
  const auto make = reinterpret_cast<NewDefaultPrinter>(module.resolve(kNewDefaultPrinterSymbol));
  if (!make) return false;
  const std::unique_ptr<QPagedPaintDevice> printer(make());
  if (!printer) return false;
  // The page is painted and the painter ended; deleting the printer then ends the job.
  printSheetPage(*printer, sheet, sheetTablePicture, sheetGraphPicture);
  return true;
}

}  // namespace tabulark
