// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The costs behind what the user waits for, on the image surfaces the window shows:
// - graphButton: the graph button as a whole (the table afresh, then the graph), two data sets of
//   199 values each in 40 classes, as a polygon (histogram:0) and as a histogram (:1);
// - graphOnly / tableOnly: its two halves;
// - loadDataFile: load button 1 over a data file of a header and 199 values;
// - hintShot / hintCompose / hintImage: the hint picture built again and again (the
//   private program's main window rendered, then the picture put together around it).
// Run: build/bench/tabulark_bench_graph  (see bench/README.md)

#include "app/Application.h"
#include "core/NullShell.h"
#include "core/Program.h"
#include "data/DataLoading.h"
#include "data/HeaderParsing.h"
#include "frequency/TableDrawing.h"
#include "graph/GraphControls.h"
#include "graph/GraphDrawing.h"
#include "numbers/NumberRules.h"
#include "render/Fonts.h"
#include "render/ProgramPictures.h"
#include "ui/hint/HintImage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace tabulark {
namespace {

struct BenchProgram {
  NullShell shell;
  ProgramPictures pictures;
  Program program{shell, pictures.surfaces()};

  // Both data sets loaded with 199 values from 0 to 199; first value 0 and width 5 give
  // 40 classes. The counts are filled in as the table leaves them, too.
  explicit BenchProgram(bool histogram) {
    startUp(program);
    for (int k = 1; k <= 2; ++k) {
      DataSet& d = program.state.dataSet(k);
      d.dataLines[0] = k == 1 ? QStringLiteral("身長(cm) 2006年(人)") : QStringLiteral("身長(cm) 2016年(人)");
      d.frequency.fill(0);
      for (int i = 1; i <= 199; ++i) {
        const double v = k == 1 ? i - 1 : (i * 37) % 200;
        d.dataLines[static_cast<std::size_t>(i)] = canonicalText(v);
        ++d.frequency[static_cast<std::size_t>(v / 5)];
      }
      d.lineCount = 200;
      d.maxValue = 199;
      d.total = 199;
      for (std::size_t j = 0; j < 40; ++j) d.relFrequency[j] = d.frequency[j] / 199.0;
      program.mainWindow.dataSetChecks[static_cast<std::size_t>(k - 1)].value = 1;
    }
    program.state.classCount = 40;
    program.mainWindow.startBox.text = QStringLiteral("0");
    program.mainWindow.widthBox.text = QStringLiteral("5");
    program.mainWindow.graphKind.selected = histogram ? 0 : 1;
    parseHeaders(program);
  }
};

void graphButton(benchmark::State& state) {
  BenchProgram b(state.range(0) == 1);
  b.program.mainWindow.graphButton.click();
  if (b.program.state.classCount != 40 || b.program.state.xStep != 10) {
    state.SkipWithError("the table did not give 40 classes");
    return;
  }
  for (auto _ : state) {
    b.program.mainWindow.graphButton.click();
    benchmark::DoNotOptimize(b.pictures.graphPicture.image().constBits());
  }
}
BENCHMARK(graphButton)->ArgName("histogram")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The graph alone, redrawn over the table the button has just made.
void graphOnly(benchmark::State& state) {
  BenchProgram b(state.range(0) == 1);
  b.program.mainWindow.graphButton.click();
  for (auto _ : state) {
    drawGraph(b.program);
    benchmark::DoNotOptimize(b.pictures.graphPicture.image().constBits());
  }
}
BENCHMARK(graphOnly)->ArgName("histogram")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The table alone, redrawn for the classes the button has just worked out.
void tableOnly(benchmark::State& state) {
  BenchProgram b(state.range(0) == 1);
  b.program.mainWindow.graphButton.click();
  for (auto _ : state) {
    drawFrequencyTable(b.program);
    benchmark::DoNotOptimize(b.pictures.tablePicture.image().constBits());
  }
}
BENCHMARK(tableOnly)->ArgName("histogram")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Load button 1 over "1.txt": a header line and 199 values, one a line, CR LF, as a pupil types them.
void loadDataFile(benchmark::State& state) {
  QTemporaryDir dir;
  QByteArray bytes = QByteArrayLiteral("身長(cm) 2006年(人)\r\n");
  for (int i = 1; i <= 199; ++i) bytes += QByteArray::number(130 + (i * 37) % 50) + "\r\n";
  QFile file(QDir(dir.path()).filePath(QStringLiteral("1.txt")));
  if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    state.SkipWithError("cannot write the data file");
    return;
  }
  file.close();
  BenchProgram b(false);
  b.shell.setProgramFolder(QDir(dir.path()).absolutePath());
  loadDataSet(b.program, 1);
  if (b.program.state.dataSet(1).lineCount != 200) {
    state.SkipWithError("the data file did not load");
    return;
  }
  for (auto _ : state) {
    loadDataSet(b.program, 1);
    benchmark::DoNotOptimize(b.program.state.dataSet(1).lineCount);
  }
}
BENCHMARK(loadDataFile)->Unit(benchmark::kMicrosecond);

// The hint picture as the hint window builds it, and its two parts (warm: see main for the
// first build).
void hintImage(benchmark::State& state) {
  for (auto _ : state) {
    const QImage image = composeHintImage(hintMainWindowShot());
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(hintImage)->Unit(benchmark::kMillisecond);

void hintShot(benchmark::State& state) {
  for (auto _ : state) {
    const HintShot shot = hintMainWindowShot();
    benchmark::DoNotOptimize(shot.image.constBits());
  }
}
BENCHMARK(hintShot)->Unit(benchmark::kMillisecond);

void hintCompose(benchmark::State& state) {
  const HintShot shot = hintMainWindowShot();
  for (auto _ : state) {
    const QImage image = composeHintImage(shot);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(hintCompose)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tabulark

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);  // the hint picture renders a main window
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  tabulark::registerFontSubstitutes();
  // The hint picture's very first build, in a process that has drawn nothing yet, in its
  // two parts: the shot of the main window pays for the font database and the main
  // window's fonts (which the program has loaded at start-up, before the hint window can
  // be opened); the picture around it then pays only for its own fonts. The benchmarks
  // below run warm.
  {
    QElapsedTimer timer;
    timer.start();
    const tabulark::HintShot shot = tabulark::hintMainWindowShot();
    const double shotMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    const QImage image = tabulark::composeHintImage(shot);
    const double composeMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    benchmark::DoNotOptimize(image.constBits());
    std::printf(
        "hint image, first build in this process: %.2f ms (main window shot %.2f ms, "
        "picture around it %.2f ms)\n",
        shotMs + composeMs, shotMs, composeMs);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
