#include "app/Clicks.h"

#include "app/Application.h"
#include "app/FollowingWindows.h"
#include "boxplot/BoxPlot.h"
#include "core/Program.h"
#include "core/ShellServices.h"
#include "cumulative/CumulativeTable.h"
#include "data/DataFileEditing.h"
#include "data/DataLoading.h"
#include "data/Selection.h"
#include "frequency/FrequencyTable.h"
#include "graph/GraphControls.h"
#include "graph/GraphDrawing.h"
#include "print/PrintSheet.h"
#include "stats/StatsHandlers.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tabulark {

namespace {

using Step = void (*)(Program&);

// Where a control keeps its click handler. An option group hands its handler the index
// clicked; the steps read it from the model (`selected`), which holds it by then.
struct Control {
  Control(ButtonModel& m) : plain(&m.onClick) {}
  Control(CheckBoxModel& m) : plain(&m.onClick) {}
  Control(MenuItemModel& m) : plain(&m.onClick) {}
  Control(OptionGroupModel& m) : indexed(&m.onClick) {}
  std::function<void()>* plain = nullptr;
  std::function<void(int)>* indexed = nullptr;
};

struct Row {
  Control control;
  std::vector<Step> steps;
};

void loadDataSet1(Program& p) { loadDataSet(p, 1); }
void loadDataSet2(Program& p) { loadDataSet(p, 2); }
void openDataFile1(Program& p) { openDataFile(p, 1); }
void openDataFile2(Program& p) { openDataFile(p, 2); }
void openStatsWindow1(Program& p) { openStatsWindow(p, 1); }
void openStatsWindow2(Program& p) { openStatsWindow(p, 2); }
void closeStatsWindow1(Program& p) { closeStatsWindow(p, 1); }
void closeStatsWindow2(Program& p) { closeStatsWindow(p, 2); }
void option1Click(Program& p) { onOption1Click(p, p.form1.option1.selected); }
void endProgram(Program& p) { p.shell.endProgram(); }

// Command4: a refused table leaves no graph beside it.
void tableOrEmptyGraph(Program& p) {
  if (!createFrequencyTable(p)) drawGraph(p);
}
// Command5 draws its own graph, the empty frame after a refusal too.
void tableForGraph(Program& p) { createFrequencyTable(p); }

void copyTablePicture(Program& p) { p.shell.copyPicture(p.picture1); }
void saveTablePicture(Program& p) { p.shell.savePicture(p.picture1, QStringLiteral("度数分布表.png")); }
void copyGraphPicture(Program& p) { p.shell.copyPicture(p.picture2); }
void saveGraphPicture(Program& p) { p.shell.savePicture(p.picture2, QStringLiteral("グラフ.png")); }

// A click runs its steps; the windows show the models once the outermost click is done (a
// handler may click another control: a load ticks Check1, Check2 selects Option1(1)).
std::function<void()> runner(Program& p, std::vector<Step> steps, std::shared_ptr<int> depth) {
  return [&p, steps = std::move(steps), depth = std::move(depth)] {
    ++*depth;
    for (const Step step : steps) step(p);
    if (--*depth == 0 && p.clickDone) p.clickDone();
  };
}

}  // namespace

void wireClicks(Program& p) {
  Form1Controls& f = p.form1;
  std::vector<MenuItemModel>& tableMenu = f.picture1Menu.items;
  std::vector<MenuItemModel>& graphMenu = f.picture2Menu.items;
  std::vector<MenuItemModel>& boxPlotMenu = p.boxPlot.menu.items;
  // The cumulative table takes every new table; the box plots come from the loaded values and
  // Check1 alone, so they follow loads and Check1, and a table leaves them.
  const Row rows[] = {
      {f.command1, {loadDataSet1, showCumulativeSets, drawBoxPlots, updatePictureMenus}},
      {f.command3, {loadDataSet2, showCumulativeSets, drawBoxPlots, updatePictureMenus}},
      {f.check1[0], {selectDataSets, showCumulativeSets, drawBoxPlots, updatePictureMenus}},
      {f.check1[1], {selectDataSets, showCumulativeSets, drawBoxPlots, updatePictureMenus}},
      {f.command6, {openDataFile1}},
      {f.command7, {openDataFile2}},
      {f.command4, {closeStatsWindowsForTable, tableOrEmptyGraph, takeCumulativeTable, updatePictureMenus}},
      {f.command5, {closeStatsWindowsForTable, tableForGraph, makeGraph, takeCumulativeTable, updatePictureMenus}},
      {f.check2, {onCheck2Click}},
      {f.option1, {option1Click}},
      {f.command8, {openStatsWindow1}},
      {f.command9, {openStatsWindow2}},
      {f.command10, {printSheet}},
      {f.command11, {showHintWindow}},
      {f.command2, {endProgram}},
      {p.form2.close, {closeStatsWindow1}},
      {p.form3.close, {closeStatsWindow2}},
      {p.form4.close, {closePrintSheet}},
      {p.form5.close, {closeHintWindow}},
      {tableMenu[0], {showCumulativeTableWindow}},
      {tableMenu[1], {copyTablePicture}},
      {tableMenu[2], {saveTablePicture}},
      {graphMenu[0], {showBoxPlotWindow}},
      {graphMenu[1], {copyGraphPicture}},
      {graphMenu[2], {saveGraphPicture}},
      {p.cumulativeTable.copy, {copyCumulativeTable}},
      {p.cumulativeTable.close, {closeCumulativeTableWindow}},
      {p.boxPlot.copy, {copyBoxPlot}},
      {p.boxPlot.save, {saveBoxPlot}},
      {p.boxPlot.close, {closeBoxPlotWindow}},
      {boxPlotMenu[0], {copyBoxPlot}},
      {boxPlotMenu[1], {saveBoxPlot}},
  };
  const auto depth = std::make_shared<int>(0);
  for (const Row& row : rows) {
    std::function<void()> run = runner(p, row.steps, depth);
    if (row.control.plain != nullptr)
      *row.control.plain = std::move(run);
    else
      *row.control.indexed = [run = std::move(run)](int) { run(); };
  }
}

}  // namespace tabulark
