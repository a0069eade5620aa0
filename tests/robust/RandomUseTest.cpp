// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A long seeded sequence of clicks and typing, as a restless pupil would make them, on
// every window of the program (the context menus, copying and saving, closing by the
// title-bar box among them), with the program's invariants checked after every step and
// the data files compared at the end of every run.
#include "Invariants.h"
#include "TestProgram.h"
#include "app/Application.h"

#include "data/DataEditor.h"
#include "numbers/NumberRules.h"
#include "print/PrintSheet.h"
#include "stats/StatsHandlers.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>

namespace tabulark {
namespace {

using testing::TestProgram;

// A data file as a pupil might write it: a header line, values with a few decimals, now
// and then empty lines, blanks, text, the three kinds of line end.
QByteArray randomDataFile(std::mt19937& rng) {
  static const char* const headers[] = {
      "身長(cm) 1組(人)",
      "年間消費電力量(kWh/年) 2006年12月(台)",
      "体重（kg）　2組（人）",
      "記録 A B C(x)",
      "重さ(kg)以下 1組",
      "",
      "score",
      "  (m) (回)",
      "漢字だけの見出し",
      "<b>身長</b>(cm) 1組<img src=x>(人)",
      "重さ&amp;(g) <i>2組</i>(&lt;人)",
  };
  static const char* const ends[] = {"\r\n", "\r", "\n"};
  auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const char* end = ends[pick(3)];
  QByteArray bytes = QByteArray(headers[pick(static_cast<int>(std::size(headers)))]) + end;
  const int count = pick(4) == 0 ? pick(260) : 1 + pick(60);
  // Tiny values now and then: a measurement in kilometres, a concentration.
  const bool tiny = pick(6) == 0;
  const int decimals = tiny ? 6 : pick(4);
  const double centre = tiny ? 0.0001 : std::array<double, 5>{0, 50, 150, 2500, -30}[static_cast<std::size_t>(pick(5))];
  const double spread = std::array<double, 4>{0, 1, 20, 400}[static_cast<std::size_t>(pick(4))] * (tiny ? 1e-6 : 1);
  for (int i = 0; i < count; ++i) {
    switch (pick(30)) {
      case 0: bytes += end; break;  // an empty line
      case 1: bytes += QByteArray("abc") + end; break;
      case 2: bytes += QByteArray("   ") + end; break;
      default: {
        const double v = centre + std::normal_distribution<double>(0, 1)(rng) * spread;
        bytes += QByteArray::number(v, 'f', decimals) + end;
      }
    }
  }
  if (pick(2) == 0) bytes.chop(static_cast<int>(qstrlen(end)));  // no final line end
  return bytes;
}

// Texts typed into the start and width boxes. The alphabet spells neither an infinity nor a NaN, so
// any such text in a box was written there by the program.
QString randomTyping(std::mt19937& rng) {
  static const char* const words[] = {
      "",
      "0",
      "80",
      "13",
      "0.5",
      "-20",
      " 12 ",
      "1e3",
      "1D2",
      "-0",
      "+.5",
      "1,5",
      "abc",
      "&H1F",
      "&O17",
      "&H",
      "1e400",
      "-1e400",
      "1e-400",
      "0.001",
      "999999999999",
      "12.345678901234567",
      "１２",
      "－３",
      "　5",
      "\t7",
      "1e308",
      "-1e308",
      "40",
      "3.3",
  };
  auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  if (pick(3) != 0) return QString::fromUtf8(words[pick(static_cast<int>(std::size(words)))]);
  static const QString alphabet = QStringLiteral("0123456789.-+eEdD&HhOo ,　１x(");
  QString text;
  for (int i = pick(8); i > 0; --i) text += alphabet[pick(static_cast<int>(alphabet.size()))];
  return text;
}

struct UseSetup {
  const char* name;
  std::uint32_t seed;
  bool file1;                      // 1.txt is there at the start
  bool file2;                      // 2.txt is there at the start
  bool noiseFile2;                 // 2.txt holds random bytes instead of data
  bool noTextApplication = false;  // the edit buttons open the program's own editor
};

void PrintTo(const UseSetup& s, std::ostream* os) { *os << s.name << " (seed " << s.seed << ")"; }

// The window whose control an action uses: only an open window can be clicked.
enum class On {
  MainWindow,
  StatsWindow1,
  StatsWindow2,
  PrintSheet,
  HintWindow,
  CumulativeTable,
  BoxPlot,
  DataEditor1,
  DataEditor2
};

bool isOpen(const Program& p, On window) {
  switch (window) {
    case On::MainWindow: return !p.mainWindow.closed;
    case On::StatsWindow1: return p.statsWindow1.loaded;
    case On::StatsWindow2: return p.statsWindow2.loaded;
    case On::PrintSheet: return p.printSheet.loaded;
    case On::HintWindow: return p.hintWindow.loaded;
    case On::CumulativeTable: return p.cumulativeTable.loaded;
    case On::BoxPlot: return p.boxPlot.loaded;
    case On::DataEditor1: return p.dataEditor1.loaded;
    case On::DataEditor2: return p.dataEditor2.loaded;
  }
  return false;
}

class RandomUse : public ::testing::TestWithParam<UseSetup> {};

// Runs until the program ends (every window closed, or the quit button), then starts it afresh
// over a new folder, until the steps are used up. After every action the invariants hold
// and the program has ended exactly when no window is left; at the end of each run the
// data files are as they were.
TEST_P(RandomUse, InvariantsHoldAfterEveryActionAndFilesStayAsTheyWere) {
  const UseSetup setup = GetParam();
  std::mt19937 rng(setup.seed);
  auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };

  std::unique_ptr<TestProgram> t;
  Program* p = nullptr;
  std::map<QString, std::optional<QByteArray>> files;  // what each data file held at the start
  bool typed = false;
  auto start = [&] {
    t = std::make_unique<TestProgram>();
    t->shell.hasTextApplication = !setup.noTextApplication;
    p = &t->program;
    typed = false;
    files.clear();
    for (int k = 1; k <= 2; ++k) files[QString::number(k) + QStringLiteral(".txt")] = std::nullopt;
    auto writeStart = [&](int k, const QByteArray& bytes) {
      t->writeDataFile(k, bytes);
      files[QString::number(k) + QStringLiteral(".txt")] = bytes;
    };
    if (setup.file1) writeStart(1, randomDataFile(rng));
    if (setup.file2) {
      if (setup.noiseFile2) {
        QByteArray noise;
        for (int i = 0; i < 3000; ++i) noise += static_cast<char>(pick(256));
        writeStart(2, noise);
      } else {
        writeStart(2, randomDataFile(rng));
      }
    }
  };
  // The data files are as they were; a missing one may have been created empty.
  auto checkFiles = [&] {
    for (const auto& [fileName, bytes] : files) {
      SCOPED_TRACE(fileName.toStdString());
      const QFileInfo info(t->path(fileName));
      if (bytes) {
        ASSERT_TRUE(info.isFile());
        EXPECT_EQ(t->readFile(fileName), *bytes);
      } else if (info.exists()) {
        EXPECT_TRUE(info.isFile());
        EXPECT_EQ(info.size(), 0);
      }
    }
    const QStringList left = QDir(t->folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& entry : left)
      EXPECT_TRUE(files.count(entry) == 1) << "the program left " << entry.toStdString();
  };

  // What an action's copy or save handed to the shell, when it breaks a rule.
  QStringList handedOver;
  auto copyPicture = [&](const auto& control, const Surface& picture) {
    const std::size_t before = t->shell.copiedPictures.size();
    control.click();
    if (control.enabled && (t->shell.copiedPictures.size() != before + 1 || t->shell.copiedPictures.back() != &picture))
      handedOver << QStringLiteral("\"%1\" did not copy its picture").arg(control.caption);
  };
  auto savePicture = [&](const auto& control, const Surface& picture) {
    const std::size_t before = t->shell.savedPictures.size();
    control.click();
    if (control.enabled &&
        (t->shell.savedPictures.size() != before + 1 || t->shell.savedPictures.back().picture != &picture))
      handedOver << QStringLiteral("\"%1\" did not save its picture").arg(control.caption);
  };
  auto copyTable = [&] {
    const std::size_t before = t->shell.copiedTables.size();
    p->cumulativeTable.copy.click();
    const std::vector<TableColumn>& columns = p->cumulativeTable.columns;
    const bool copied = t->shell.copiedTables.size() == before + 1;
    if (columns.empty()) {
      if (copied) handedOver << QStringLiteral("an empty cumulative table was copied");
      return;
    }
    if (!copied) {
      handedOver << QStringLiteral("the cumulative table was not copied");
      return;
    }
    const testing::ScriptedShell::CopiedTable& copy = t->shell.copiedTables.back();
    handedOver += robust::copiedTableViolations(columns, robust::everyCell(columns), true, copy.tabText, copy.html);
  };
  auto mainWindow = [&]() -> MainWindowControls& { return p->mainWindow; };
  // The editors are typed into and closed, never saved: the data files stay as they were.
  // Asked about unsaved text, the pupil drops it or cancels.
  auto typeIntoEditor = [&](int k) {
    const QString text = p->dataEditor(k).text;
    const auto at = static_cast<qsizetype>(pick(static_cast<int>(text.size()) + 1));
    editDataText(*p, k, text.left(at) + randomTyping(rng) + QLatin1Char('\n') + text.mid(at));
    if (pick(3) == 0) checkDataEditorText(*p, k);
  };
  auto closeEditor = [&](int k, bool byTitleBar) {
    t->shell.choiceAnswers = {1 + pick(2)};  // 保存しない or キャンセル
    if (byTitleBar)
      closeDataEditor(*p, k);
    else
      p->dataEditor(k).close.click();
    t->shell.choiceAnswers.clear();
  };

  const struct Action {
    const char* name;
    On on;
    int weight;
    std::function<void()> run;
  } actions[] = {
      {"LoadButton1", On::MainWindow, 6, [&] { mainWindow().loadButton1.click(); }},
      {"LoadButton2", On::MainWindow, 6, [&] { mainWindow().loadButton2.click(); }},
      {"DataSet1Check", On::MainWindow, 6,
       [&] {
         if (mainWindow().dataSetChecks[0].enabled)
           mainWindow().dataSetChecks[0].setValue(1 - mainWindow().dataSetChecks[0].value);
       }},
      {"DataSet2Check", On::MainWindow, 6,
       [&] {
         if (mainWindow().dataSetChecks[1].enabled)
           mainWindow().dataSetChecks[1].setValue(1 - mainWindow().dataSetChecks[1].value);
       }},
      {"type StartBox", On::MainWindow, 6,
       [&] {
         mainWindow().startBox.text = randomTyping(rng);
         typed = true;
       }},
      {"type WidthBox", On::MainWindow, 6,
       [&] {
         mainWindow().widthBox.text = randomTyping(rng);
         typed = true;
       }},
      {"TableButton", On::MainWindow, 8, [&] { mainWindow().tableButton.click(); }},
      {"GraphButton", On::MainWindow, 8, [&] { mainWindow().graphButton.click(); }},
      {"RelativeCheck", On::MainWindow, 4,
       [&] {
         if (mainWindow().relativeCheck.enabled)
           mainWindow().relativeCheck.setValue(1 - mainWindow().relativeCheck.value);
       }},
      {"GraphKind", On::MainWindow, 4,
       [&] {
         const int i = pick(2);
         if (mainWindow().graphKind.enabled[static_cast<std::size_t>(i)]) mainWindow().graphKind.select(i);
       }},
      {"StatsButton1", On::MainWindow, 4, [&] { mainWindow().statsButton1.click(); }},
      {"StatsButton2", On::MainWindow, 4, [&] { mainWindow().statsButton2.click(); }},
      {"PrintButton with a name", On::MainWindow, 1,
       [&] {
         t->shell.answers.push_back(pick(4) == 0 ? QStringLiteral("   ") : QStringLiteral("山田 花子"));
         mainWindow().printButton.click();
         t->shell.answers.clear();
       }},
      {"PrintButton without a name", On::MainWindow, 1, [&] { mainWindow().printButton.click(); }},
      {"EditButton1", On::MainWindow, 1, [&] { mainWindow().editButton1.click(); }},
      {"EditButton2", On::MainWindow, 1, [&] { mainWindow().editButton2.click(); }},
      {"HintButton", On::MainWindow, 1, [&] { mainWindow().hintButton.click(); }},
      {"QuitButton", On::MainWindow, 1,
       [&] {
         t->shell.choiceAnswers = {1, 1};  // unsaved text in the editors is dropped
         mainWindow().quitButton.click();
       }},
      {"TablePicture 累積度数分布表を表示", On::MainWindow, 4, [&] { mainWindow().tableMenu.items.at(0).click(); }},
      {"TablePicture 表をコピー", On::MainWindow, 1,
       [&] { copyPicture(mainWindow().tableMenu.items.at(1), t->tablePicture); }},
      {"TablePicture 表を画像で保存", On::MainWindow, 1,
       [&] { savePicture(mainWindow().tableMenu.items.at(2), t->tablePicture); }},
      {"GraphPicture 箱ひげ図を表示", On::MainWindow, 4, [&] { mainWindow().graphMenu.items.at(0).click(); }},
      {"GraphPicture グラフをコピー", On::MainWindow, 1,
       [&] { copyPicture(mainWindow().graphMenu.items.at(1), t->graphPicture); }},
      {"GraphPicture グラフを画像で保存", On::MainWindow, 1,
       [&] { savePicture(mainWindow().graphMenu.items.at(2), t->graphPicture); }},
      {"MainWindow title bar", On::MainWindow, 1, [&] { closeMainWindowByTitleBar(*p); }},
      {"StatsWindow1 閉じる", On::StatsWindow1, 2, [&] { closeStatsWindow(*p, 1); }},
      {"StatsWindow1 title bar", On::StatsWindow1, 1, [&] { closeByTitleBar(*p, p->statsWindow1); }},
      {"StatsWindow2 閉じる", On::StatsWindow2, 2, [&] { closeStatsWindow(*p, 2); }},
      {"StatsWindow2 title bar", On::StatsWindow2, 1, [&] { closeByTitleBar(*p, p->statsWindow2); }},
      {"PrintSheet 閉じる", On::PrintSheet, 1, [&] { closePrintSheet(*p); }},
      {"PrintSheet title bar", On::PrintSheet, 1, [&] { closeByTitleBar(*p, p->printSheet); }},
      {"HintWindow 閉じる", On::HintWindow, 1, [&] { p->hintWindow.close.click(); }},
      {"HintWindow title bar", On::HintWindow, 1, [&] { closeByTitleBar(*p, p->hintWindow); }},
      {"累積度数分布表 表をコピー", On::CumulativeTable, 3, copyTable},
      {"累積度数分布表 閉じる", On::CumulativeTable, 1, [&] { p->cumulativeTable.close.click(); }},
      {"累積度数分布表 title bar", On::CumulativeTable, 1, [&] { closeByTitleBar(*p, p->cumulativeTable); }},
      {"箱ひげ図 copy button", On::BoxPlot, 1, [&] { copyPicture(p->boxPlot.copy, t->boxPlotPicture); }},
      {"箱ひげ図 save button", On::BoxPlot, 1, [&] { savePicture(p->boxPlot.save, t->boxPlotPicture); }},
      {"箱ひげ図 menu copy", On::BoxPlot, 1, [&] { copyPicture(p->boxPlot.menu.items.at(0), t->boxPlotPicture); }},
      {"箱ひげ図 menu save", On::BoxPlot, 1, [&] { savePicture(p->boxPlot.menu.items.at(1), t->boxPlotPicture); }},
      {"箱ひげ図 閉じる", On::BoxPlot, 1, [&] { p->boxPlot.close.click(); }},
      {"箱ひげ図 title bar", On::BoxPlot, 1, [&] { closeByTitleBar(*p, p->boxPlot); }},
      {"DataEditor1 type", On::DataEditor1, 6, [&] { typeIntoEditor(1); }},
      {"DataEditor2 type", On::DataEditor2, 6, [&] { typeIntoEditor(2); }},
      {"DataEditor1 閉じる", On::DataEditor1, 1, [&] { closeEditor(1, false); }},
      {"DataEditor2 閉じる", On::DataEditor2, 1, [&] { closeEditor(2, false); }},
      {"DataEditor1 title bar", On::DataEditor1, 1, [&] { closeEditor(1, true); }},
      {"DataEditor2 title bar", On::DataEditor2, 1, [&] { closeEditor(2, true); }},
  };

  start();
  std::deque<QString> trail;  // the last actions, to reproduce a failure by hand
  int runs = 1;
  constexpr int kSteps = 4000;
  for (int step = 0; step < kSteps; ++step) {
    int available = 0;
    for (const Action& a : actions)
      if (isOpen(*p, a.on)) available += a.weight;
    int roll = pick(available);
    const Action* action = actions;
    for (;; ++action) {
      if (!isOpen(*p, action->on)) continue;
      if (roll < action->weight) break;
      roll -= action->weight;
    }

    const QString startText = p->mainWindow.startBox.text, widthText = p->mainWindow.widthBox.text;
    const std::size_t messagesBefore = t->shell.messages.size();
    handedOver.clear();
    action->run();
    trail.push_back(
        QStringLiteral("%1 %2 [StartBox \"%3\", WidthBox \"%4\"]")
            .arg(step)
            .arg(QString::fromUtf8(action->name), p->mainWindow.startBox.text, p->mainWindow.widthBox.text));
    if (trail.size() > 12) trail.pop_front();

    // A box the program filled shows a number, never an infinity or a NaN.
    const QByteArray name(action->name);
    if (!name.startsWith("type") &&
        (p->mainWindow.startBox.text != startText || p->mainWindow.widthBox.text != widthText))
      typed = false;

    QStringList broken = robust::stateViolations(*p, {typed});
    if (name == "TableButton" || name == "GraphButton")
      broken += robust::tableViolations(*p, t->shell.messages.size() > messagesBefore);
    RecordingSurface* const surfaces[] = {&t->tablePicture, &t->graphPicture, &t->sheetTablePicture,
                                          &t->sheetGraphPicture};
    const QString surfaceNames[] = {QStringLiteral("TablePicture"), QStringLiteral("GraphPicture"),
                                    QStringLiteral("PrintSheet.TablePicture"),
                                    QStringLiteral("PrintSheet.GraphPicture")};
    broken += robust::tableCellViolations(*p, t->tablePicture);
    for (std::size_t i = 0; i < std::size(surfaces); ++i) {
      broken += robust::drawingViolations(*p, *surfaces[i], surfaceNames[i]);
      surfaces[i]->clearCalls();
    }
    broken += robust::boxPlotViolations(*p);
    broken += robust::boxPlotDrawingViolations(t->boxPlotPicture);
    t->boxPlotPicture.clearCalls();
    broken += robust::quartileFigureViolations(*p, t->quartileFigure);
    t->quartileFigure.clearCalls();
    broken += robust::cumulativeTableViolations(*p);
    broken += handedOver;
    // The quit button ends the program at once, whatever is open.
    if (name == "QuitButton")
      broken += t->shell.endProgramCalls == 1 ? QStringList()
                                              : QStringList{QStringLiteral("QuitButton did not end the program")};
    else
      broken += robust::endViolations(*p, t->shell.endProgramCalls);
    if (!broken.isEmpty()) {
      QStringList lines(trail.begin(), trail.end());
      FAIL() << "run " << runs << ", after step " << step << " (" << action->name << "):\n  "
             << broken.join(QStringLiteral("\n  ")).toStdString() << "\nlast actions:\n  "
             << lines.join(QStringLiteral("\n  ")).toStdString();
    }

    if (t->shell.endProgramCalls > 0) {
      checkFiles();
      start();
      ++runs;
      trail.push_back(QStringLiteral("-- the program starts again"));
    }
  }
  checkFiles();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse,
                         ::testing::Values(UseSetup{"BothFiles", 1, true, true, false},
                                           UseSetup{"BothFilesAgain", 2, true, true, false},
                                           UseSetup{"OnlyFile1", 3, true, false, false},
                                           UseSetup{"NoFiles", 4, false, false, false},
                                           UseSetup{"NoiseInFile2", 5, true, true, true},
                                           UseSetup{"NoTextApplication", 6, true, false, false, true}),
                         [](const ::testing::TestParamInfo<UseSetup>& param) { return param.param.name; });

}  // namespace
}  // namespace tabulark
