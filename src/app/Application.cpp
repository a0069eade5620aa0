// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"

#include "app/Clicks.h"
#include "app/FollowingWindows.h"
#include "core/Program.h"
#include "data/DataEditor.h"
#include "data/DataMessages.h"
#include "frequency/TableDrawing.h"
#include "graph/GraphDrawing.h"
#include "surface/Surface.h"

namespace tabulark {

namespace {

// Brings a Program to its starting state: picture colours and fonts, captions, disabled controls,
// empty table and graph, and click handlers. startUp runs the helpers in turn, and the order
// matters: the surfaces get their settings before anything is drawn on them, and wireClicks comes
// last because it indexes the menus' items and stores a handler in each control.
void setUpSurfaces(Program& p) {
  p.tablePicture.setBackColor(colors::lightYellow);
  p.tablePicture.setFontSize(18);
  p.graphPicture.setBackColor(colors::lightYellow);
  p.graphPicture.setForeColor(colors::lightCyan);
  p.graphPicture.setFillStyle(FillStyle::DiagonalCross);
  p.graphPicture.setFontSize(15.75F);
  // The sheet's pictures set nothing of their own; the strip the copy leaves free is white.
  p.sheetTablePicture.setBackColor(colors::white);
  p.sheetGraphPicture.setBackColor(colors::white);
}

void setUpMainWindow(Program& p) {
  MainWindowControls& f = p.mainWindow;
  f.loadButton1.caption = dataFileName(1);
  f.loadButton2.caption = dataFileName(2);
  f.dataSetChecks[0].caption = dataFileName(1);
  f.dataSetChecks[1].caption = dataFileName(2);
  f.statsButton1.caption = dataFileName(1);
  f.statsButton2.caption = dataFileName(2);
  f.editButton1.caption = dataFileName(1);
  f.editButton2.caption = dataFileName(2);
  f.hintButton.caption = QStringLiteral("作成のヒント");
  f.tableButton.caption = QStringLiteral("【度数分布表】作成");
  f.relativeCheck.caption = QStringLiteral("相対度数");
  f.graphButton.caption = QStringLiteral("【度数分布多角形】作成");
  // A caption's place in the list is its option's index, and selected holds such an index, so
  // reordering the captions changes what a choice means: 0 is the histogram, 1 the polygon.
  f.graphKind.captions = {QStringLiteral("ヒストグラム"), QStringLiteral("度数分布多角形")};
  f.graphKind.selected = kPolygonOption;
  f.printButton.caption = QStringLiteral("印刷");
  f.quitButton.caption = QStringLiteral("終了");
}

// The close buttons of the stats windows, the print sheet, the hint window and the keyboard help.
void setUpCloseButtons(Program& p) {
  const QString caption = QStringLiteral("閉じる");
  p.statsWindow1.close.caption = caption;
  p.statsWindow2.close.caption = caption;
  p.printSheet.close.caption = caption;
  p.hintWindow.close.caption = caption;
  p.keyboardHelp.close.caption = caption;
}

}  // namespace

// The handlers wired here keep a reference to p, so p must stay in place and outlive every click.
void startUp(Program& p) {
  setUpSurfaces(p);
  setUpMainWindow(p);
  setUpCloseButtons(p);
  setUpDataEditors(p);
  p.mainWindow.dataSetChecks[0].enabled = false;
  p.mainWindow.dataSetChecks[1].enabled = false;
  p.mainWindow.statsButton1.enabled = false;
  p.mainWindow.statsButton2.enabled = false;
  p.state.openStatsWindows = OpenStatsWindows::Neither;
  // The state must hold zero classes before the two drawing calls below, which then give the empty
  // frames.
  p.state.classCount = 0;
  drawFrequencyTable(p);
  drawGraph(p);
  setUpFollowingWindows(p);
  wireClicks(p);
}

}  // namespace tabulark
