// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetProgram.h"
#include "ui/shell/PictureSaving.h"
#include "ui/shell/QtShellServices.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMimeData>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using testing::WidgetProgram;

// Both images as 32-bit RGB, so that pixels compare whatever format each was kept in.
bool samePixels(const QImage& a, const QImage& b) {
  // Unequal sizes settle the answer before either picture is converted.
  return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// Each test starts with a fresh program that has loaded five heights and drawn them, so the
// pictures already have content when a test body begins. The member w is ready before the
// constructor body runs, which is why path() can ask it for its folder there.
struct Drawn : ::testing::Test {
  Drawn() {
    QFile file(path(QStringLiteral("1.txt")));
    if (file.open(QIODevice::WriteOnly))
      file.write(QStringLiteral("身長(cm) 1組(人)\r\n151.3\r\n156.3\r\n148.2\r\n160.1\r\n155\r\n").toUtf8());
    // Closing flushes the text to disk; the click on the next line reads the file.
    file.close();
    w.program.mainWindow.loadButton1.click();
    w.program.mainWindow.graphButton.click();
  }
  QString path(const QString& name) const { return QDir(w.folder.path()).filePath(name); }
  WidgetProgram w;
};

TEST_F(Drawn, APngReadBackIsThePicturePixelForPixel) {
  const QString table = path(QStringLiteral("度数分布表.png"));
  const QString graph = path(QStringLiteral("グラフ.png"));
  const QString boxPlot = path(QStringLiteral("箱ひげ図.png"));
  ASSERT_TRUE(writePng(w.tablePicture.image(), table));
  ASSERT_TRUE(writePng(w.graphPicture.image(), graph));
  ASSERT_TRUE(writePng(w.boxPlotPicture.image(), boxPlot));
  EXPECT_EQ(QImageReader(table).format(), QByteArray("png"));
  const QImage readTable(table);
  const QImage readGraph(graph);
  EXPECT_EQ(readTable.size(), QSize(329, 625));
  EXPECT_EQ(readGraph.size(), QSize(505, 625));
  EXPECT_TRUE(samePixels(readTable, w.tablePicture.image()));
  EXPECT_TRUE(samePixels(readGraph, w.graphPicture.image()));
  EXPECT_TRUE(samePixels(QImage(boxPlot), w.boxPlotPicture.image()));
  // The picture holds the table, not an empty frame.
  EXPECT_FALSE(samePixels(readTable, QImage(329, 625, QImage::Format_RGB32)));
}

TEST_F(Drawn, AFileThatCannotBeWrittenIsRefused) {
  // The folder in this path does not exist and writePng does not make it: the answer is false.
  EXPECT_FALSE(writePng(w.tablePicture.image(), path(QStringLiteral("no such folder/表.png"))));
}

TEST_F(Drawn, CopiesGoToTheClipboard) {
  QtShellServices shell(w.sheetTablePicture, w.sheetGraphPicture);
  // The graph goes first and the table second, so the second check also shows that a new copy
  // replaces the one before.
  shell.copyPicture(w.graphPicture);
  EXPECT_TRUE(samePixels(QGuiApplication::clipboard()->image(), w.graphPicture.image()));
  shell.copyPicture(w.tablePicture);
  EXPECT_TRUE(samePixels(QGuiApplication::clipboard()->image(), w.tablePicture.image()));
  shell.copyTable(QStringLiteral("a\tb\r\n"), QStringLiteral("<table><tr><td>a</td><td>b</td></tr></table>"));
  // The clipboard owns this object, so the test must not delete it.
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  // The plain text must match to the last byte, tab and CR LF included, while the HTML is just
  // searched for one cell.
  EXPECT_EQ(data->text(), QStringLiteral("a\tb\r\n"));
  EXPECT_TRUE(data->html().contains(QStringLiteral("<td>b</td>")));
}

}  // namespace
}  // namespace tabulark
