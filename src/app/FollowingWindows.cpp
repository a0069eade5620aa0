// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FollowingWindows.h"

#include "boxplot/BoxPlot.h"
#include "boxplot/BoxPlotWorking.h"
#include "core/Program.h"
#include "core/ShellServices.h"
#include "cumulative/CumulativePolygon.h"
#include "cumulative/CumulativeTable.h"
#include "dotplot/DotPlot.h"
#include "surface/Surface.h"

namespace tabulark {

namespace {

// Fills in the captions of the picture menus and of the windows' buttons at start-up, then keeps
// what depends on the state up to date: which menu items are enabled, how the look's item is
// worded, and the quartiles handed to the cumulative polygon. setUpFollowingWindows has to run
// first, because updatePictureMenus indexes into the item lists that setUpMenus fills. The look is
// one flag in p.state, loaded from the user's settings at the start and written back at each
// switch.
void setUpMenus(Program& p) {
  PictureMenuModel& table = p.mainWindow.tableMenu;
  table.toolTip = QStringLiteral("右クリックで累積度数分布表の表示、表のコピー、画像での保存");
  table.items = {{QStringLiteral("累積度数分布表を表示"), false, {}},
                 {QStringLiteral("表をコピー"), true, {}},
                 {QStringLiteral("表を画像で保存…"), true, {}}};
  PictureMenuModel& graph = p.mainWindow.graphMenu;
  graph.toolTip = QStringLiteral("右クリックで箱ひげ図の表示、グラフのコピー、画像での保存");
  // Items are found by position, counted from 0, so a new one must not shift the others:
  // listenItem is 3, kLookItem 4 and kDotPlotItem 5. Item 4 has no caption until
  // updatePictureMenus writes it.
  graph.items = {{QStringLiteral("箱ひげ図を表示"), false, {}},
                 {QStringLiteral("グラフをコピー"), true, {}},
                 {QStringLiteral("グラフを画像で保存…"), true, {}},
                 {QStringLiteral("グラフを音で聞く"), true, {}},
                 {QString(), true, {}},
                 {QStringLiteral("ドットプロットを表示"), false, {}}};
  graph.listenItem = 3;
  PictureMenuModel& boxPlot = p.boxPlot.menu;
  boxPlot.toolTip = QStringLiteral("右クリックで箱ひげ図のコピー、画像での保存");
  boxPlot.items = {{QStringLiteral("箱ひげ図をコピー"), true, {}},
                   {QStringLiteral("箱ひげ図を画像で保存…"), true, {}},
                   {QStringLiteral("箱ひげ図を音で聞く"), true, {}}};
  boxPlot.listenItem = 2;
  PictureMenuModel& polygon = p.cumulativeTable.polygonMenu;
  polygon.toolTip = QStringLiteral("右クリックで折れ線のコピー、画像での保存");
  polygon.items = {{QStringLiteral("折れ線をコピー"), true, {}}, {QStringLiteral("折れ線を画像で保存…"), true, {}}};
  PictureMenuModel& dotPlot = p.dotPlot.menu;
  dotPlot.toolTip = QStringLiteral("右クリックでドットプロットのコピー、画像での保存");
  dotPlot.items = {{QStringLiteral("ドットプロットをコピー"), true, {}},
                   {QStringLiteral("ドットプロットを画像で保存…"), true, {}}};
}

void setUpButtons(Program& p) {
  p.cumulativeTable.copy.caption = QStringLiteral("表をコピー");
  p.cumulativeTable.close.caption = QStringLiteral("閉じる");
  p.boxPlot.copy.caption = QStringLiteral("箱ひげ図をコピー");
  p.boxPlot.save.caption = QStringLiteral("箱ひげ図を画像で保存…");
  p.boxPlot.close.caption = QStringLiteral("閉じる");
  p.boxPlot.histogram.caption = QStringLiteral("ヒストグラムと重ねる");
  p.dotPlot.histogram.caption = QStringLiteral("ヒストグラムを重ねる");
  p.dotPlot.copy.caption = QStringLiteral("ドットプロットをコピー");
  p.dotPlot.save.caption = QStringLiteral("ドットプロットを画像で保存…");
  p.dotPlot.close.caption = QStringLiteral("閉じる");
}

}  // namespace

void setUpFollowingWindows(Program& p) {
  // Any value but "yes" gives the usual look. This comes before updatePictureMenus, whose caption
  // for the look's item depends on it.
  p.state.highContrast = p.shell.setting(kHighContrastSetting) == QStringLiteral("yes");
  setUpMenus(p);
  setUpButtons(p);
  p.boxPlotPicture.setBackColor(colors::lightYellow);
  p.dotPlotPicture.setBackColor(colors::white);
  takeCumulativeTable(p);
  updatePictureMenus(p);
}

void updatePictureMenus(Program& p) {
  p.mainWindow.tableMenu.items[0].enabled = p.state.classCount >= 1;
  p.mainWindow.graphMenu.items[0].enabled = anyBoxPlot(p);
  p.mainWindow.graphMenu.items[kDotPlotItem].enabled = anyDotPlot(p);
  p.mainWindow.graphMenu.items[kLookItem].caption =
      p.state.highContrast ? QStringLiteral("いつもの色にもどす") : QStringLiteral("見分けやすい色にする");
}

void handQuartilesToPolygon(Program& p) {
  const CumulativeTableModel& m = p.cumulativeTable;
  if (!m.loaded || !m.madeFrom || m.madeFrom->classCount < 1) return;
  std::vector<ExactQuartiles> exact;
  for (int k = 1; k <= 2; ++k) {
    // The data sets the polygon shows: those of the last table that are still ticked.
    const auto i = static_cast<std::size_t>(k - 1);
    // A data set ticked only after the table was made is not in the polygon, and one unticked
    // since is no longer shown, so both ticks must hold.
    if (!m.madeTicked[i] || !p.mainWindow.dataSetChecks[i].ticked()) continue;
    // Taken from what the table was made from, not from p.state, so that the quartiles belong to
    // the same values as the polygon.
    const DataSet& d = m.madeFrom->dataSet(k);
    ExactQuartiles e{d.seriesLabel, {}, {}};
    if (d.lineCount >= 2) {
      const BoxPlotWorking w = workOutBoxPlot(d);
      const QStringList workings = boxPlotExplanations(d, w);
      const int rows[] = {kFirstQuartileRow, kMedianRow, kThirdQuartileRow};
      for (std::size_t q = 0; q < 3; ++q) {
        e.texts[q] = w.cells[rows[q]];
        e.workings[q] = workings[rows[q]];
      }
    }
    exact.push_back(std::move(e));
  }
  writeExactQuartiles(p.cumulativePolygon, p.cumulativeTable.polygonCells, exact);
}

// Stores the same words that setUpFollowingWindows compares with. The menu's caption stays as it
// was until updatePictureMenus runs again.
void switchLook(Program& p) {
  AppState& st = p.state;
  st.highContrast = !st.highContrast;
  p.shell.keepSetting(kHighContrastSetting, st.highContrast ? QStringLiteral("yes") : QStringLiteral("no"));
}

}  // namespace tabulark
