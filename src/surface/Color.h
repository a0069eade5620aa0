// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tabulark {

// A colour as the layouts give it: &H00BBGGRR&.
using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b) {
  return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}
constexpr int red(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int green(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blue(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

namespace colors {
constexpr Color black = 0x00000000;
constexpr Color white = 0x00FFFFFF;
constexpr Color gridLine = 0x00000003;  // frame and grid lines: near black
constexpr Color dataSet1 = 0x000080FF;  // orange
constexpr Color dataSet2 = 0x00FFFF00;  // cyan
constexpr Color lightYellow = 0x0080FFFF;
constexpr Color lightCyan = 0x00FFFF80;
constexpr Color lightGrey = 0x00D8D8D8;

// The high-contrast look's series colours: each stands out 3 : 1 or more from the light
// yellow and white backgrounds and from the other.
constexpr Color contrastDataSet1 = rgb(0, 0, 139);   // dark blue
constexpr Color contrastDataSet2 = rgb(204, 85, 0);  // dark orange

// The colour of data set k (1 or 2) in the graph and the box plots, in the usual look or the
// high-contrast one.
constexpr Color ofDataSet(int k, bool highContrast = false) {
  if (highContrast) return k == 1 ? contrastDataSet1 : contrastDataSet2;
  return k == 1 ? dataSet1 : dataSet2;
}
}  // namespace colors

}  // namespace tabulark
