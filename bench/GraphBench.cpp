// The whole graph button path (table, then graph) into the image surfaces the window shows:
// two data sets of 199 values each in 40 classes, as a polygon and as a histogram.

#include "app/Application.h"
#include "core/Program.h"
#include "core/ShellServices.h"
#include "data/HeaderParsing.h"
#include "data/NumberRules.h"
#include "graph/GraphControls.h"
#include "graph/GraphDrawing.h"
#include "render/Fonts.h"
#include "render/ImageSurface.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace tabulark {
namespace {

class QuietShell : public ShellServices {
 public:
  void showMessage(const QString&, const QString&) override {}
  QString askText(const QString&, const QString&) override { return {}; }
  QString programFolder() const override { return {}; }
  bool fileExists(const QString&) const override { return false; }
  bool isRegularFile(const QString&) const override { return false; }
  bool createEmptyFile(const QString&) override { return false; }
  void openWithAssociatedApplication(const QString&) override {}
  void printSheet(const PrintSheetModel&) override {}
  void endProgram() override {}
};

struct BenchProgram {
  QuietShell shell;
  ImageSurface picture1{kTableWidth, kTableHeight};
  ImageSurface picture2{kGraphWidth, kGraphHeight};
  ImageSurface sheetPicture1{kSheetTableWidth, kSheetTableHeight};
  ImageSurface sheetPicture2{kGraphWidth, kGraphHeight};
  Program program{shell, {picture1, picture2, sheetPicture1, sheetPicture2}};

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
      program.form1.check1[static_cast<std::size_t>(k - 1)].value = 1;
    }
    program.state.classCount = 40;
    program.form1.text1.text = QStringLiteral("0");
    program.form1.text2.text = QStringLiteral("5");
    program.form1.option1.selected = histogram ? 0 : 1;
    parseHeaders(program);
  }
};

void graphButton(benchmark::State& state) {
  BenchProgram b(state.range(0) == 1);
  b.program.form1.command5.click();
  if (b.program.state.classCount != 40 || b.program.state.xStep != 10) {
    state.SkipWithError("the table did not give 40 classes");
    return;
  }
  for (auto _ : state) {
    b.program.form1.command5.click();
    benchmark::DoNotOptimize(b.picture2.image().constBits());
  }
}
BENCHMARK(graphButton)->ArgName("histogram")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The graph alone, redrawn over the table the button has just made.
void graphOnly(benchmark::State& state) {
  BenchProgram b(state.range(0) == 1);
  b.program.form1.command5.click();
  for (auto _ : state) {
    drawGraph(b.program);
    benchmark::DoNotOptimize(b.picture2.image().constBits());
  }
}
BENCHMARK(graphOnly)->ArgName("histogram")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tabulark

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  tabulark::registerFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
