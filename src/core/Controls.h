// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace tabulark {

struct AppState;

// Plain models of the controls. The windows show them and pass clicks on; the handlers
// read and write them. Setting a check box's or option button's value to a new value runs
// its Click handler at once, inside the caller; setting the value it has runs nothing.

struct ButtonModel {
  QString caption;
  bool enabled = true;
  std::function<void()> onClick;

  // A click as the user makes it: a disabled button does not react.
  void click() const {
    if (enabled && onClick) onClick();
  }
};

struct CheckBoxModel {
  QString caption;
  int value = 0;  // 0 unticked, 1 ticked
  bool enabled = true;
  std::function<void()> onClick;

  bool ticked() const { return value == 1; }
  void setValue(int v) {
    if (v == value) return;
    value = v;
    if (onClick) onClick();
  }
};

// An indexed group of option buttons with one Click handler that receives the index.
struct OptionGroupModel {
  std::array<QString, 2> captions;
  int selected = 0;
  std::array<bool, 2> enabled{true, true};
  std::function<void(int)> onClick;

  bool isSelected(int i) const { return selected == i; }
  // The option at index i becomes the selected one.
  void select(int i) {
    if (i == selected) return;
    selected = i;
    if (onClick) onClick(i);
  }
};

struct TextBoxModel {
  QString text;  // setting it runs nothing
};

// A text the user types in, whose every change is handed on as a click: `onEdit` reads
// `typed`, the whole text as it now stands.
struct TypedTextModel {
  QString typed;
  std::function<void()> onEdit;

  void edit(const QString& text) {
    typed = text;
    if (onEdit) onEdit();
  }
};

// A block of a table's cells: rows and columns from the first to the last, inclusive.
struct CellRange {
  int firstRow = 0, lastRow = -1;
  int firstColumn = 0, lastColumn = -1;
};

// Ctrl+C in a table window's table: the window hands on the cells selected, as a click.
struct CopyKeyModel {
  CellRange selected;
  std::function<void()> onPress;

  void press(const CellRange& cells) {
    selected = cells;
    if (onPress) onPress();
  }
};

// A window other than the main window: created (loaded) when first shown, discarded when unloaded.
struct WindowModel {
  bool loaded = false;
  int raiseCount = 0;       // grows each time the program shows the window or brings it to the front
  ButtonModel titleBarBox;  // the close box of its title bar
};

// A number or text drawn in a picture, where it stands and how it came about. The pictures'
// tooltips, their keyboard cursor and their accessible cells read these.
struct ExplainedCell {
  int row = 0;
  int column = 0;
  QRect area;           // where it stands in the picture, in drawing pixels
  QString text;         // as drawn
  QString value;        // the graph's classes: each series' value as the graph shows it
  QString explanation;  // how it came about, in words

  bool operator==(const ExplainedCell&) const = default;
};

// The cells of a picture that explain themselves: the table's grid of rows and columns, or
// the graph's classes (one row, a column per class). Empty while the picture shows none.
struct ExplainedPicture {
  int rowCount = 0;
  int columnCount = 0;
  std::vector<ExplainedCell> cells;
  QString overview = {};                 // the graph: what it shows as a whole, in words
  std::vector<int> modalColumns = {};    // the graph: the columns the key M visits in turn
  std::vector<int> largestColumns = {};  // the graph: the columns the key L visits in turn

  const ExplainedCell* cellAt(int row, int column) const {
    for (const ExplainedCell& c : cells)
      if (c.row == row && c.column == column) return &c;
    return nullptr;
  }
  const ExplainedCell* cellAt(QPoint point) const {
    for (const ExplainedCell& c : cells)
      if (c.area.contains(point)) return &c;
    return nullptr;
  }
};

// The window of the representative values of one data set.
struct StatsWindowModel : WindowModel {
  QString seriesLabel;                  // the data set's label
  std::array<QString, 4> values;        // range, mean, median, mode
  std::array<QString, 4> explanations;  // how each value came about
  ButtonModel close;                    // "閉じる"
};

// One data set's representative values on the print sheet.
struct SheetValues {
  std::array<QString, 4> values;        // range, mean, median, mode
  std::array<QString, 4> explanations;  // how each value came about
};

// The print sheet.
struct PrintSheetModel : WindowModel {
  QString name;                          // "名前：" and the name
  QString variable;                      // the variable's name and unit
  std::array<QString, 2> seriesLabels;   // the labels of data set 1 and 2
  std::array<SheetValues, 2> valueSets;  // data set 1's and data set 2's
  ExplainedPicture tableCells;           // the copy of the table's cells, as they were when copied
  ExplainedPicture graphClasses;         // the copy of the graph's classes, as they were when copied
  ButtonModel close;                     // "閉じる"

  // Data set k's values (k = 1 or 2).
  SheetValues& dataSet(int k) { return valueSets.at(static_cast<std::size_t>(k - 1)); }
  const SheetValues& dataSet(int k) const { return valueSets.at(static_cast<std::size_t>(k - 1)); }
};

// The hint window: how to write a data file.
struct HintWindowModel : WindowModel {
  ButtonModel close;  // "閉じる"
};

// The keyboard help window: the keys of the main window and of its pictures.
struct KeyboardHelpModel : WindowModel {
  ButtonModel open;   // the key F1 in the main window
  ButtonModel close;  // "閉じる"
};

// A data file as the program's editor read or last saved it (its encoding, line ends and
// stamp on disk); the data layer defines it.
struct EditedFile;

// The program's own editor of a data file, for a desktop without an application for text files.
struct DataEditorModel : WindowModel {
  QString caption;                   // the window's title: "資料〔 1.txt 〕の作成・修正　by Ostrevin"
  QString text;                      // as the pupil has it, lines joined by "\n"
  QString savedText;                 // as it was read or last saved
  int textRead = 0;                  // grows each time the text is read afresh (from the file, or one on the device)
  QStringList status;                // what loading will make of the text
  std::shared_ptr<EditedFile> file;  // null until the file is read
  ButtonModel save;                  // "保存"
  ButtonModel close;                 // "閉じる"; the title-bar box does the same
  TypedTextModel typing;             // the pupil's typing
  ButtonModel checkStatus;           // a moment after the typing stops: the status is worked out again
  bool exchangesFiles = false;       // the browser's two buttons below are shown
  ButtonModel readFromDevice;        // "ファイルから読み込む…"
  ButtonModel download;              // "この資料をダウンロード"

  // Whether the pupil has changed the text since it was read or last saved.
  bool modified() const { return text != savedText; }
};

// One item of a context menu.
struct MenuItemModel {
  QString caption;
  bool enabled = true;
  std::function<void()> onClick;

  void click() const {
    if (enabled && onClick) onClick();
  }
};

// The context menu of a picture and the tooltip that names what it offers.
// The keyboard's cell cursor of a picture, for what follows its moves.
struct CellCursorModel {
  int column = -1;  // the column of the cell the cursor is on
  std::function<void()> onMove;

  void moveTo(int cellColumn) {
    column = cellColumn;
    if (onMove) onMove();
  }
};

// A class chosen in a view: a click on a cell, or the keyboard's cell cursor moved onto it,
// handed on as a click with the cell's row and column; the click's steps make a class of it.
// Escape or a click on no cell hands on row and column -1: no class.
struct ClassChoiceModel {
  int row = -1;
  int column = -1;
  std::function<void()> onChoose;

  void choose(int cellRow, int cellColumn) {
    row = cellRow;
    column = cellColumn;
    if (onChoose) onChoose();
  }
  void clear() { choose(-1, -1); }
};

struct PictureMenuModel {
  QString toolTip;
  std::vector<MenuItemModel> items;
  int listenItem = -1;      // the item the key P runs while the picture has the focus, or -1
  CellCursorModel cursor;   // the graph plays its class's tone as the cursor moves
  ClassChoiceModel choice;  // the table and the graph: a class chosen in the picture
};

// A column of a table window: its heading (lines joined by "\n") and its cells, top down.
// `dataSet` is the data set the column belongs to, 0 for the class columns and row names.
struct TableColumn {
  QString heading;
  QStringList cells;
  int dataSet = 0;
  bool operator==(const TableColumn&) const = default;
};

// The cumulative frequency table window.
struct CumulativeTableModel : WindowModel {
  std::vector<TableColumn> columns;       // what the window shows; empty without a table or while closed
  std::vector<QStringList> explanations;  // how each cell of `columns` came about, column by column
  // The last table as it was made: the program state and the data-set ticks at that moment.
  // Its columns are written out only once the window is open.
  std::shared_ptr<const AppState> madeFrom;
  std::array<bool, 2> madeTicked{};
  std::vector<TableColumn> tableColumns;       // every column of the last table, once written out
  std::vector<QStringList> tableExplanations;  // how each cell of `tableColumns` came about
  bool tableColumnsWritten = false;
  CopyKeyModel copyKey;           // Ctrl+C in the table
  ClassChoiceModel rowChoice;     // a class chosen by its row of the table
  ButtonModel copy;               // "表をコピー"
  ButtonModel close;              // "閉じる"
  ExplainedPicture polygonCells;  // the cumulative relative frequency polygon's vertices and read-off lines
  PictureMenuModel polygonMenu;   // the polygon's context menu: copy and save
};

// The box-plot window: the five numbers and more of each data set, and the drawing.
struct BoxPlotModel : WindowModel {
  std::vector<TableColumn> columns;       // the row names, then one column per data set drawn
  std::vector<QStringList> explanations;  // how each cell of `columns` came about, column by column
  CopyKeyModel copyKey;                   // Ctrl+C in the table
  ButtonModel copy;                       // the drawing to the clipboard
  ButtonModel save;                       // the drawing as a PNG file
  ButtonModel close;                      // "閉じる"
  PictureMenuModel menu;                  // the drawing's context menu: copy and save
  int figureHeight = 0;                   // the height the figure of the quartiles takes, 0 without one
  QString figureDescription;              // that figure's working in words
  CheckBoxModel histogram;                // "ヒストグラムと重ねる": each box plot over its histogram
  ExplainedPicture pictureCells;          // with the histograms, their bars and the five numbers; else empty
};

// The dot-plot window: one dot per value of each data set drawn on the graph's classes.
struct DotPlotModel : WindowModel {
  ExplainedPicture dots;        // a cell per dot: row the data set's panel, column its place from the left
  std::vector<int> dotClasses;  // the class of each cell of `dots`, from 0
  CheckBoxModel histogram;      // "ヒストグラムを重ねる": the bars of the same classes behind the dots
  ButtonModel copy;             // the drawing to the clipboard
  ButtonModel save;             // the drawing as a PNG file
  ButtonModel close;            // "閉じる"
  PictureMenuModel menu;        // the drawing's context menu: copy and save
};

// The controls of the main window.
struct MainWindowControls {
  ButtonModel loadButton1;                     // loads data set 1 (under "資料の読込")
  ButtonModel loadButton2;                     // loads data set 2
  ButtonModel quitButton;                      // "終了"
  ButtonModel tableButton;                     // makes the frequency table
  ButtonModel graphButton;                     // makes the table, then the graph
  ButtonModel editButton1;                     // opens data file 1 to write it (under "作成・修正")
  ButtonModel editButton2;                     // opens data file 2
  ButtonModel statsButton1;                    // data set 1's representative values (under "代表値の表示")
  ButtonModel statsButton2;                    // those of data set 2
  ButtonModel printButton;                     // "印刷"
  ButtonModel hintButton;                      // "作成のヒント"
  std::array<CheckBoxModel, 2> dataSetChecks;  // data set 1 and 2 shown
  CheckBoxModel relativeCheck;                 // relative frequencies
  OptionGroupModel graphKind;                  // kHistogramOption, kPolygonOption
  TextBoxModel startBox;                       // the first class value
  TextBoxModel widthBox;                       // the class width
  int raiseCount = 0;                          // grows each time the program brings the main window to the front
  bool closed = false;                         // closed by its title-bar box: gone, never shown again
  ButtonModel titleBarBox;                     // the close box of its title bar
  PictureMenuModel tableMenu;                  // Picture1's context menu: the table's
  PictureMenuModel graphMenu;                  // Picture2's context menu: the graph's
  ExplainedPicture tableCells;                 // Picture1's cells as drawn
  ExplainedPicture graphClasses;               // Picture2's classes as drawn
};

// A key of the pictures, as their descriptions name it to a screen reader: one table, so that
// what is heard and what works stay one.
struct ProgramKey {
  enum class Where { Graph, Pictures };
  Where where;
  const char* keys;  // the keys, in words
  const char* what;  // in words, UTF-8
};

// The keys of the pictures while one has the focus.
inline constexpr ProgramKey kProgramKeys[] = {
    {ProgramKey::Where::Pictures, "矢印キー、Home、End", "表やグラフの中を移る"},
    {ProgramKey::Where::Pictures, "Shift+F10、アプリケーションキー", "メニューを開く"},
    {ProgramKey::Where::Graph, "P", "グラフを音で聞く"},
    {ProgramKey::Where::Graph, "M", "最頻値の階級へ移る（資料が 2 つなら、もう一度押すと 2 つめの資料の階級へ）"},
    {ProgramKey::Where::Graph, "L", "度数がいちばん多い階級へ移る（もう一度押すと次の階級へ）"},
};

// The keys of the main window, wherever the focus is in it. `keys` is written as Qt reads a
// key sequence, so that what the help window lists and what works stay one.
struct WindowKey {
  enum class Does { FocusLoadButton1, FocusLoadButton2, FocusTable, FocusGraph, OpenBoxPlot, OpenHelp };
  Does does;
  const char* keys;
  const char* what;  // in words, UTF-8
};

inline constexpr WindowKey kWindowKeys[] = {
    {WindowKey::Does::FocusLoadButton1, "Alt+1", "資料〔 1.txt 〕の読込ボタンへ移る"},
    {WindowKey::Does::FocusLoadButton2, "Alt+2", "資料〔 2.txt 〕の読込ボタンへ移る"},
    {WindowKey::Does::FocusTable, "Ctrl+T", "度数分布表へ移る"},
    {WindowKey::Does::FocusGraph, "Ctrl+G", "グラフへ移る"},
    {WindowKey::Does::OpenBoxPlot, "Ctrl+B", "箱ひげ図を表示する"},
    {WindowKey::Does::OpenHelp, "F1", "キーボードでの使い方を表示する"},
};

// The indices of the graph kinds in MainWindowControls::graphKind.
constexpr int kHistogramOption = 0;
constexpr int kPolygonOption = 1;

}  // namespace tabulark
