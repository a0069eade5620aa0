#include "app/FollowingWindows.h"

#include "boxplot/BoxPlot.h"
#include "core/Program.h"
#include "core/ShellServices.h"
#include "cumulative/CumulativeTable.h"
#include "surface/Surface.h"

#include <utility>

namespace tabulark {

namespace {

// Runs `after` at the end of the control's own handler, inside the same click.
void runAfter(std::function<void()>& handler, std::function<void()> after) {
  handler = [own = std::move(handler), after = std::move(after)] {
    if (own) own();
    after();
  };
}

// The box plots come from the loaded values and Check1 alone, so a new table leaves them.
void afterTable(Program& p) {
  takeCumulativeTable(p);
  updatePictureMenus(p);
}

void afterDataSetChange(Program& p) {
  showCumulativeSets(p);
  drawBoxPlots(p);
  updatePictureMenus(p);
}

void setUpMenus(Program& p) {
  PictureMenuModel& table = p.form1.picture1Menu;
  table.toolTip = QStringLiteral("右クリックで累積度数分布表の表示、表のコピー、画像での保存");
  table.items = {{QStringLiteral("累積度数分布表を表示"), false, [&p] { showCumulativeTableWindow(p); }},
                 {QStringLiteral("表をコピー"), true, [&p] { p.shell.copyPicture(p.picture1); }},
                 {QStringLiteral("表を画像で保存…"), true,
                  [&p] { p.shell.savePicture(p.picture1, QStringLiteral("度数分布表.png")); }}};
  PictureMenuModel& graph = p.form1.picture2Menu;
  graph.toolTip = QStringLiteral("右クリックで箱ひげ図の表示、グラフのコピー、画像での保存");
  graph.items = {{QStringLiteral("箱ひげ図を表示"), false, [&p] { showBoxPlotWindow(p); }},
                 {QStringLiteral("グラフをコピー"), true, [&p] { p.shell.copyPicture(p.picture2); }},
                 {QStringLiteral("グラフを画像で保存…"), true,
                  [&p] { p.shell.savePicture(p.picture2, QStringLiteral("グラフ.png")); }}};
  PictureMenuModel& boxPlot = p.boxPlot.menu;
  boxPlot.toolTip = QStringLiteral("右クリックで箱ひげ図のコピー、画像での保存");
  boxPlot.items = {{QStringLiteral("箱ひげ図をコピー"), true, [&p] { copyBoxPlot(p); }},
                   {QStringLiteral("箱ひげ図を画像で保存…"), true, [&p] { saveBoxPlot(p); }}};
}

void setUpButtons(Program& p) {
  CumulativeTableModel& table = p.cumulativeTable;
  table.copy = {QStringLiteral("表をコピー"), true, [&p] { copyCumulativeTable(p); }};
  table.close = {QStringLiteral("閉じる"), true, [&p] {
                   closeCumulativeTableWindow(p);
                   endIfNoWindowLeft(p);
                 }};
  BoxPlotModel& boxPlot = p.boxPlot;
  boxPlot.copy = {QStringLiteral("箱ひげ図をコピー"), true, [&p] { copyBoxPlot(p); }};
  boxPlot.save = {QStringLiteral("箱ひげ図を画像で保存…"), true, [&p] { saveBoxPlot(p); }};
  boxPlot.close = {QStringLiteral("閉じる"), true, [&p] {
                     closeBoxPlotWindow(p);
                     endIfNoWindowLeft(p);
                   }};
}

}  // namespace

void setUpFollowingWindows(Program& p) {
  setUpMenus(p);
  setUpButtons(p);
  if (p.boxPlotPicture != nullptr) p.boxPlotPicture->setBackColor(colors::lightYellow);

  Form1Controls& f = p.form1;
  runAfter(f.command4.onClick, [&p] { afterTable(p); });
  runAfter(f.command5.onClick, [&p] { afterTable(p); });
  runAfter(f.command1.onClick, [&p] { afterDataSetChange(p); });
  runAfter(f.command3.onClick, [&p] { afterDataSetChange(p); });
  runAfter(f.check1[0].onClick, [&p] { afterDataSetChange(p); });
  runAfter(f.check1[1].onClick, [&p] { afterDataSetChange(p); });

  afterTable(p);
  drawBoxPlots(p);
}

void updatePictureMenus(Program& p) {
  p.form1.picture1Menu.items[0].enabled = p.state.classCount >= 1;
  p.form1.picture2Menu.items[0].enabled = anyBoxPlot(p);
}

}  // namespace tabulark
