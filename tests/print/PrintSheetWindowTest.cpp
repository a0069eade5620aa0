// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetProgram.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/picture/PictureBox.h"
#include "ui/sheet/SheetPage.h"
#include "ui/shell/SheetPrinting.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tabulark {
namespace {

using testing::WidgetProgram;

// Checks the print sheet as real widgets: its layout, its texts, the pixels and cell explanations
// of its pictures, and what closing it does. Each print goes through the main window's button,
// after which the sheet's window is looked up by its model and its parts by object name. State set
// before a print reaches the labels only if the sheet is not already open, so tests that change
// values close it first. The last test needs no window and checks the file name proposed for a
// PDF.
class PrintSheetWindowTest : public ::testing::Test {
 protected:
  // Only data set 1 gets values. Data set 2 stays as if never loaded, which is why its range label
  // is expected empty and its mode "0".
  PrintSheetWindowTest() {
    AppState& s = w.program.state;
    s.variableName = QStringLiteral("身長");
    s.variableUnit = QStringLiteral("(cm)");
    DataSet& d1 = s.dataSet(1);
    d1.seriesLabel = QStringLiteral("1組");
    d1.range = 27.0;
    d1.mean = 153.0;
    d1.median = 152.5;
    d1.mode = 154.0;
  }

  // A failed ASSERT leaves only this helper and not the calling test, so callers check sheet()
  // themselves before using it. Pending events are run at the end, so that the window has settled
  // before it is looked at.
  void printAs(const QString& name) {
    w.shell.answers.push_back(name);
    auto* button = w.child<QPushButton>("PrintButton");
    ASSERT_NE(button, nullptr);
    button->click();
    QApplication::processEvents();
  }
  // Looks the window up anew at each call and gives null once the sheet is closed, so a pointer
  // from before a close must not be kept.
  ProgramWindow* sheet() { return w.window->windowOf(w.program.printSheet); }
  // Gives a visible marker for a label that does not exist, since an empty text is a valid result,
  // as for RangeValue2. The sheet must be open, because its window is used without a null check.
  QString labelText(const char* name) {
    auto* label = sheet()->findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("<missing>");
  }

  WidgetProgram w;
};

TEST_F(PrintSheetWindowTest, PrintButtonShowsTheFilledSheetAtPageSize) {
  printAs(QStringLiteral("山田 花子"));
  ASSERT_NE(sheet(), nullptr);
  EXPECT_TRUE(sheet()->isVisible());
  EXPECT_EQ(sheet()->windowTitle(), QStringLiteral("印刷\u3000by Ostrevin"));
  EXPECT_EQ(sheet()->size(), QSize(779, 1012));
  EXPECT_EQ(w.shell.printed.size(), 1U);

  EXPECT_EQ(labelText("Name"), QStringLiteral("名前：山田 花子"));
  EXPECT_EQ(labelText("Variable"), QStringLiteral("身長(cm)"));
  EXPECT_EQ(labelText("Series1Label"), QStringLiteral("1組"));
  EXPECT_EQ(labelText("MeanValue1"), QStringLiteral("153"));
  EXPECT_EQ(labelText("ModeValue2"), QStringLiteral("0"));
  EXPECT_EQ(labelText("RangeValue2"), QString());
  EXPECT_EQ(labelText("RangeCaption1"), QStringLiteral("範   囲"));
  // The two captions are not interchangeable: the first has three plain spaces, this one an
  // ideographic space followed by a plain one.
  EXPECT_EQ(labelText("RangeCaption2"), QStringLiteral("範\u3000 囲"));
  EXPECT_EQ(labelText("DataFile1"), QStringLiteral("資料〔 1.txt 〕"));
  EXPECT_EQ(labelText("DataFile2"), QStringLiteral("資料〔 2.txt 〕"));

  // Each rectangle is x, y, width, height, relative to the widget's parent. Data set 2's column
  // repeats data set 1's, 184 pixels further right: the frames start at 40 and 224, the values at
  // 120 and 304.
  const struct {
    const char* name;
    QRect rect;
  } places[] = {
      {"Name", QRect(32, 16, 369, 65)},           {"Variable", QRect(48, 112, 321, 25)},
      {"ValuesFrame1", QRect(40, 152, 169, 169)}, {"ValuesFrame2", QRect(224, 152, 169, 169)},
      {"RangeValue1", QRect(120, 192, 73, 17)},   {"ModeValue1", QRect(120, 264, 73, 17)},
      {"RangeValue2", QRect(304, 192, 73, 17)},   {"ModeValue2", QRect(304, 264, 73, 17)},
      {"Close", QRect(304, 344, 89, 25)},         {"TablePicture", QRect(440, 8, 337, 625)},
      {"GraphPicture", QRect(0, 384, 505, 625)},
  };
  for (const auto& p : places) {
    SCOPED_TRACE(p.name);
    auto* child = sheet()->findChild<QWidget*>(QString::fromLatin1(p.name));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->geometry(), p.rect);
  }
  // These labels are checked by their top left corner alone, so their width and height are left
  // open. The 184 pixel step between the columns holds here too, as in 48 and 232.
  const struct {
    const char* name;
    QPoint pos;
  } corners[] = {{"Series1Label", {48, 160}}, {"Series2Label", {232, 160}},  {"RangeCaption1", {56, 192}},
                 {"ModeCaption1", {56, 264}}, {"RangeCaption2", {240, 192}}, {"ModeCaption2", {240, 264}},
                 {"DataFile1", {104, 296}},   {"DataFile2", {288, 296}}};
  for (const auto& c : corners) {
    SCOPED_TRACE(c.name);
    auto* child = sheet()->findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->pos(), c.pos);
  }
  testing::saveShot(sheet(), QStringLiteral("PrintSheet"));
}

TEST_F(PrintSheetWindowTest, CopiesArePixelForPixelAndSurviveAClear) {
  w.tablePicture.setForeColor(rgb(255, 0, 0));
  // The marks sit on outermost pixels, where a copy shifted or cut by one pixel would lose them.
  // The table picture is 329 × 625, so (328, 624) is its last pixel; the graph's mark is at its
  // top right corner.
  w.tablePicture.pset(328, 624);
  w.graphPicture.setForeColor(rgb(0, 0, 255));
  w.graphPicture.pset(504, 0);
  printAs(QStringLiteral("A"));

  const QImage table = w.sheetTablePicture.image();
  EXPECT_EQ(table.copy(0, 0, 329, 625), w.tablePicture.image());
  // The strip beyond the copied table stays white.
  EXPECT_EQ(table.pixelColor(329, 300), QColor(Qt::white));
  // The sheet's table box is 337 wide, so the strip is the 8 columns 329 to 336, and this is its
  // last pixel.
  EXPECT_EQ(table.pixelColor(336, 624), QColor(Qt::white));
  EXPECT_EQ(w.sheetGraphPicture.image(), w.graphPicture.image());

  // Clearing removes what was drawn on a surface but not the picture it keeps, so both marks must
  // still be there.
  w.sheetTablePicture.cls();
  w.sheetGraphPicture.cls();
  EXPECT_EQ(w.sheetTablePicture.image().pixelColor(328, 624), QColor(255, 0, 0));
  EXPECT_EQ(w.sheetGraphPicture.image().pixelColor(504, 0), QColor(0, 0, 255));
}

// The sheet's copies explain the cells they copied, as the main window's pictures do.
TEST_F(PrintSheetWindowTest, CopiesExplainTheirCells) {
  // A grid of one row and one column, set by hand so that no table has to be made; the last text
  // is the explanation looked for on the sheet.
  w.program.mainWindow.tableCells = {
      1, 1, {{0, 0, QRect(10, 20, 30, 40), QStringLiteral("3"), {}, QStringLiteral("表")}}};
  w.program.mainWindow.graphClasses = {
      1, 1, {{0, 0, QRect(5, 5, 9, 9), QStringLiteral("c"), {}, QStringLiteral("図")}}};
  printAs(QStringLiteral("A"));
  // Emptied after the print, so an explanation found below can only come from the sheet's own
  // cells.
  w.program.mainWindow.tableCells = {};
  auto* table = sheet()->findChild<PictureBox*>(QStringLiteral("TablePicture"));
  auto* graph = sheet()->findChild<PictureBox*>(QStringLiteral("GraphPicture"));
  ASSERT_NE(table, nullptr);
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(table->cellKind(), PictureBox::CellKind::Table);
  EXPECT_EQ(graph->cellKind(), PictureBox::CellKind::Classes);
  // The copies are not scaled, so the cell keeps its place: its rectangle covers x 10 to 39 and y
  // 20 to 59, and (20, 30) lies inside.
  ASSERT_NE(table->cells()->cellAt(QPoint(20, 30)), nullptr);
  EXPECT_EQ(table->cells()->cellAt(QPoint(20, 30))->explanation, QStringLiteral("表"));
  ASSERT_NE(graph->cells()->cellAt(QPoint(6, 6)), nullptr);
  EXPECT_EQ(graph->cells()->cellAt(QPoint(6, 6))->explanation, QStringLiteral("図"));
}

// The save dialog stands over the sheet window while the sheet is shown, and over nothing of it after.
TEST_F(PrintSheetWindowTest, CloseButtonDiscardsTheSheet) {
  // With the main window visible, the null below shows that it is not mistaken for the sheet.
  w.window->show();
  EXPECT_EQ(shownSheetWindow(), nullptr);
  printAs(QStringLiteral("A"));
  ASSERT_NE(sheet(), nullptr);
  EXPECT_EQ(shownSheetWindow(), sheet());
  auto* close = sheet()->findChild<QPushButton*>(QStringLiteral("Close"));
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
  close->click();
  QApplication::processEvents();
  EXPECT_EQ(sheet(), nullptr);
  EXPECT_EQ(shownSheetWindow(), nullptr);
  EXPECT_FALSE(w.program.printSheet.loaded);

  // Changed while no sheet is loaded, so the next print fills its labels anew and shows 160
  // instead of 153.
  w.program.state.dataSet(1).mean = 160.0;
  printAs(QStringLiteral("B"));
  ASSERT_NE(sheet(), nullptr);
  EXPECT_EQ(labelText("MeanValue1"), QStringLiteral("160"));
  EXPECT_EQ(labelText("Name"), QStringLiteral("名前：B"));
}

// The name, the variable and the series labels come from the user and the data files: the
// sheet on screen and the printed page show them as they stand, never as markup.
TEST_F(PrintSheetWindowTest, TypedAndFileTextsAreShownLiterally) {
  const QString redImage = testing::writeRedImage(w.folder);
  // Without the image file the count of red pixels would be 0 whether or not markup was drawn, and
  // the check would prove nothing.
  ASSERT_FALSE(redImage.isEmpty());
  const QString image = QStringLiteral("<img src=%1>").arg(redImage);
  AppState& s = w.program.state;
  s.variableName = image + QStringLiteral("身長");
  s.dataSet(1).seriesLabel = QStringLiteral("<i>1組</i>");
  s.dataSet(2).seriesLabel = image;
  printAs(QStringLiteral("<u>Ken</u>") + image);
  ASSERT_NE(sheet(), nullptr);

  EXPECT_EQ(labelText("Name"), QStringLiteral("名前：<u>Ken</u>") + image);
  EXPECT_EQ(labelText("Variable"), image + QStringLiteral("身長(cm)"));
  EXPECT_EQ(labelText("Series1Label"), QStringLiteral("<i>1組</i>"));
  EXPECT_EQ(labelText("Series2Label"), image);
  // Built straight from the model and the copies, so the page used for printing is checked without
  // a printer.
  SheetPage printed(w.program.printSheet, w.sheetTablePicture, w.sheetGraphPicture);
  for (QWidget* page : {static_cast<QWidget*>(sheet()), static_cast<QWidget*>(&printed)}) {
    SCOPED_TRACE(page->objectName().toStdString());
    for (QLabel* label : page->findChildren<QLabel*>()) {
      SCOPED_TRACE(label->objectName().toStdString());
      // A QLabel left at its default format guesses whether a text is markup, so each label has to
      // be set to plain text.
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    // A label that read its text as markup would load the image and paint it red; nothing else on
    // these pages may use pure red.
    EXPECT_EQ(testing::pixelsOf(page->grab().toImage(), QColor(255, 0, 0)), 0);
  }
  EXPECT_EQ(printed.findChild<QLabel*>(QStringLiteral("Name"))->text(), labelText("Name"));
}

// The files already in the folder, and the name that must then be proposed.
struct PathCase {
  const char* name;
  QStringList existing;
  QString proposed;
};

// Numbering starts at 2 and goes up until a name is free: with the plain name and "(2)" taken,
// "(3)" is proposed.
TEST(SheetPdfPath, ProposesAFreeFileInTheProgramFolder) {
  const PathCase cases[] = {
      {"Free", {}, QStringLiteral("印刷.pdf")},
      {"FirstTaken", {QStringLiteral("印刷.pdf")}, QStringLiteral("印刷 (2).pdf")},
      {"TwoTaken", {QStringLiteral("印刷.pdf"), QStringLiteral("印刷 (2).pdf")}, QStringLiteral("印刷 (3).pdf")},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so files made for one case do not count as taken in the next.
    QTemporaryDir dir;
    for (const QString& f : c.existing) {
      QFile file(dir.filePath(f));
      // Opening for writing creates the file, and an empty one is enough to make its name taken.
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(proposedPdfPath(dir.path()), dir.filePath(c.proposed));
  }
}

}  // namespace
}  // namespace tabulark
