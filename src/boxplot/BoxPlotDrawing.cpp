#include "boxplot/BoxPlotDrawing.h"

#include "data/NumberRules.h"
#include "surface/Surface.h"

#include <algorithm>
#include <cmath>

namespace tabulark {

namespace boxplot {

namespace {

constexpr int kMaxIntervals = 8;
constexpr double kCharWidth = 8;  // a half-width character at 12 points; full-width ones take two

}  // namespace

int Scale::intervals() const {
  const double n = std::round((high - low) / step);
  return std::isfinite(n) && n >= 1 && n <= 4 * kMaxIntervals ? static_cast<int>(n) : 1;
}

double Scale::tick(int i) const {
  const double t = (std::round(low / step) + i) * step;
  return std::isfinite(t) ? t : low + i * (high / 2 - low / 2);
}

double Scale::x(double value) const {
  // In halves, so that a scale across the whole double range does not overflow.
  return kScaleLeft + (value / 2 - low / 2) / (high / 2 - low / 2) * (kScaleRight - kScaleLeft);
}

Scale scaleFor(double lowest, double highest) {
  if (!std::isfinite(lowest) || !std::isfinite(highest) || highest < lowest) return {};
  const double span = highest - lowest;
  // Beyond the double range the ends themselves make the scale, in two steps.
  if (!std::isfinite(span)) return {lowest, highest, highest / 2 - lowest / 2};
  // Equal ends: a step of the size of the value's leading digit.
  const double size = span > 0 ? span / kMaxIntervals : std::max(std::fabs(lowest), 1.0) / 10;
  const double power = std::pow(10.0, std::floor(std::log10(size)));
  double step = 10 * power;
  for (const double m : {1.0, 2.0, 5.0}) {
    if (m * power >= size * (1 - 1e-12)) {
      step = m * power;
      break;
    }
  }
  Scale s{std::floor(lowest / step) * step, std::ceil(highest / step) * step, step};
  // The ends land on the values themselves when they are multiples of the step.
  if (s.high - s.low < step / 2) {
    s.low -= step;
    s.high += step;
  }
  if (!(s.high > s.low)) return {lowest - 1, highest + 1, 1};
  return s;
}

double rowY(int row, int rows) { return rows <= 1 ? 105 : 60 + 80 * row; }

int labelEvery(const Scale& scale) {
  const int n = scale.intervals();
  qsizetype widest = 1;
  for (int i = 0; i <= n; ++i) widest = std::max(widest, numberText(scale.tick(i), 12).size());
  const double spacing = (kScaleRight - kScaleLeft) / n;
  int every = 1;
  while (every < n && every * spacing < static_cast<double>(widest) * kCharWidth + 8) ++every;
  return every;
}

}  // namespace boxplot

using namespace boxplot;

namespace {

float px(double v) { return static_cast<float>(v); }

void printAt(Surface& s, double x, double y, const QString& text) { s.printAt(px(x), px(y), text); }

// The width of a text at 12 points, as wide as its characters are (full-width ones twice).
double textWidth(const QString& text) {
  double width = 0;
  for (const QChar c : text) width += c.unicode() < 0x0100 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? kCharWidth : 2 * kCharWidth;
  return width;
}

void drawScale(Surface& s, const Scale& scale, const QString& title) {
  const int n = scale.intervals();
  const int every = labelEvery(scale);
  s.setDrawWidth(1);
  for (int i = 0; i <= n; ++i) {
    const double x = scale.x(scale.tick(i));
    s.line(px(x), px(kGridTop), 0, px(kAxisY - kGridTop), kGridColor);
  }
  s.line(px(kScaleLeft), px(kAxisY), px(kScaleRight - kScaleLeft), 0, colors::gridLine);
  s.setForeColor(colors::black);
  s.setFontSize(12);
  for (int i = 0; i <= n; ++i) {
    const double x = scale.x(scale.tick(i));
    s.line(px(x), px(kAxisY), 0, 5, colors::gridLine);
    if (i % every != 0) continue;
    const QString text = numberText(scale.tick(i), 12);
    printAt(s, x - textWidth(text) / 2, kAxisY + 8, text);
  }
  printAt(s, kScaleRight + 20 - textWidth(title), kAxisY + 30, title);
}

void drawPlot(Surface& s, const Scale& scale, const BoxPlotSeries& plot, double y) {
  const FiveNumbers& f = plot.numbers;
  const double top = y - kBoxHalfHeight;
  s.setDrawWidth(2);
  s.line(px(scale.x(f.minimum)), px(y), px(scale.x(f.firstQuartile) - scale.x(f.minimum)), 0, colors::gridLine);
  s.line(px(scale.x(f.thirdQuartile)), px(y), px(scale.x(f.maximum) - scale.x(f.thirdQuartile)), 0, colors::gridLine);
  s.setDrawWidth(1);
  s.setForeColor(colors::gridLine);
  s.setFillStyle(FillStyle::Solid);
  s.setFillColor(plot.color);
  s.box(px(scale.x(f.firstQuartile)), px(top), px(scale.x(f.thirdQuartile) - scale.x(f.firstQuartile)),
        px(2 * kBoxHalfHeight));
  s.setDrawWidth(2);
  s.line(px(scale.x(f.median)), px(top), 0, px(2 * kBoxHalfHeight), colors::gridLine);
  const double mx = scale.x(plot.mean);
  s.line(px(mx - kMeanArm), px(y), px(2 * kMeanArm), 0, colors::gridLine);
  s.line(px(mx), px(y - kMeanArm), 0, px(2 * kMeanArm), colors::gridLine);
  s.setDrawWidth(1);
  s.setForeColor(colors::black);
  s.setFontSize(12);
  printAt(s, kLabelX, y - 9, plot.label.left(7));
}

}  // namespace

void drawBoxPlotPicture(Surface& s, const std::vector<BoxPlotSeries>& series, const QString& scaleTitle) {
  s.cls();
  if (series.empty()) return;
  double lowest = series.front().numbers.minimum;
  double highest = series.front().numbers.maximum;
  for (const BoxPlotSeries& p : series) {
    lowest = std::min({lowest, p.numbers.minimum, p.mean});
    highest = std::max({highest, p.numbers.maximum, p.mean});
  }
  const Scale scale = scaleFor(lowest, highest);
  drawScale(s, scale, scaleTitle);
  const int rows = static_cast<int>(series.size());
  for (int r = 0; r < rows; ++r) drawPlot(s, scale, series[static_cast<std::size_t>(r)], rowY(r, rows));
}

}  // namespace tabulark
