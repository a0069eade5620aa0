// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil waits for, through the real main window (offscreen unless QT_QPA_PLATFORM
// says otherwise): each action from the click to the window painted again.
//
//   redraw: loading a data set (load button 1), the table (the table button), the graph
//           (the graph button, as a polygon and as a histogram), ticking a data set;
//   window: the hint window, the print sheet (prepared and shown; the printer is not
//           reached), the box-plot window, the cumulative-table window, saving the graph
//           as a PNG file.
//
// Both data sets hold 199 values, the table has 40 classes. Every action runs in a process
// of its own at pixel ratios 1, 1.5 and 2 (QT_SCALE_FACTOR): started up as the program
// starts, the steps before the action done, then the action once (cold: its fonts and
// windows made for the first time) and many times more (warm: the median).
//
//   build/bench/tabulark_bench_actions [--repeats N]
//
// Prints one JSON array, one object per action and ratio:
//   {"action": "table", "kind": "redraw", "ratio": 1.5, "cold_ms": 3.2, "warm_ms": 0.9}

#include "app/Application.h"
#include "core/NullShell.h"
#include "core/Program.h"
#include "print/PrintSheet.h"
#include "render/Fonts.h"
#include "render/ProgramPictures.h"
#include "ui/hint/HintImage.h"
#include "ui/shell/PictureSaving.h"
#include "ui/windows/MainWindow.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace tabulark {
namespace {

// A shell that reaches nobody, but names a pupil for the print sheet and writes a saved
// picture into the program folder as the save dialog would once a name is chosen.
class BenchShell : public NullShell {
 public:
  using NullShell::NullShell;
  QString askText(const QString&, const QString&) override { return QStringLiteral("山田 花子"); }
  void savePicture(const Surface& picture, const QString& proposedName) override {
    if (const auto* image = dynamic_cast<const ImageSurface*>(&picture))
      saved = writePng(image->image(), QDir(programFolder()).filePath(proposedName));
  }
  bool saved = false;
};

// "k.txt": a header line and 199 values from 0 to 199, one a line, CR LF.
bool writeDataFile(const QString& folder, int k) {
  QByteArray bytes =
      k == 1 ? QByteArrayLiteral("身長(cm) 2006年(人)\r\n") : QByteArrayLiteral("身長(cm) 2016年(人)\r\n");
  for (int i = 1; i <= 199; ++i) bytes += QByteArray::number(k == 1 ? i - 1 : (i * 37) % 200) + "\r\n";
  QFile file(QDir(folder).filePath(QString::number(k) + QStringLiteral(".txt")));
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs what the click left for the event loop (the repaints, a new window's first paint).
void settle() {
  QCoreApplication::sendPostedEvents();
  for (int i = 0; i < 100 && QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents); ++i)
    QCoreApplication::sendPostedEvents();
}

// The program as it starts, its main window shown and painted.
struct Bench {
  explicit Bench(double ratio)
      : shell(QDir(folder.path()).absolutePath()), pictures(ratio), program(shell, pictures.surfaces()) {
    startUp(program);
    window = std::make_unique<MainWindow>(program, pictures, hintImage);
    window->show();
    settle();
  }

  void click(const char* name) {
    if (auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name))) button->click();
  }
  // A picture's context-menu item, as the picture box runs it.
  void menu(PictureMenuModel& m, std::size_t item) {
    m.items.at(item).click();
    window->refresh();
  }
  // Both data files loaded, the first value and the width typed in.
  void loadBoth() {
    click("LoadButton1");
    click("LoadButton2");
    program.mainWindow.startBox.text = QStringLiteral("0");
    program.mainWindow.widthBox.text = QStringLiteral("5");
  }

  QTemporaryDir folder;
  BenchShell shell;
  ProgramPictures pictures;
  Program program;
  std::unique_ptr<MainWindow> window;
};

struct Action {
  const char* name;
  const char* kind;
  std::function<void(Bench&)> prepare;  // the steps before, once
  std::function<void(Bench&)> act;      // timed
  std::function<void(Bench&)> undo;     // between two timed runs, not timed
  std::function<bool(Bench&)> done;     // whether the action did what it should
};

std::vector<Action> actions() {
  const auto nothing = [](Bench&) {};
  const auto graph = [](int option) {
    return [option](Bench& b) {
      b.loadBoth();
      b.program.mainWindow.graphKind.select(option);
    };
  };
  const auto tableAndGraph = [](Bench& b) {
    b.loadBoth();
    b.click("GraphButton");
  };
  const auto classes = [](Bench& b) { return b.program.state.classCount == 40; };
  return {
      {"load", "redraw", nothing, [](Bench& b) { b.click("LoadButton1"); }, nothing,
       [](Bench& b) { return b.program.state.dataSet(1).lineCount == 200; }},
      {"table", "redraw", [](Bench& b) { b.loadBoth(); }, [](Bench& b) { b.click("TableButton"); }, nothing, classes},
      {"graph_polygon", "redraw", graph(1), [](Bench& b) { b.click("GraphButton"); }, nothing, classes},
      {"graph_histogram", "redraw", graph(0), [](Bench& b) { b.click("GraphButton"); }, nothing, classes},
      {"graph_stats_open", "redraw",
       [graph](Bench& b) {
         graph(1)(b);
         b.click("StatsButton1");
         b.click("StatsButton2");
       },
       [](Bench& b) { b.click("GraphButton"); },
       [](Bench& b) {
         b.click("StatsButton1");
         b.click("StatsButton2");
       },
       classes},
      {"tick", "redraw",
       [tableAndGraph](Bench& b) {
         tableAndGraph(b);
         b.click("DataSet2Check");
       },
       [](Bench& b) { b.click("DataSet2Check"); }, [](Bench& b) { b.click("DataSet2Check"); },
       [](Bench& b) { return b.program.mainWindow.dataSetChecks[1].ticked(); }},
      {"hint_window", "window", nothing, [](Bench& b) { b.click("HintButton"); },
       [](Bench& b) { b.program.hintWindow.close.click(); }, [](Bench& b) { return b.program.hintWindow.loaded; }},
      {"print_sheet", "window", tableAndGraph, [](Bench& b) { b.click("PrintButton"); },
       [](Bench& b) { closePrintSheet(b.program); }, [](Bench& b) { return b.program.printSheet.loaded; }},
      {"box_plot", "window", tableAndGraph, [](Bench& b) { b.menu(b.program.mainWindow.graphMenu, 0); },
       [](Bench& b) { b.program.boxPlot.close.click(); }, [](Bench& b) { return b.program.boxPlot.loaded; }},
      {"cumulative_table", "window", tableAndGraph, [](Bench& b) { b.menu(b.program.mainWindow.tableMenu, 0); },
       [](Bench& b) { b.program.cumulativeTable.close.click(); },
       [](Bench& b) { return b.program.cumulativeTable.loaded; }},
      {"save_png", "window", tableAndGraph, [](Bench& b) { b.menu(b.program.mainWindow.graphMenu, 2); },
       [](Bench& b) { b.shell.saved = false; }, [](Bench& b) { return b.shell.saved; }},
  };
}

double timed(const std::function<void()>& step) {
  QElapsedTimer timer;
  timer.start();
  step();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// One action in this process: prints its JSON object, or says on stderr what went wrong.
int runOne(const Action& a, int repeats) {
  const double ratio = qApp->devicePixelRatio();
  Bench b(ratio);
  if (!writeDataFile(b.shell.programFolder(), 1) || !writeDataFile(b.shell.programFolder(), 2)) {
    std::fprintf(stderr, "%s: cannot write the data files\n", a.name);
    return 1;
  }
  a.prepare(b);
  settle();
  const auto run = [&] {
    a.act(b);
    settle();
  };
  const double cold = timed(run);
  if (!a.done(b)) {
    std::fprintf(stderr, "%s: the action did not do what it should\n", a.name);
    return 1;
  }
  std::vector<double> warm;
  for (int i = 0; i < repeats; ++i) {
    a.undo(b);
    settle();
    warm.push_back(timed(run));
  }
  std::sort(warm.begin(), warm.end());
  const std::size_t n = warm.size();
  const double median = n == 0 ? 0 : n % 2 ? warm[n / 2] : (warm[n / 2 - 1] + warm[n / 2]) / 2;
  std::printf("{\"action\": \"%s\", \"kind\": \"%s\", \"ratio\": %g, \"cold_ms\": %.3f, \"warm_ms\": %.3f}\n", a.name,
              a.kind, ratio, cold, median);
  return 0;
}

// Every action at every ratio, each in a fresh run of this program.
int runAll(const QString& self, int repeats) {
  std::printf("[\n");
  bool first = true;
  int failures = 0;
  for (const Action& a : actions()) {
    for (const char* ratio : {"1", "1.5", "2"}) {
      QProcess child;
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(ratio));
      child.setProcessEnvironment(env);
      child.start(self, {QStringLiteral("--action"), QString::fromLatin1(a.name), QStringLiteral("--repeats"),
                         QString::number(repeats)});
      const bool finished = child.waitForFinished(120000);
      const QByteArray line = child.readAllStandardOutput().trimmed();
      if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || line.isEmpty()) {
        if (!finished) child.kill();
        std::fprintf(stderr, "%s at ratio %s: no figures\n%s", a.name, ratio, child.readAllStandardError().constData());
        ++failures;
        continue;
      }
      std::printf("%s  %s", first ? "" : ",\n", line.constData());
      std::fflush(stdout);
      first = false;
    }
  }
  std::printf("\n]\n");
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tabulark

int main(int argc, char* argv[]) {
  using namespace tabulark;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QString action;
  int repeats = 30;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (qstrcmp(argv[i], "--action") == 0) action = QString::fromLocal8Bit(argv[i + 1]);
    if (qstrcmp(argv[i], "--repeats") == 0) repeats = std::max(1, QByteArray(argv[i + 1]).toInt());
  }
  if (action.isEmpty()) {
    const QCoreApplication app(argc, argv);
    return runAll(QCoreApplication::applicationFilePath(), repeats);
  }
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  registerFontSubstitutes();
  for (const Action& a : actions())
    if (action == QLatin1String(a.name)) return runOne(a, repeats);
  std::fprintf(stderr, "no action named %s\n", qPrintable(action));
  return 2;
}
