// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A printer module whose default printer writes its pages into the PDF file named by
// TABULARK_TEST_PRINTER_FILE: the program's side of printing, seen without a print server.
#include <QPagedPaintDevice>
#include <QPdfWriter>

extern "C" QPagedPaintDevice* tabulark_new_default_printer();
extern "C" Q_DECL_EXPORT QPagedPaintDevice* tabulark_new_default_printer() {
  return new QPdfWriter(qEnvironmentVariable("TABULARK_TEST_PRINTER_FILE"));
}
