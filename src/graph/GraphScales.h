// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fixed pixel grid of the graph in the graph picture (505 × 625) and the rules that place
// its slots, scale steps and labels. Plain numbers, so that the drawing code and its tests
// share one source for every coordinate.

namespace tabulark::graph {

constexpr double kOriginX = 50;         // left end of the horizontal axis, foot of the vertical one
constexpr double kAxisY = 580;          // the horizontal axis
constexpr double kAxisLength = 435;     // from x = 50 to x = 485
constexpr double kAxisHeight = 570;     // from y = 580 up to y = 10
constexpr double kAxisLeftColumn = 49;  // the vertical axis's left pixel column (it is two wide)
constexpr int kRelativeLines = 58;      // grid lines of the relative-frequency scale

// The high-contrast look's cues: the polygons' vertex markers and the legend's sample of them.
constexpr int kDotMarker = 11;          // data set 1's dot, across
constexpr double kSquareMarker = 8;     // data set 2's square, a side
constexpr double kLegendCueLeft = 150;  // the sample before the label at x = 180
constexpr double kLegendCueWidth = 24;

// Int(435 / (classCount + 2)): one empty slot before the first class and one after the last.
// Only for classCount 1 or more.
double slotWidth(double classCount);
// Int(570 / (lineCount / 2)): pixels per unit of frequency; 0 for a lineCount below 1.
double frequencyStep(int lineCount);
// Int(570 / 60): pixels per 0.01 of relative frequency.
double relativeStep();

// Left edge and middle of slot s (slot 0 empty, slot k + 1 holds class k).
double slotLeft(int s, double xStep);
double slotMiddle(int s, double xStep);
// The y of a value v standing v·yStep pixels above the axis.
double heightY(double v, double yStep);

// Which vertical grid line i (1 to classCount + 2) carries its class-boundary label.
bool classLineLabelled(int i, double xStep);
// Which horizontal grid line i of the frequency scale carries its label.
bool frequencyLineLabelled(int i, double yStep);

}  // namespace tabulark::graph
