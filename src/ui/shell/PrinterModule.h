// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPagedPaintDevice;

namespace tabulark {

// The printer lives in a module of its own (PrinterModule.cpp, built as tabulark-print.so),
// loaded when the pupil first prints: Qt Print Support is then never loaded at a start, nor
// ever in a program that prints nothing.

// What the module exports (tabulark_new_default_printer below): the machine's default printer
// as a new paint device, owned by the caller, which deleting ends the print job; null when
// the machine has no printer.
using NewDefaultPrinter = QPagedPaintDevice* (*)();
inline constexpr char kNewDefaultPrinterSymbol[] = "tabulark_new_default_printer";

// The module's file (programModuleFile). A file that is not there or not the module means the
// machine has no printer.
QString printerModuleFile();
// Points the printing from now on to another file (tests).
void setPrinterModuleFile(const QString& file);

}  // namespace tabulark

extern "C" QPagedPaintDevice* tabulark_new_default_printer();
