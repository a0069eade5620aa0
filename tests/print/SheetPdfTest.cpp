// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "../stats/TwoDataSets.h"
#include "PictureFont.h"
#include "SaveDialogScript.h"
#include "WidgetProgram.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/shell/QtShellServices.h"
#include "ui/shell/SheetPrinting.h"

#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using testing::WidgetProgram;

QByteArray readAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Page objects of a PDF: "/Type /Page" but not "/Type /Pages".
int pageCount(const QByteArray& pdf) {
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
  int n = 0;
  for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++n;
  return n;
}

QList<QSizeF> mediaBoxes(const QByteArray& pdf) {
  static const QRegularExpression box(
      QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
  QList<QSizeF> sizes;
  for (auto it = box.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
    const auto m = it.next();
    sizes.append(QSizeF(m.captured(3).toDouble() - m.captured(1).toDouble(),
                        m.captured(4).toDouble() - m.captured(2).toDouble()));
  }
  return sizes;
}

// The text of a PDF as poppler's pdftotext reads it, or else as Ghostscript's text device
// does (which reads Latin text only); empty when neither tool is there.
struct PdfText {
  bool full = false;  // Japanese text comes through too
  QString text;
};

PdfText pdfText(const QString& path) {
  auto run = [](const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(60000)) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
  };
  const QString poppler = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (!poppler.isEmpty())
    return {true, run(poppler, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")})};
  const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
  if (!gs.isEmpty())
    return {false, run(gs, {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                            QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=txtwrite"),
                            QStringLiteral("-sOutputFile=-"), path})};
  return {};
}

// Bold text in a face without a bold cut is drawn twice, a hair apart, and some readers
// give each of its characters twice.
bool containsText(const QString& text, const QString& wanted) {
  QString doubled;
  for (QChar c : wanted) doubled.append(c).append(c);
  return text.contains(wanted) || text.contains(doubled);
}

class SheetPdfTest : public ::testing::Test {
 protected:
  SheetPdfTest() {
    // A real table and graph of two data sets, then the print button.
    testing::fillTwoDataSets(w.program);
    w.window->refresh();
    w.child<QPushButton>("TableButton")->click();
    w.child<QPushButton>("GraphButton")->click();
    w.shell.answers.push_back(QStringLiteral("山田 Hanako"));
    w.child<QPushButton>("PrintButton")->click();
    QApplication::processEvents();
    path = QDir(w.folder.path()).filePath(QStringLiteral("印刷.pdf"));
  }

  WidgetProgram w;
  QString path;
};

TEST_F(SheetPdfTest, OnePageOfA4WithTheSheetOnIt) {
  ASSERT_GT(w.program.state.classCount, 0);
  ASSERT_EQ(w.shell.printed.size(), 1U);
  // The sheet carries what the main window's pictures show.
  EXPECT_EQ(w.sheetTablePicture.image().copy(0, 0, kTableWidth, kTableHeight), w.tablePicture.image());
  EXPECT_EQ(w.sheetGraphPicture.image(), w.graphPicture.image());
  ASSERT_TRUE(saveSheetAsPdf(path, w.program.printSheet, w.sheetTablePicture, w.sheetGraphPicture));
  const QByteArray pdf = readAll(path);
  ASSERT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_EQ(pageCount(pdf), 1);
  const QList<QSizeF> boxes = mediaBoxes(pdf);
  ASSERT_EQ(boxes.size(), 1);
  // A4 in points.
  EXPECT_NEAR(boxes[0].width(), 595.0, 1.0);
  EXPECT_NEAR(boxes[0].height(), 842.0, 1.0);
  // The two pictures go in as images and the labels as text in an embedded face.
  EXPECT_GE(pdf.count("/Subtype /Image"), 2);
  EXPECT_TRUE(pdf.contains("/FontFile2") || pdf.contains("/FontFile3") || pdf.contains("/FontFile "));
  // A copy to look at, beside the window shots.
  const QString shots = qEnvironmentVariable("TABULARK_SHOTS");
  if (!shots.isEmpty() && QDir().mkpath(shots)) {
    QFile::remove(QDir(shots).filePath(QStringLiteral("sheet.pdf")));
    QFile::copy(path, QDir(shots).filePath(QStringLiteral("sheet.pdf")));
  }
}

TEST_F(SheetPdfTest, NameAndValuesReadBackAsText) {
  ASSERT_TRUE(testing::drawsInPictureFont());
  ASSERT_TRUE(saveSheetAsPdf(path, w.program.printSheet, w.sheetTablePicture, w.sheetGraphPicture));
  const PdfText read = pdfText(path);
  if (read.text.isEmpty()) GTEST_SKIP() << "neither pdftotext (poppler-utils) nor gs is installed";
  QString flat = read.text;
  flat.remove(QRegularExpression(QStringLiteral("\\s")));
  // Range, mean, median and mode of each data set; the sheet shows the mean without
  // fixed decimals.
  QStringList expected = {QStringLiteral("Hanako"), QStringLiteral("29"),    QStringLiteral("153.5"),
                          QStringLiteral("152"),    QStringLiteral("152.5"), QStringLiteral("20.5"),
                          QStringLiteral("149.9"),  QStringLiteral("148"),   QStringLiteral("147.5"),
                          QStringLiteral("1.txt"),  QStringLiteral("2.txt")};
  if (read.full)
    expected << QStringLiteral("名前：山田Hanako") << QStringLiteral("身長(cm)") << QStringLiteral("1組")
             << QStringLiteral("2組") << QStringLiteral("平均値") << QStringLiteral("最頻値");
  for (const QString& e : expected)
    EXPECT_TRUE(containsText(flat, e)) << e.toStdString() << " in\n" << read.text.toStdString();
}

TEST_F(SheetPdfTest, UnwritablePlaceGivesFalse) {
  const QString nowhere = QDir(w.folder.path()).filePath(QStringLiteral("no/such/folder/印刷.pdf"));
  EXPECT_FALSE(saveSheetAsPdf(nowhere, w.program.printSheet, w.sheetTablePicture, w.sheetGraphPicture));
  EXPECT_FALSE(QFile::exists(nowhere));
}

// Prints as on a machine without a printer, the save dialog answered by `answer`.
void printWithoutPrinter(WidgetProgram& w, testing::SaveDialogScript& answer) {
  QtShellServices shell(w.sheetTablePicture, w.sheetGraphPicture);
  answer.start();
  shell.printSheet(w.program.printSheet);
}

TEST_F(SheetPdfTest, WithoutAPrinterTheUserChoosesAPdfFile) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a default printer";
  QTemporaryDir out;
  testing::SaveDialogScript answer;
  answer.chooseFile = out.filePath(QStringLiteral("sheet.pdf"));
  printWithoutPrinter(w, answer);
  ASSERT_TRUE(answer.dialogSeen);
  EXPECT_EQ(answer.proposedFolder, QDir(QCoreApplication::applicationDirPath()).absolutePath());
  EXPECT_EQ(answer.proposedName, QFileInfo(proposedPdfPath(QCoreApplication::applicationDirPath())).fileName());
  // The dialog stands over the sheet, so that the sheet, not the main window, is in front
  // once it closes.
  ASSERT_NE(w.window->windowOf(w.program.printSheet), nullptr);
  EXPECT_EQ(answer.dialogParent, w.window->windowOf(w.program.printSheet));
  const QByteArray pdf = readAll(answer.chooseFile);
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_EQ(pageCount(pdf), 1);
}

TEST_F(SheetPdfTest, WithoutAPrinterCancelWritesNothing) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a default printer";
  const QString proposed = proposedPdfPath(QCoreApplication::applicationDirPath());
  testing::SaveDialogScript answer;
  printWithoutPrinter(w, answer);
  ASSERT_TRUE(answer.dialogSeen);
  EXPECT_FALSE(QFile::exists(proposed));
}

}  // namespace
}  // namespace tabulark
