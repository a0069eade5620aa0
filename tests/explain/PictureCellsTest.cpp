// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownText.h"
#include "WidgetProgram.h"
#include "ui/picture/PictureBox.h"

#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

namespace tabulark {
namespace {

using testing::shownToolTipLabel;

using namespace Qt::StringLiterals;

// Compared exactly with pixels of the rendered picture, so a cursor drawn with soft edges would
// fail, as would a picture that contains this colour itself.
const QColor kCursorBlue(0, 0, 200);

// Takes the value last so that table cells can leave it out, whereas ExplainedCell has it before
// the explanation. Both are strings, so swapping them would compile.
ExplainedCell cell(int row, int column, QRect area, const QString& text, const QString& explanation,
                   const QString& value = {}) {
  return {row, column, area, text, value, explanation};
}

// A table of three rows and three columns as the table picture might hold it; the middle
// row has no count of data set 1, and the total of data set 2 explains nothing.
ExplainedPicture tableCells() {
  ExplainedPicture p;
  p.rowCount = 3;
  p.columnCount = 3;
  // Eight cells for nine places, listed row by row. One test changes cells[1], the place (0, 1),
  // by its index, so the order matters. The areas leave a gap between y = 175 and y = 580, where
  // no cell lies.
  p.cells = {
      cell(0, 0, {10, 75, 180, 50}, u"150 ～ 160"_s, u"150 以上 160 未満（150 ≦ x ＜ 160）　階級値 155"_s),
      cell(0, 1, {190, 75, 70, 50}, u"  3"_s, u"<b>152</b>, 155, 158 の 3 個"_s),
      cell(0, 2, {260, 75, 60, 50}, u"  5"_s, u"148, 149, 150, 151, 152 の 5 個"_s),
      cell(1, 0, {10, 125, 180, 50}, u"160 ～ 170"_s, u"160 以上 170 未満"_s),
      cell(1, 2, {260, 125, 60, 50}, u"  2"_s, u"161, 168 の 2 個"_s),
      cell(2, 0, {10, 580, 180, 30}, u"合 計"_s, u"表の合計"_s),
      cell(2, 1, {190, 580, 70, 30}, u"  3"_s, u"3 個の値を数えた"_s),
      cell(2, 2, {260, 580, 60, 30}, u"  7"_s, QString()),
  };
  return p;
}

// Two classes side by side in one row, 50 wide and meeting at x = 90. They carry a value besides
// text and explanation, which the table cells do not.
ExplainedPicture graphClasses() {
  ExplainedPicture p;
  p.rowCount = 1;
  p.columnCount = 2;
  p.cells = {
      cell(0, 0, {40, 50, 50, 500}, u"150 ～ 160"_s, u"150 以上 160 未満：1組 3 人、2組 5 人"_s, u"1組 3、2組 5"_s),
      cell(0, 1, {90, 50, 50, 500}, u"160 ～ 170"_s, u"160 以上 170 未満：1組 0 人、2組 2 人"_s, u"1組 0、2組 2"_s),
  };
  return p;
}

std::string shownToolTip() {
  QLabel* tip = shownToolTipLabel();
  return tip != nullptr ? testing::shownText(*tip).toStdString() : "<none>";
}

// Sends the key straight to the widget and returns once it is handled, so the result can be
// checked at once, without waiting for the event loop.
void press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent event(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(widget, &event);
}

// The main window with hand-made cells in its two pictures.
struct PictureCells : ::testing::Test {
  PictureCells() {
    w.program.mainWindow.tableCells = tableCells();
    w.program.mainWindow.graphClasses = graphClasses();
    // Hands the cells just stored to the two pictures; without it they would still have those from
    // before.
    w.window->refresh();
  }
  // The tooltip belongs to the whole application and not to this window, so it would still be
  // there for the next test.
  ~PictureCells() override { QToolTip::hideText(); }

  PictureBox* table() const { return w.child<PictureBox>("TablePicture"); }
  PictureBox* graph() const { return w.child<PictureBox>("GraphPicture"); }
  // Gives a picture the focus as the Tab key would. The window has to be active first, and the
  // events are processed before and after so that the activation and the focus change have both
  // taken effect when this returns.
  void focus(QWidget* picture) const {
    w.window->activateWindow();
    QApplication::setActiveWindow(w.window.get());
    QApplication::processEvents();
    picture->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }

  testing::WidgetProgram w;
};

// Follows the accessible table from the picture down to its cells and back again: position, name,
// description, parent and child index have to agree for the same cell.
TEST_F(PictureCells, TheTableReadsAsATableOfItsCells) {
  QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(table());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->role(), QAccessible::Table);
  EXPECT_EQ(picture->text(QAccessible::Name).toStdString(), "度数分布表");
  QAccessibleTableInterface* grid = picture->tableInterface();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->rowCount(), 3);
  EXPECT_EQ(grid->columnCount(), 3);
  // Three rows by three columns. The place (1, 1) counts as a child although it has no cell.
  EXPECT_EQ(picture->childCount(), 9);
  // Row 3 and column 3 are one past the end, and there the answer is null rather than an empty
  // cell.
  EXPECT_EQ(grid->cellAt(3, 0), nullptr);
  EXPECT_EQ(grid->cellAt(0, 3), nullptr);

  struct Case {
    int row, column;
    const char* name;
    const char* description;
  };
  const Case cases[] = {
      {0, 0, "150 ～ 160", "150 以上 160 未満（150 ≦ x ＜ 160）　階級値 155"},
      {0, 1, "  3", "<b>152</b>, 155, 158 の 3 個"},
      {1, 1, "", ""},  // nothing drawn there
      {1, 2, "  2", "161, 168 の 2 個"},
      {2, 0, "合 計", "表の合計"},
      {2, 2, "  7", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.row << "," << c.column);
    QAccessibleInterface* cellFace = grid->cellAt(c.row, c.column);
    // The place (1, 1) also has an interface, with empty name and description, so a reader can
    // walk the grid without meeting a hole.
    ASSERT_NE(cellFace, nullptr);
    EXPECT_EQ(cellFace->role(), QAccessible::Cell);
    EXPECT_EQ(cellFace->text(QAccessible::Name).toStdString(), c.name);
    EXPECT_EQ(cellFace->text(QAccessible::Description).toStdString(), c.description);
    ASSERT_NE(cellFace->tableCellInterface(), nullptr);
    EXPECT_EQ(cellFace->tableCellInterface()->rowIndex(), c.row);
    EXPECT_EQ(cellFace->tableCellInterface()->columnIndex(), c.column);
    EXPECT_EQ(cellFace->parent(), picture);
    const int index = picture->indexOfChild(cellFace);
    // Children are numbered row by row: the cell (1, 2) is child 1 * 3 + 2 = 5.
    EXPECT_EQ(index, c.row * 3 + c.column);
    EXPECT_EQ(picture->child(index), cellFace);
  }
  // Where a cell stands on the screen, and which cell is at a point of the screen.
  QAccessibleInterface* count = grid->cellAt(0, 1);
  // The area of the cell is in picture coordinates while the accessible rectangle is in screen
  // coordinates, so the corner is mapped and the size stays the same.
  EXPECT_EQ(count->rect(), QRect(table()->mapToGlobal(QPoint(190, 75)), QSize(70, 50)));
  const QPoint inside = table()->mapToGlobal(QPoint(200, 130));
  EXPECT_EQ(picture->childAt(inside.x(), inside.y()), nullptr);  // (1, 1) is not drawn
  const QPoint onTwo = table()->mapToGlobal(QPoint(300, 130));
  EXPECT_EQ(picture->childAt(onTwo.x(), onTwo.y()), grid->cellAt(1, 2));

  // A new table: the same interfaces read the new cells.
  w.program.mainWindow.tableCells.cells[1].text = u" 12"_s;
  // Fewer rows than cells on purpose: the cells of row 2 are still in the list, but the row count
  // decides, so cellAt(2, 0) is null below.
  w.program.mainWindow.tableCells.rowCount = 2;
  w.window->refresh();
  EXPECT_EQ(grid->rowCount(), 2);
  // The interface fetched before the refresh is still in use here. It looks its text up anew and
  // does not keep the old "  3".
  EXPECT_EQ(count->text(QAccessible::Name).toStdString(), " 12");
  EXPECT_EQ(grid->cellAt(2, 0), nullptr);
}

// A pupil moving by arrows hears each count with its column's heading (the data set) and its
// row's (the class), as the drawn table has them.
TEST(PictureCellHeaders, TheTablesCountsHaveTheirHeadings) {
  testing::WidgetProgram w;
  QFile data(QDir(w.folder.path()).filePath(u"1.txt"_s));
  ASSERT_TRUE(data.open(QIODevice::WriteOnly));
  data.write(u"身長(cm) 1組(人)\n150\n152\n161\n"_s.toUtf8());
  data.close();
  w.program.mainWindow.loadButton1.click();
  w.program.mainWindow.startBox.text = u"150"_s;
  w.program.mainWindow.widthBox.text = u"10"_s;
  w.program.mainWindow.tableButton.click();
  QAccessibleTableInterface* grid =
      QAccessible::queryAccessibleInterface(w.child<PictureBox>("TablePicture"))->tableInterface();
  ASSERT_NE(grid, nullptr);
  const auto names = [](const QList<QAccessibleInterface*>& cells) {
    QStringList n;
    for (QAccessibleInterface* c : cells) n << c->text(QAccessible::Name);
    return n.join(u'|').toStdString();
  };
  const struct {
    int row, column;
    const char* columnHeader;
    const char* rowHeader;
  } cases[] = {
      {0, 1, "1組\n(人)", "身長\n(cm)\n以上\n未満"},  // a heading heads itself
      {1, 0, "身長\n(cm)\n以上\n未満", "150 ～ 160"},
      {1, 1, "1組\n(人)", "150 ～ 160"},
      {2, 1, "1組\n(人)", "160 ～ 170"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.row << "," << c.column);
    QAccessibleInterface* cell = grid->cellAt(c.row, c.column);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(names(cell->tableCellInterface()->columnHeaderCells()), c.columnHeader);
    EXPECT_EQ(names(cell->tableCellInterface()->rowHeaderCells()), c.rowHeader);
  }
}

TEST_F(PictureCells, TheGraphReadsAsAChartOfItsClasses) {
  QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(graph());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->role(), QAccessible::Chart);
  EXPECT_EQ(picture->tableInterface(), nullptr);
  ASSERT_EQ(picture->childCount(), 2);
  const char* names[] = {"150 ～ 160", "160 ～ 170"};
  const char* values[] = {"1組 3、2組 5", "1組 0、2組 2"};
  const char* descriptions[] = {"150 以上 160 未満：1組 3 人、2組 5 人", "160 以上 170 未満：1組 0 人、2組 2 人"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    QAccessibleInterface* child = picture->child(i);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->role(), QAccessible::ListItem);
    EXPECT_EQ(child->text(QAccessible::Name).toStdString(), names[i]);
    EXPECT_EQ(child->text(QAccessible::Value).toStdString(), values[i]);
    EXPECT_EQ(child->text(QAccessible::Description).toStdString(), descriptions[i]);
    EXPECT_EQ(child->tableCellInterface(), nullptr);
    EXPECT_EQ(picture->indexOfChild(child), i);
  }
  EXPECT_EQ(picture->child(2), nullptr);
  // The graph's own description: what its menu offers, as plain text, and its keys.
  EXPECT_EQ(picture->text(QAccessible::Description).toStdString(),
            "右クリックで箱ひげ図の表示、グラフのコピー、画像での保存。"
            "矢印キー、Home、End：表やグラフの中を移る。Shift+F10、アプリケーションキー：メニューを開く。"
            "P：グラフを音で聞く。M：最頻値の階級へ移る（資料が 2 つなら、もう一度押すと 2 つめの資料の階級へ）。"
            "L：度数がいちばん多い階級へ移る（もう一度押すと次の階級へ）。");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(table())->text(QAccessible::Description).toStdString(),
            "右クリックで累積度数分布表の表示、表のコピー、画像での保存。"
            "矢印キー、Home、End：表やグラフの中を移る。Shift+F10、アプリケーションキー：メニューを開く。");

  // A picture without explained cells stays a plain widget.
  w.program.mainWindow.graphClasses = {};
  w.window->refresh();
  EXPECT_EQ(picture->childCount(), 0);
}

// A cell's explanation comes first; over a cell without one, or outside all cells, the tooltip of
// the picture's menu is shown instead. So (300, 600) lies in the cell (2, 2), whose explanation is
// empty, and gives the general text.
TEST_F(PictureCells, TheTooltipExplainsTheCellUnderThePointer) {
  struct Case {
    QPoint at;
    QString shown;
  };
  const Case cases[] = {
      {{200, 100}, u"<b>152</b>, 155, 158 の 3 個"_s},  // markup from a file shows as it stands
      {{15, 600}, u"表の合計"_s},
      {{300, 600}, w.program.mainWindow.tableMenu.toolTip},  // a cell without an explanation
      {{5, 5}, w.program.mainWindow.tableMenu.toolTip},      // no cell there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.at.x() << "," << c.at.y());
    // The event carries the point twice: the position in the picture chooses the cell, the screen
    // position says where the tooltip goes.
    QHelpEvent hover(QEvent::ToolTip, c.at, table()->mapToGlobal(c.at));
    QApplication::sendEvent(table(), &hover);
    EXPECT_EQ(shownToolTip(), c.shown.toStdString());
    // Closes the tooltip so that the next case cannot pass on the text of this one.
    QToolTip::hideText();
  }
}

// A long explanation near the screen's edge: wrapped, the whole tooltip on the screen.
TEST_F(PictureCells, ALongTooltipStaysOnTheScreen) {
  QString values;
  // Adding 10 gives every value two decimals, from 160.10 to 160.29, and together they are too
  // long for a single line.
  for (int i = 0; i < 20; ++i) values += u"160.%1, "_s.arg(i + 10);
  w.program.mainWindow.graphClasses.cells[1].explanation = u"160 以上 170 未満の値："_s + values + u"ほか 12 個"_s;
  w.window->refresh();
  // The point lies in the second class, which reaches from x = 90 to 139 and has the long
  // explanation.
  const QPoint at(100, 300);
  QHelpEvent hover(QEvent::ToolTip, at, graph()->mapToGlobal(at));
  QApplication::sendEvent(graph(), &hover);
  QLabel* tip = shownToolTipLabel();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(graph()->screen()->availableGeometry().contains(tip->geometry())) << tip->geometry().x();
  // The tooltip is compared with the full explanation, so wrapping may break lines but must not
  // drop any text.
  EXPECT_EQ(testing::shownText(*tip), w.program.mainWindow.graphClasses.cells[1].explanation);
  // The width is limited to 560 or half the available screen, whichever is less: on a screen 1000
  // wide the limit is 500.
  EXPECT_LE(tip->width(), std::min(560, graph()->screen()->availableGeometry().width() / 2));
}

TEST_F(PictureCells, ArrowKeysMoveTheCursorAndStopAtTheEdges) {
  focus(table());
  ASSERT_TRUE(table()->hasFocus());
  // A key with the place where the cursor should stand after it. Each step starts where the one
  // before ended, so they cannot be reordered.
  struct Step {
    int key;
    Qt::KeyboardModifiers modifiers;
    int row, column;
  };
  // Moves skip places without a cell: Left from (1, 2) lands on (1, 0), and Up from (2, 1) lands
  // on (0, 1), because (1, 1) is empty. Home and End stay in the row; with Ctrl they go to the
  // first and the last cell of the table.
  const Step steps[] = {
      {Qt::Key_Right, Qt::NoModifier, 0, 1},    {Qt::Key_Right, Qt::NoModifier, 0, 2},
      {Qt::Key_Right, Qt::NoModifier, 0, 2},                                           // the right edge
      {Qt::Key_Down, Qt::NoModifier, 1, 2},     {Qt::Key_Left, Qt::NoModifier, 1, 0},  // over the empty place
      {Qt::Key_Up, Qt::NoModifier, 0, 0},       {Qt::Key_Up, Qt::NoModifier, 0, 0},    // the top edge
      {Qt::Key_Left, Qt::NoModifier, 0, 0},     {Qt::Key_End, Qt::NoModifier, 0, 2},
      {Qt::Key_Home, Qt::NoModifier, 0, 0},     {Qt::Key_End, Qt::ControlModifier, 2, 2},
      {Qt::Key_Down, Qt::NoModifier, 2, 2},     {Qt::Key_Left, Qt::NoModifier, 2, 1},
      {Qt::Key_Up, Qt::NoModifier, 0, 1},       {Qt::Key_Home, Qt::ControlModifier, 0, 0},
      {Qt::Key_Right, Qt::ShiftModifier, 0, 0},  // not a cursor key
  };
  // The first cell before any key.
  ASSERT_NE(table()->cursorCell(), nullptr);
  // Focus alone puts the cursor on the first cell and shows its explanation, before any key is
  // pressed.
  EXPECT_EQ(std::pair(table()->cursorCell()->row, table()->cursorCell()->column), std::pair(0, 0));
  EXPECT_EQ(shownToolTip(), "150 以上 160 未満（150 ≦ x ＜ 160）　階級値 155");
  QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(table());
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(i++);
    press(table(), s.key, s.modifiers);
    const ExplainedCell* at = table()->cursorCell();
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(std::pair(at->row, at->column), std::pair(s.row, s.column));
    ASSERT_NE(picture->focusChild(), nullptr);
    // Screen readers follow focusChild, so it has to name the same cell as the drawn cursor after
    // each step.
    EXPECT_EQ(picture->focusChild(), picture->tableInterface()->cellAt(s.row, s.column));
    EXPECT_TRUE(picture->focusChild()->state().focused);
  }
  // The explanation of the cell under the cursor shows as a tooltip.
  press(table(), Qt::Key_Down);
  // The steps ended at (0, 0), so Down leads to (1, 0), whose explanation is expected here.
  EXPECT_EQ(shownToolTip(), "160 以上 170 未満");

  // A refused table takes the cells away: no cursor, and the keys do nothing.
  w.program.mainWindow.tableCells = {};
  w.window->refresh();
  // The cursor must not keep pointing at a cell that has been taken away, and the key after it has
  // to cope with an empty picture.
  EXPECT_EQ(table()->cursorCell(), nullptr);
  press(table(), Qt::Key_Right);
  EXPECT_EQ(picture->focusChild(), picture);  // the picture itself, no cell
  EXPECT_EQ(picture->childCount(), 0);

  // The graph's classes, one row.
  focus(graph());
  press(graph(), Qt::Key_End);
  EXPECT_EQ(graph()->cursorCell()->column, 1);
  EXPECT_EQ(shownToolTip(), "160 以上 170 未満：1組 0 人、2組 2 人");
  press(graph(), Qt::Key_Right);
  // Right at the last class and Down in the single row both leave the cursor where it is.
  EXPECT_EQ(graph()->cursorCell()->column, 1);
  press(graph(), Qt::Key_Down);
  EXPECT_EQ(graph()->cursorCell()->column, 1);
  press(graph(), Qt::Key_Left);
  EXPECT_EQ(graph()->cursorCell()->column, 0);
}

// A graph drawn from two data sets: its description begins with its overview, and M and L
// take the cursor (its tooltip and its tone) to data set 1's class first, then data set 2's.
TEST_F(PictureCells, TheGraphsOverviewAndTheKeysToItsModes) {
  const auto write = [this](const QString& name, const QString& text) {
    QFile data(QDir(w.folder.path()).filePath(name));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.write(text.toUtf8());
  };
  // 1組: 2, 3, 1 over 150, 160, 170 and 180, mean 963 / 6 held as 161; 2組: 3, 0, 2, mean 815 / 5.
  write(u"1.txt"_s, u"身長(cm) 1組(人)\n150\n152\n161\n163\n165\n172\n"_s);
  write(u"2.txt"_s, u"身長(cm) 2組(人)\n153\n155\n157\n171\n179\n"_s);
  MainWindowControls& f = w.program.mainWindow;
  f.loadButton1.click();
  f.loadButton2.click();
  f.startBox.text = u"150"_s;
  f.widthBox.text = u"10"_s;
  f.dataSetChecks[1].value = 1;
  f.graphKind.selected = kHistogramOption;
  f.graphButton.click();
  w.window->refresh();
  ASSERT_EQ(graph()->cells()->columnCount, 3);

  QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(graph());
  EXPECT_TRUE(
      picture->text(QAccessible::Description)
          .startsWith(
              u"ヒストグラム（1組 6 人、2組 5 人）。"
              u"1組の最頻値は 165（160 以上 170 未満の階級、3 人）。値の半分以上（3 人）は 160 以上 170 未満にある。"
              u"2組の最頻値は 155（150 以上 160 未満の階級、3 人）。値の半分以上（3 人）は 150 以上 160 未満にある。"
              u"平均値は 1組 161、2組 163 で、2組のほうが大きい。右クリックで"_s))
      << picture->text(QAccessible::Description).toStdString();

  focus(graph());
  const struct {
    int key;
    int column;
    const char* tip;
  } steps[] = {
      {Qt::Key_M, 1, "160 以上 170 未満：1組 3 人、2組 0 人（1組の最頻値の階級）"},
      {Qt::Key_M, 0, "150 以上 160 未満：1組 2 人、2組 3 人（2組の最頻値の階級）"},
      {Qt::Key_M, 1, "160 以上 170 未満：1組 3 人、2組 0 人（1組の最頻値の階級）"},  // round again
      {Qt::Key_Right, 2, "170 以上 180 未満：1組 1 人、2組 2 人"},
      {Qt::Key_L, 1, "160 以上 170 未満：1組 3 人、2組 0 人（1組の最頻値の階級）"},  // data set 1's first
      {Qt::Key_L, 0, "150 以上 160 未満：1組 2 人、2組 3 人（2組の最頻値の階級）"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.tip);
    press(graph(), s.key);
    ASSERT_NE(graph()->cursorCell(), nullptr);
    EXPECT_EQ(graph()->cursorCell()->column, s.column);
    EXPECT_EQ(f.graphMenu.cursor.column, s.column);  // the tone follows
    EXPECT_EQ(shownToolTip(), s.tip);
    EXPECT_EQ(picture->focusChild(), picture->child(s.column));
  }
  // With a modifier the letters do not move the cursor.
  press(graph(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(graph()->cursorCell()->column, 0);
}

// Two cells of the same explanation: Qt keeps a tooltip of unchanged text where it stands, yet
// the explanation goes with the cursor, whichever way it moves and wherever the mouse left it.
TEST_F(PictureCells, TheExplanationStandsAtTheCursorEvenWhenItsTextIsTheSame) {
  const QString same = u"3 個の値"_s;
  for (auto& c : w.program.mainWindow.tableCells.cells)
    if (c.column == 2 && c.row < 2) c.explanation = same;       // (0, 2) and (1, 2), one above the other
  w.program.mainWindow.tableCells.cells[1].explanation = same;  // (0, 1), beside (0, 2)
  w.window->refresh();
  focus(table());
  // Just below the cursor's cell, starting within it, as the tooltip of a cell stands.
  auto expectAtCursor = [this, &same] {
    const ExplainedCell* at = table()->cursorCell();
    ASSERT_NE(at, nullptr);
    QLabel* tip = shownToolTipLabel();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(testing::shownText(*tip), same);
    const QRect cell(table()->mapToGlobal(at->area.topLeft()), at->area.size());
    EXPECT_GT(tip->y(), cell.bottom()) << tip->y() << " under " << cell.bottom();
    EXPECT_LE(tip->y(), cell.bottom() + 24) << tip->y() << " under " << cell.bottom();
    EXPECT_GE(tip->x(), cell.left()) << tip->x() << " from " << cell.left();
    EXPECT_LE(tip->x(), cell.right()) << tip->x() << " from " << cell.left();
  };
  press(table(), Qt::Key_Right);  // (0, 1)
  expectAtCursor();
  const struct {
    int key;
    int row, column;
  } steps[] = {{Qt::Key_Right, 0, 2}, {Qt::Key_Down, 1, 2}, {Qt::Key_Up, 0, 2}, {Qt::Key_Left, 0, 1}};
  for (const auto& s : steps) {
    SCOPED_TRACE(::testing::Message() << s.row << "," << s.column);
    press(table(), s.key);
    ASSERT_EQ(std::pair(table()->cursorCell()->row, table()->cursorCell()->column), std::pair(s.row, s.column));
    expectAtCursor();
  }
  // The mouse showed the same explanation at (1, 2); the cursor then goes to (0, 2).
  const QPoint atLowerCell(300, 160);
  QHelpEvent hover(QEvent::ToolTip, atLowerCell, table()->mapToGlobal(atLowerCell));
  QApplication::sendEvent(table(), &hover);
  ASSERT_EQ(shownToolTip(), same.toStdString());
  press(table(), Qt::Key_Right);
  expectAtCursor();
}

// Tab takes the focus to each picture in its turn: after the hint button the table, after the
// relative check box the graph; Shift+Tab back.
TEST_F(PictureCells, TabReachesBothPictures) {
  w.window->activateWindow();
  QApplication::setActiveWindow(w.window.get());
  QApplication::processEvents();
  struct Step {
    const char* from;
    int key;
    const char* to;
  };
  const Step steps[] = {{"HintButton", Qt::Key_Tab, "TablePicture"},
                        {"TablePicture", Qt::Key_Tab, "TableButton"},
                        {"RelativeCheck", Qt::Key_Tab, "GraphPicture"},
                        {"GraphPicture", Qt::Key_Backtab, "RelativeCheck"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.from);
    auto* from = w.child<QWidget>(s.from);
    ASSERT_NE(from, nullptr);
    // Each step sets its own starting widget, so the four do not depend on one another.
    from->setFocus(Qt::OtherFocusReason);
    // Shift+Tab arrives in Qt as a key of its own, Key_Backtab, with the Shift modifier still set.
    press(from, s.key, s.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), s.to);
  }
}

TEST_F(PictureCells, TheMenuKeysStillOpenTheMenuAtTheCursor) {
  focus(table());
  // Moves the cursor to the cell (1, 0). Its area starts at (10, 125) and measures 180 by 50, so
  // its middle is (10 + 90, 125 + 25) = (100, 150), where the menu is expected.
  press(table(), Qt::Key_Down);
  const std::function<void()> keys[] = {[this] { press(table(), Qt::Key_F10, Qt::ShiftModifier); },
                                        [this] {  // what Qt makes of the menu key
                                          // The event names the picture's corner (0, 0), but as
                                          // its reason is the keyboard, the menu has to open at
                                          // the cursor cell and not at that point.
                                          QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                                                    table()->mapToGlobal(QPoint(0, 0)));
                                          QApplication::sendEvent(table(), &menuKey);
                                        }};
  for (const auto& key : keys) {
    // The menu, seen while it is open.
    QString shown;
    QRect place;
    // The open menu runs an event loop of its own and key() does not return until it closes. The
    // timer is set beforehand and fires inside that loop, where it notes the menu's name and place
    // and then closes it.
    QTimer::singleShot(0, [&shown, &place] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(top); menu != nullptr && menu->isVisible()) {
          shown = menu->objectName();
          place = menu->geometry();
          menu->close();
        }
    });
    key();
    // If no menu opened, the name is still empty and the comparison fails.
    EXPECT_EQ(shown.toStdString(), "TablePictureMenu");
    // At the middle of the cell (1, 0), give or take the menu's frame.
    EXPECT_LE((place.topLeft() - table()->mapToGlobal(QPoint(100, 150))).manhattanLength(), 2);
  }
}

// The pixels of the cursor frame of `area` (clipped to the picture), in image pixels.
std::set<std::pair<int, int>> framePixels(QRect area, QSize picture, int ratio) {
  // A cell may reach past the picture's edge. Its frame is then drawn round the part that is
  // visible, so all four sides stay inside the picture.
  area = area.intersected(QRect(QPoint(0, 0), picture));
  // Position and size are both scaled: at ratio 2 the area (10, 75, 180, 50) becomes (20, 150,
  // 360, 100) in image pixels.
  const QRect device(area.topLeft() * ratio, area.size() * ratio);
  // The frame is two units wide, so two pixels at ratio 1 and four at ratio 2. QRect's right() is
  // the last column inside: for left 10 and width 180 it is 189, and x > 187 picks the two columns
  // 188 and 189.
  const int width = 2 * ratio;
  std::set<std::pair<int, int>> frame;
  for (int y = device.top(); y <= device.bottom(); ++y)
    for (int x = device.left(); x <= device.right(); ++x)
      if (x < device.left() + width || x > device.right() - width || y < device.top() + width ||
          y > device.bottom() - width)
        frame.insert({x, y});
  return frame;
}

// The cursor is drawn over the picture only while it has the focus, sharp and inside the
// picture at either pixel ratio; without the focus the picture is exactly its image.
TEST(PictureCursor, DrawnOnlyWithTheFocusSharpAndInside) {
  // This test does not use the fixture, so it asks for the application itself before it creates a
  // widget.
  testing::widgetApplication();
  struct Case {
    double ratio;
    QRect area;
  };
  const Case cases[] = {
      {1, {10, 75, 180, 50}}, {2, {10, 75, 180, 50}}, {1, {300, 600, 60, 40}}, {2, {300, 600, 60, 40}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ratio << " " << c.area.x());
    ImageSurface surface(kTableWidth, kTableHeight, c.ratio);
    surface.setBackColor(0x0080FFFF);
    surface.cls();
    surface.line(10, 10, 310, 0, 3);
    ExplainedPicture cells;
    cells.rowCount = 1;
    cells.columnCount = 1;
    // The cells are handed over by pointer below. They are declared before the box and so are
    // destroyed after it.
    cells.cells = {cell(0, 0, c.area, u"1"_s, u"一つ"_s)};
    PictureBox box(surface, u"度数分布表"_s);
    box.setCells(&cells, PictureBox::CellKind::Table);
    box.resize(kTableWidth, kTableHeight);
    box.show();
    const auto shot = [&box, &c] {
      // The image is sized in device pixels and then told its ratio, so that render draws in the
      // box's own units without scaling the result down.
      QImage image(box.size() * c.ratio, QImage::Format_RGB32);
      image.setDevicePixelRatio(c.ratio);
      box.render(&image);
      return image;
    };
    const QImage unfocused = shot();
    // Both sides are in the same pixel format, so the comparison is about the pixels. Without the
    // focus no trace of the cursor may be seen.
    EXPECT_EQ(unfocused, surface.image().convertToFormat(QImage::Format_RGB32));

    box.activateWindow();
    QApplication::setActiveWindow(&box);
    box.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(box.hasFocus());
    const QImage focused = shot();
    const auto frame = framePixels(c.area, box.size(), static_cast<int>(c.ratio));
    int wrong = 0;
    for (int y = 0; y < focused.height(); ++y)
      for (int x = 0; x < focused.width(); ++x) {
        const bool blue = focused.pixelColor(x, y) == kCursorBlue;
        // Counts errors of both kinds, frame pixels that are not blue and blue pixels outside the
        // frame, so a frame that is shifted, blurred or too thick is noticed.
        if (blue != (frame.count({x, y}) == 1)) ++wrong;
      }
    EXPECT_EQ(wrong, 0);
    // Taking the focus may have opened the tooltip of the cell; it is closed here so that it does
    // not stay for later tests.
    QToolTip::hideText();
    box.clearFocus();
    // Losing the focus has to remove the cursor completely and give back the earlier picture pixel
    // for pixel.
    EXPECT_EQ(shot(), unfocused);
  }
}

}  // namespace
}  // namespace tabulark

namespace tabulark {
namespace {

// The region of every paint event a widget receives.
struct PaintedRegions : QObject {
  explicit PaintedRegions(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  // What was painted since the last call, once the event loop has run the repaints.
  QRegion take() {
    QApplication::processEvents();
    return std::exchange(painted, QRegion());
  }
  QRegion painted;
};

// Drawing steps one after another, each followed by a refresh: the picture paints again
// where its drawing changed, every changed pixel and little more, at every ratio, and nothing
// where the drawing stayed as it was.
TEST(PictureRepaint, PaintsWhatChangedInTheImageOnly) {
  testing::widgetApplication();
  constexpr Color kBack = 0x0080FFFF, kRed = 0x000000FF;
  const auto background = [](ImageSurface& s) {
    s.setBackColor(kBack);
    s.cls();
    s.line(10, 10, 300, 0, colors::black);
  };
  const struct {
    const char* what;
    std::function<void(ImageSurface&)> draw;
    QRect changed;  // in pixels of the drawing; empty: nothing
  } steps[] = {
      {"nothing drawn", [](ImageSurface&) {}, {}},
      {"a slanting line", [](ImageSurface& s) { s.line(20, 40, 30, 30, kRed); }, {20, 40, 31, 31}},
      {"the drawing again without it", background, {20, 40, 31, 31}},
      {"the same drawing again", background, {}},
      {"a new line", [](ImageSurface& s) { s.line(100, 200, 20, 0, kRed); }, {100, 200, 21, 1}},
      {"the line drawn over in the back colour",
       [](ImageSurface& s) { s.line(100, 200, 20, 0, kBack); },
       {100, 200, 21, 1}},
      {"two marks far apart",
       [](ImageSurface& s) {
         s.line(5, 600, 0, 10, kRed);
         s.line(300, 20, 0, 5, kRed);
       },
       {5, 20, 296, 591}},
      // The line drawn over is gone from the drawing: its place is painted again, though its
      // pixels are the background's already.
      {"the same drawn again from the start, without the line drawn over",
       [&background](ImageSurface& s) {
         background(s);
         s.line(5, 600, 0, 10, kRed);
         s.line(300, 20, 0, 5, kRed);
       },
       {100, 200, 21, 1}},
      {"the same drawn again from the start",
       [&background](ImageSurface& s) {
         background(s);
         s.line(5, 600, 0, 10, kRed);
         s.line(300, 20, 0, 5, kRed);
       },
       {}},
  };
  for (const double ratio : {1.0, 1.5, 2.0}) {
    ImageSurface surface(kTableWidth, kTableHeight, ratio);
    background(surface);
    PictureBox box(surface, u"度数分布表"_s);
    box.resize(kTableWidth, kTableHeight);
    box.show();
    box.refresh();
    PaintedRegions paints(&box);
    paints.take();
    for (const auto& step : steps) {
      SCOPED_TRACE(::testing::Message() << step.what << " at ratio " << ratio);
      step.draw(surface);
      box.refresh();
      const QRect painted = paints.take().boundingRect();
      if (step.changed.isEmpty()) {
        EXPECT_TRUE(painted.isEmpty()) << painted.x() << ", " << painted.y() << ", " << painted.width() << " × "
                                       << painted.height();
        continue;
      }
      EXPECT_TRUE(painted.contains(step.changed));
      // A pixel of the image that straddles two of the widget touches both.
      EXPECT_TRUE(step.changed.adjusted(-1, -1, 1, 1).contains(painted));
      EXPECT_EQ(box.grab().toImage().pixelColor(step.changed.topLeft()),
                surface.image().pixelColor(step.changed.topLeft() * ratio));
      paints.take();  // the grab's own painting
    }
  }
}

// The keyboard's marks are painted as before, whole: the focus frame when the focus comes and
// goes, and the cursor when new cells move it, though the image stays as it was.
TEST(PictureRepaint, TheFocusAndNewCellsPaintThePictureWhole) {
  testing::widgetApplication();
  ImageSurface surface(kTableWidth, kTableHeight);
  surface.cls();
  ExplainedPicture cells;
  cells.rowCount = 1;
  cells.columnCount = 2;
  cells.cells = {cell(0, 0, {10, 75, 180, 50}, u"1"_s, u"一つ"_s), cell(0, 1, {190, 75, 70, 50}, u"2"_s, u"二つ"_s)};
  PictureBox box(surface, u"度数分布表"_s);
  box.setCells(&cells, PictureBox::CellKind::Table);
  box.resize(kTableWidth, kTableHeight);
  box.show();
  box.activateWindow();
  QApplication::setActiveWindow(&box);
  box.setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(box.hasFocus());
  box.refresh();
  PaintedRegions paints(&box);
  paints.take();

  box.clearFocus();
  EXPECT_EQ(paints.take(), QRegion(box.rect()));
  box.setFocus(Qt::TabFocusReason);
  EXPECT_EQ(paints.take(), QRegion(box.rect()));
  // The cursor stood on the first cell, which is gone: it goes to the one left.
  cells.cells.erase(cells.cells.begin());
  box.refresh();
  EXPECT_EQ(paints.take(), QRegion(box.rect()));
  QToolTip::hideText();
}

// Through the main window: loading the same file again leaves both pictures unpainted; the
// table button paints the table where the table changed, and not the graph.
TEST(PictureRepaint, ASecondLoadPaintsNothing) {
  testing::WidgetProgram w;
  for (const char* name : {"1.txt", "2.txt"}) {
    QFile file(QDir(w.folder.path()).filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("身長(cm) 1組(人)\r\n151.3\r\n156.3\r\n151.5\r\n");
  }
  auto* table = w.child<PictureBox>("TablePicture");
  auto* graph = w.child<PictureBox>("GraphPicture");
  ASSERT_NE(table, nullptr);
  ASSERT_NE(graph, nullptr);
  w.program.mainWindow.loadButton1.click();
  PaintedRegions tablePaints(table), graphPaints(graph);
  tablePaints.take();
  graphPaints.take();

  w.program.mainWindow.loadButton1.click();
  EXPECT_TRUE(tablePaints.take().isEmpty());
  EXPECT_TRUE(graphPaints.take().isEmpty());
  w.program.mainWindow.startBox.text = u"150"_s;
  w.program.mainWindow.widthBox.text = u"5"_s;
  w.program.mainWindow.tableButton.click();
  const QRect painted = tablePaints.take().boundingRect();
  EXPECT_FALSE(painted.isEmpty());
  EXPECT_NE(painted, table->rect());
  EXPECT_TRUE(graphPaints.take().isEmpty());
}

// A click on a cell, or the cursor put on it, hands its row and column on as a class chosen;
// a click on no cell or Escape hands on none.
TEST_F(PictureCells, AClickOrTheCursorChoosesTheClassOfACell) {
  const auto click = [](QWidget* picture, QPoint at) {
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(at), picture->mapToGlobal(QPointF(at)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &down);
  };
  const struct {
    const char* name;
    bool onGraph;
    std::function<void(PictureBox*)> act;
    std::pair<int, int> chosen;
  } cases[] = {
      {"a bar clicked",
       true,
       [&](PictureBox* p) {
         click(p, {100, 300});
       },
       {0, 1}},
      {"a table cell clicked",
       false,
       [&](PictureBox* p) {
         click(p, {100, 150});
       },
       {1, 0}},
      {"a click on no cell",
       true,
       [&](PictureBox* p) {
         click(p, {10, 300});
       },
       {-1, -1}},
      {"the cursor moved", true, [](PictureBox* p) { press(p, Qt::Key_Right); }, {0, 1}},
      {"Escape", true, [](PictureBox* p) { press(p, Qt::Key_Escape); }, {-1, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PictureBox* picture = c.onGraph ? graph() : table();
    ClassChoiceModel& choice =
        c.onGraph ? w.program.mainWindow.graphMenu.choice : w.program.mainWindow.tableMenu.choice;
    choice.row = 7;  // as if a class were chosen
    choice.column = 7;
    focus(picture);
    c.act(picture);
    EXPECT_EQ(std::pair(choice.row, choice.column), c.chosen);
  }
}

}  // namespace
}  // namespace tabulark
