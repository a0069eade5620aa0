// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// This test program, like the program itself, does not link Qt Print Support: only the
// printer module brings it.
#include "SaveDialogScript.h"
#include "WidgetProgram.h"
#include "ui/shell/PrinterModule.h"
#include "ui/shell/QtShellServices.h"
#include "ui/shell/SheetPrinting.h"

#include <QFile>
#include <QLibrary>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace tabulark {
namespace {

// A machine without a printer: the print server named here is not there.
void withoutPrinter() { qputenv("CUPS_SERVER", "/nonexistent/tabulark-no-printer"); }

bool printSupportLoaded() {
  void* handle = ::dlopen("libQt6PrintSupport.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (handle != nullptr) ::dlclose(handle);
  return handle != nullptr;
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int pageCount(const QByteArray& pdf) {
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
  int n = 0;
  for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++n;
  return n;
}

// Qt Print Support comes with the module when the pupil prints, not before.
TEST(PrinterModule, PrintSupportIsLoadedOnlyWhenPrinting) {
  withoutPrinter();
  testing::WidgetProgram w;
  setPrinterModuleFile(QStringLiteral(TABULARK_PRINT_MODULE));
  EXPECT_FALSE(printSupportLoaded());
  EXPECT_FALSE(QLibrary(printerModuleFile()).isLoaded());
  EXPECT_FALSE(printOnDefaultPrinter(w.program.printSheet, w.sheetTablePicture, w.sheetGraphPicture));
  EXPECT_TRUE(QLibrary(printerModuleFile()).isLoaded());
  EXPECT_TRUE(printSupportLoaded());
}

// A module that is not there, a file that is no library, a library that is no printer
// module, and the module on a machine without a printer: each is a machine without a
// printer, and printing offers the sheet as a PDF file.
TEST(PrinterModule, WithoutModuleOrPrinterTheSheetIsOfferedAsAPdf) {
  withoutPrinter();
  testing::WidgetProgram w;
  for (const QString& file : {QStringLiteral("/nonexistent/tabulark-print.so"), QStringLiteral(NOT_A_LIBRARY),
                              QStringLiteral(NOT_A_PRINTER_MODULE), QStringLiteral(TABULARK_PRINT_MODULE)}) {
    SCOPED_TRACE(file.toStdString());
    setPrinterModuleFile(file);
    EXPECT_FALSE(printOnDefaultPrinter(w.program.printSheet, w.sheetTablePicture, w.sheetGraphPicture));
    QTemporaryDir out;
    testing::SaveDialogScript answer;
    answer.chooseFile = out.filePath(QStringLiteral("印刷.pdf"));
    QtShellServices shell(w.sheetTablePicture, w.sheetGraphPicture);
    answer.start();
    shell.printSheet(w.program.printSheet);
    EXPECT_TRUE(answer.dialogSeen);
    EXPECT_TRUE(answer.messages.isEmpty());
    EXPECT_EQ(pageCount(readAll(answer.chooseFile)), 1);
  }
}

// A module that gives a printer: the sheet goes to it as one page, the job ended by the time
// printing returns, and no dialog opens.
TEST(PrinterModule, TheSheetGoesToTheModulesPrinter) {
  testing::WidgetProgram w;
  QTemporaryDir out;
  const QString printed = out.filePath(QStringLiteral("printed.pdf"));
  qputenv("TABULARK_TEST_PRINTER_FILE", QFile::encodeName(printed));
  setPrinterModuleFile(QStringLiteral(PDF_PRINTER_MODULE));
  testing::SaveDialogScript answer;
  answer.chooseFile = out.filePath(QStringLiteral("印刷.pdf"));
  QtShellServices shell(w.sheetTablePicture, w.sheetGraphPicture);
  answer.start();
  shell.printSheet(w.program.printSheet);
  QCoreApplication::processEvents();
  EXPECT_FALSE(answer.dialogSeen);
  EXPECT_FALSE(QFile::exists(answer.chooseFile));
  const QByteArray pdf = readAll(printed);
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));  // the whole document, written as the printer went
  EXPECT_EQ(pageCount(pdf), 1);
}

}  // namespace
}  // namespace tabulark
