#include "app/Application.h"

#include "app/Clicks.h"
#include "app/FollowingWindows.h"
#include "core/Program.h"
#include "frequency/TableDrawing.h"
#include "graph/GraphDrawing.h"
#include "surface/Surface.h"

namespace tabulark {

namespace {

const QString kDataSet1Caption = QStringLiteral("資料〔 1.txt 〕");
const QString kDataSet2Caption = QStringLiteral("資料〔 2.txt 〕");

void setUpSurfaces(Program& p) {
  p.picture1.setBackColor(colors::lightYellow);
  p.picture1.setFontSize(18);
  p.picture2.setBackColor(colors::lightYellow);
  p.picture2.setForeColor(colors::lightCyan);
  p.picture2.setFillStyle(FillStyle::DiagonalCross);
  p.picture2.setFontSize(15.75F);
  // The sheet's pictures set nothing of their own; the strip the copy leaves free is white.
  p.sheetPicture1.setBackColor(colors::white);
  p.sheetPicture2.setBackColor(colors::white);
}

void setUpForm1(Program& p) {
  Form1Controls& f = p.form1;
  f.command1.caption = kDataSet1Caption;
  f.command3.caption = kDataSet2Caption;
  f.check1[0].caption = kDataSet1Caption;
  f.check1[1].caption = kDataSet2Caption;
  f.command8.caption = kDataSet1Caption;
  f.command9.caption = kDataSet2Caption;
  f.command6.caption = kDataSet1Caption;
  f.command7.caption = kDataSet2Caption;
  f.command11.caption = QStringLiteral("作成のヒント");
  f.command4.caption = QStringLiteral("【度数分布表】作成");
  f.check2.caption = QStringLiteral("相対度数");
  f.command5.caption = QStringLiteral("【度数分布多角形】作成");
  f.option1.captions = {QStringLiteral("ヒストグラム"), QStringLiteral("度数分布多角形")};
  f.option1.selected = 1;
  f.command10.caption = QStringLiteral("印刷");
  f.command2.caption = QStringLiteral("終了");
}

// The close buttons of Form2 to Form5.
void setUpCloseButtons(Program& p) {
  const QString caption = QStringLiteral("閉じる");
  p.form2.close.caption = caption;
  p.form3.close.caption = caption;
  p.form4.close.caption = caption;
  p.form5.close.caption = caption;
}

}  // namespace

void startUp(Program& p) {
  setUpSurfaces(p);
  setUpForm1(p);
  setUpCloseButtons(p);
  p.form1.check1[0].enabled = false;
  p.form1.check1[1].enabled = false;
  p.form1.command8.enabled = false;
  p.form1.command9.enabled = false;
  p.state.statsWindows = 0;
  p.state.classCount = 0;
  drawFrequencyTable(p);
  drawGraph(p);
  setUpFollowingWindows(p);
  wireClicks(p);
}

void showHintWindow(Program& p) { showWindow(p, p.form5); }

void closeHintWindow(Program& p) {
  unloadWindow(p, p.form5);
  endIfNoWindowLeft(p);
}

}  // namespace tabulark
