// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The printer module (tabulark-print.so): the machine's default printer through Qt Print Support.
#include "ui/shell/PrinterModule.h"

#include <QPrinter>
#include <QPrinterInfo>

extern "C" Q_DECL_EXPORT QPagedPaintDevice* tabulark_new_default_printer() {
  const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
  if (printerInfo.isNull()) return nullptr;
  auto* printer = new QPrinter(printerInfo, QPrinter::HighResolution);
  printer->setDocName(QStringLiteral("印刷"));
  return printer;
}
