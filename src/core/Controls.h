#pragma once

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
  // Option1(i).Value = True
  void select(int i) {
    if (i == selected) return;
    selected = i;
    if (onClick) onClick(i);
  }
};

struct TextBoxModel {
  QString text;  // setting it runs nothing
};

// A window other than Form1: created (loaded) when first shown, discarded when unloaded.
struct WindowModel {
  bool loaded = false;
  int raiseCount = 0;  // grows each time the program shows the window or brings it to the front
};

// Form2 and Form3: the representative values of one data set.
struct StatsWindowModel : WindowModel {
  QString seriesLabel;              // Label4
  std::array<QString, 4> values;    // Label3(0) range, (1) mean, (2) median, (3) mode
  ButtonModel close;                // Command1 "閉じる"
};

// Form4: the print sheet.
struct PrintSheetModel : WindowModel {
  QString name;                     // Label1: "名前：" and the name
  QString variable;                 // Label7
  std::array<QString, 2> seriesLabels;  // Label4(0), Label4(1)
  std::array<QString, 8> values;    // Label3(0) to Label3(7)
  ButtonModel close;                // Command1 "閉じる"
};

// Form5: the hints.
struct HintWindowModel : WindowModel {
  ButtonModel close;                // Command1 "閉じる"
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
struct PictureMenuModel {
  QString toolTip;
  std::vector<MenuItemModel> items;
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
  std::vector<TableColumn> columns;      // what the window shows; empty without a table or while closed
  // The last table as it was made: the program state and Check1 at that moment. Its columns
  // are written out only once the window is open.
  std::shared_ptr<const AppState> madeFrom;
  std::array<bool, 2> madeTicked{};
  std::vector<TableColumn> tableColumns; // every column of the last table, once written out
  bool tableColumnsWritten = false;
  ButtonModel copy;                      // "表をコピー"
  ButtonModel close;                     // "閉じる"
};

// The box-plot window: the five numbers and more of each data set, and the drawing.
struct BoxPlotModel : WindowModel {
  std::vector<TableColumn> columns;  // the row names, then one column per data set drawn
  ButtonModel copy;                  // the drawing to the clipboard
  ButtonModel save;                  // the drawing as a PNG file
  ButtonModel close;                 // "閉じる"
  PictureMenuModel menu;             // the drawing's context menu: copy and save
};

struct Form1Controls {
  ButtonModel command1, command2, command3, command4, command5, command6, command7, command8,
      command9, command10, command11;
  std::array<CheckBoxModel, 2> check1;  // Check1(0) data set 1, Check1(1) data set 2
  CheckBoxModel check2;                 // relative frequencies
  OptionGroupModel option1;             // Option1(0) histogram, Option1(1) frequency polygon
  TextBoxModel text1;                   // first class value
  TextBoxModel text2;                   // class width
  int raiseCount = 0;                   // grows each time the program brings Form1 to the front
  bool closed = false;                  // closed by its title-bar box: gone, never shown again
  PictureMenuModel picture1Menu;        // the table's context menu
  PictureMenuModel picture2Menu;        // the graph's context menu
};

}  // namespace tabulark
