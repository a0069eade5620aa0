// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxplot/BoxPlotDrawing.h"

#include "numbers/DecimalDigits.h"
#include "numbers/NumberRules.h"
#include "surface/Surface.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace tabulark {

namespace boxplot {

namespace {

constexpr int kMaxIntervals = 8;

// 1, 2 or 5 (`mantissa` 0, 1, 2) times ten to `exponent`: the double nearest to it, read from
// its decimal text, so that 0.1 is the double nearest to a tenth and the steps below 1E-308
// are as fine as the doubles go. Infinity above the double range, 0 below it.
double roundStep(int mantissa, int exponent) {
  constexpr char kMantissas[] = {'1', '2', '5'};
  const std::string text = kMantissas[mantissa] + ("e" + std::to_string(exponent));
  // The text has no decimal point, so the locale's does not matter; strtod gives infinity
  // above the double range, and below it the nearest subnormal or 0.
  return std::strtod(text.c_str(), nullptr);
}

Scale roundScale(double lowest, double highest, double step) {
  Scale s{std::floor(lowest / step) * step, std::ceil(highest / step) * step, step};
  // The ends land on the values themselves when they are multiples of the step.
  if (s.high - s.low < step / 2) {
    s.low -= step;
    s.high += step;
  }
  return s;
}

bool isFinite(const Scale& s) {
  return std::isfinite(s.low) && std::isfinite(s.high) && std::isfinite(s.step) && s.step > 0 && s.high > s.low;
}

// Where round ticks would overflow: the values themselves are the ends, with a tick halfway
// when its number fits between theirs; equal values get a tenth of their size either side, as
// far as the double range goes. Ends further apart than the double range have a step of
// infinity between them.
template <typename Accept>
Scale endsScale(double lowest, double highest, Accept accept) {
  double low = lowest;
  double high = highest;
  if (!(high > low)) {
    const double d = std::fabs(lowest) >= 1e-300 ? std::fabs(lowest) / 10 : 1;
    low = std::isfinite(lowest - d) ? lowest - d : lowest;
    high = std::isfinite(lowest + d) ? lowest + d : lowest;
  }
  const Scale halves{low, high, high / 2 - low / 2};
  if (accept(halves)) return halves;
  return {low, high, high - low};
}

bool labelsFit(const Scale& scale, const Surface& measure) {
  double end = -std::numeric_limits<double>::infinity();
  for (int i = 0; i <= scale.intervals(); ++i) {
    const double width = measure.textWidth(tickText(scale, i));
    const double left = labelLeft(scale.x(scale.tick(i)), width, measure.width());
    if (left < end + kLabelGap) return false;
    end = left + width;
  }
  return true;
}

// The candidate scales from the finest round step on, each step the next of 1, 2, 5, 10, …;
// `accept` picks the first it takes. Without one, or past the double range: endsScale.
template <typename Accept>
Scale firstScale(double lowest, double highest, Accept accept) {
  if (!std::isfinite(lowest) || !std::isfinite(highest) || highest < lowest) return {};
  int mantissa = 0;
  int exponent = 0;
  if (highest > lowest) {
    const double size = (highest - lowest) / kMaxIntervals;
    if (!std::isfinite(size) || !(size > 0)) return endsScale(lowest, highest, accept);
    exponent = static_cast<int>(std::floor(std::log10(size)));
    while (mantissa < 2 && roundStep(mantissa, exponent) < size * (1 - 1e-12)) ++mantissa;
    if (roundStep(mantissa, exponent) < size * (1 - 1e-12)) {
      mantissa = 0;
      ++exponent;
    }
  } else if (lowest != 0) {
    const DecimalDigits d = toDecimalDigits(lowest, 15);
    exponent = d.pointPosition - static_cast<int>(d.digits.size());
  }
  // Forty decades of widening reach from any step to a scale of one interval.
  for (int tries = 0; tries < 120; ++tries) {
    const double step = roundStep(mantissa, exponent);
    if (step > 0) {  // a step finer than the doubles is widened
      const Scale s = roundScale(lowest, highest, step);
      if (!isFinite(s)) break;
      if (s.intervals() <= kMaxIntervals && accept(s)) return s;
    }
    if (++mantissa == 3) {
      mantissa = 0;
      ++exponent;
    }
  }
  return endsScale(lowest, highest, accept);
}

}  // namespace

int Scale::intervals() const {
  const double span = high - low;
  const double n = std::round(std::isfinite(span) ? span / step : (high / 2 - low / 2) / (step / 2));
  return std::isfinite(n) && n >= 1 && n <= 4 * kMaxIntervals ? static_cast<int>(n) : 1;
}

double Scale::tick(int i) const {
  // The ends as they are, also where the step between them is infinite.
  if (i <= 0) return low;
  if (i >= intervals()) return high;
  const double k = std::round(low / step);
  if (k * step == low) {
    const double t = (k + i) * step;
    if (std::isfinite(t)) return t;
  }
  // In halves, so that a scale across the whole double range does not overflow.
  return 2 * (low / 2 + i * (step / 2));
}

double Scale::x(double value) const {
  const double t = (value / 2 - low / 2) / (high / 2 - low / 2);
  return kScaleLeft + (std::isfinite(t) ? std::clamp(t, 0.0, 1.0) : 0.5) * (kScaleRight - kScaleLeft);
}

Scale scaleFor(double lowest, double highest) {
  return firstScale(lowest, highest, [](const Scale&) { return true; });
}

Scale scaleFor(double lowest, double highest, const Surface& measure) {
  return firstScale(lowest, highest, [&measure](const Scale& s) { return labelsFit(s, measure); });
}

QString tickText(const Scale& scale, int i) {
  // An infinite step lies between ends beyond 1E+307, which have no places after the point.
  const int places = std::isfinite(scale.step) ? decimalPlaces(scale.step) : 0;
  return numberText(workedOutNumber(scale.tick(i), places, false));
}

double labelLeft(double x, double width, double pictureWidth) {
  return std::max(kMargin, std::min(x - width / 2, pictureWidth - kMargin - width));
}

double rowY(int row, int rows) { return rows <= 1 ? 105 : 60 + 80.0 * row / (rows - 1); }

// The text as it fits in `room` pixels: whole, or its first characters and "…", as many as
// fit (found by halving: a header line may be long).
QString fitted(const Surface& s, const QString& text, double room) {
  if (s.textWidth(text) <= room) return text;
  const QString more = QStringLiteral("…");
  qsizetype fit = 0;
  qsizetype tooMany = text.size();
  while (tooMany - fit > 1) {
    const qsizetype middle = fit + (tooMany - fit) / 2;
    (s.textWidth(text.left(middle) + more) <= room ? fit : tooMany) = middle;
  }
  if (fit > 0 && text[fit - 1].isHighSurrogate()) --fit;
  return text.left(fit) + more;
}

}  // namespace boxplot

using namespace boxplot;

namespace {

void placeText(Surface& s, double x, double y, const QString& text) { s.printAt(px(x), px(y), text); }

}  // namespace

namespace boxplot {

void drawScale(Surface& s, const Scale& scale, const QString& title) {
  const int n = scale.intervals();
  s.setDrawWidth(1);
  for (int i = 0; i <= n; ++i) {
    const double x = scale.x(scale.tick(i));
    s.line(px(x), px(kGridTop), 0, px(kAxisY - kGridTop), kGridColor);
  }
  s.line(px(kScaleLeft), px(kAxisY), px(kScaleRight - kScaleLeft), 0, colors::gridLine);
  s.setForeColor(colors::black);
  for (int i = 0; i <= n; ++i) {
    const double x = scale.x(scale.tick(i));
    s.line(px(x), px(kAxisY), 0, 5, colors::gridLine);
    const QString text = tickText(scale, i);
    placeText(s, labelLeft(x, s.textWidth(text), s.width()), kAxisY + 8, text);
  }
  // The title ends under the scale's end, and starts no further left than the margin.
  const double titleEnd = kScaleRight + 20;
  const QString shown = fitted(s, title, titleEnd - kMargin);
  placeText(s, std::max(kMargin, titleEnd - s.textWidth(shown)), kAxisY + 30, shown);
}

void drawPlot(Surface& s, const Scale& scale, const BoxPlotSeries& plot, double y, double halfHeight) {
  const FiveNumbers& f = plot.numbers;
  const double top = y - halfHeight;
  s.setDrawWidth(2);
  s.line(px(scale.x(f.minimum)), px(y), px(scale.x(f.firstQuartile) - scale.x(f.minimum)), 0, colors::gridLine);
  s.line(px(scale.x(f.thirdQuartile)), px(y), px(scale.x(f.maximum) - scale.x(f.thirdQuartile)), 0, colors::gridLine);
  const bool solid = plot.fill == FillStyle::Solid;
  s.setDrawWidth(solid ? 1 : 2);
  s.setForeColor(solid ? colors::gridLine : plot.color);
  s.setFillStyle(plot.fill);
  s.setFillColor(plot.color);
  s.box(px(scale.x(f.firstQuartile)), px(top), px(scale.x(f.thirdQuartile) - scale.x(f.firstQuartile)),
        px(2 * halfHeight));
  s.setDrawWidth(2);
  s.line(px(scale.x(f.median)), px(top), 0, px(2 * halfHeight), colors::gridLine);
  const double mx = scale.x(plot.mean);
  s.line(px(mx - kMeanArm), px(y), px(2 * kMeanArm), 0, colors::gridLine);
  s.line(px(mx), px(y - kMeanArm), 0, px(2 * kMeanArm), colors::gridLine);
  s.setDrawWidth(1);
  s.setForeColor(colors::black);
  // The label ends short of the scale, where a box may begin.
  placeText(s, kLabelX, y - 9, fitted(s, plot.label.left(7), kScaleLeft - kMargin - kLabelX));
}

}  // namespace boxplot

void drawBoxPlotPicture(Surface& s, const std::vector<BoxPlotSeries>& series, const QString& scaleTitle,
                        const ClassStretch& chosen) {
  s.cls();
  if (series.empty()) return;
  double lowest = series.front().numbers.minimum;
  double highest = series.front().numbers.maximum;
  for (const BoxPlotSeries& p : series) {
    lowest = std::min({lowest, p.numbers.minimum, p.mean});
    highest = std::max({highest, p.numbers.maximum, p.mean});
  }
  s.setFontSize(12);
  const Scale scale = scaleFor(lowest, highest, s);
  if (chosen.shown) drawChosenClassStretch(s, scale.x(chosen.lower), scale.x(chosen.upper));
  drawScale(s, scale, scaleTitle);
  const int rows = static_cast<int>(series.size());
  for (int r = 0; r < rows; ++r) drawPlot(s, scale, series[static_cast<std::size_t>(r)], rowY(r, rows), kBoxHalfHeight);
}

}  // namespace tabulark
