// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "surface/Color.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tabulark {
namespace {

// WCAG 2 relative luminance of an sRGB colour.
double luminance(Color c) {
  const auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(red(c)) + 0.7152 * channel(green(c)) + 0.0722 * channel(blue(c));
}

double contrast(Color a, Color b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ratios, worked out by hand from the formula: the usual series fall short of 3 : 1, the
// high-contrast ones reach it against the pictures' backgrounds and against each other.
TEST(SeriesColours, HighContrastLookReachesThreeToOne) {
  struct Pair {
    Color a, b;
    double ratio;
  };
  const Pair pairs[] = {
      {colors::ofDataSet(1, true), colors::lightYellow, 14.472},
      {colors::ofDataSet(2, true), colors::lightYellow, 4.082},
      {colors::ofDataSet(1, true), colors::ofDataSet(2, true), 3.545},
      {colors::ofDataSet(1, true), colors::white, 15.297},
      {colors::ofDataSet(2, true), colors::white, 4.315},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.ratio);
    EXPECT_NEAR(contrast(p.a, p.b), p.ratio, 0.001);
    EXPECT_GE(contrast(p.a, p.b), 3.0);
  }
  EXPECT_NEAR(contrast(colors::ofDataSet(1), colors::lightYellow), 2.382, 0.001);
  EXPECT_NEAR(contrast(colors::ofDataSet(2), colors::lightYellow), 1.186, 0.001);
  EXPECT_NEAR(contrast(colors::ofDataSet(1), colors::ofDataSet(2)), 2.008, 0.001);
}

}  // namespace
}  // namespace tabulark
