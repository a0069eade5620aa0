// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Controls.h"
#include "surface/Color.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tabulark {

class Surface;

// The dot plot (505 × 400 pixels, as wide as the graph): one dot per value over the graph's
// classes, each class in the graph's slot, its columns of dots stacked upwards from a baseline,
// one panel per data set, the first at the top. Plain numbers first, so that the drawing and
// its tests share every coordinate.
namespace dotplot {

constexpr double kTop = 10;            // top of the first panel
constexpr double kLastBaseline = 350;  // the baseline of the last panel, over the class bounds' numbers
constexpr double kLabelRoom = 20;      // above each panel's dots: its series label and notes
constexpr int kDot = 6;                // a dot's diameter
constexpr double kStep = 7;            // from one dot of a stack to the next, when they fit
constexpr double kLeft = 50;           // where the graph's horizontal axis starts
constexpr double kAxisLength = 435;
constexpr Color kBarLine = colors::gridLine;

// The baseline of panel `row` (0 at the top) of `rows`.
double baseline(int row, int rows);
// The height above a baseline that a panel's dots may take.
double dotRoom(int rows);
// The stack step that keeps `tallest` dots within `room`: kStep, or less where they would not fit.
double stackStep(int tallest, double room);
// The columns of dots in a class `xStep` wide: as many as fit side by side, at least one.
int columnsPerClass(double xStep);
// A series' bars: the pixels of height per value of a class's frequency.
double barUnit(int mostInAClass, double room, double step);
// The paler colour of a series' bar behind its dots.
Color barColor(Color c);

}  // namespace dotplot

// The graph's classes: the first value, the width, how many, and their bounds as the table
// counts values into them.
struct DotPlotClasses {
  double start = 0;
  double width = 1;
  int count = 0;
  std::vector<double> bounds;  // count + 1 of them
  int chosen = -1;             // the class chosen in any view, lit behind the dots; -1 for none
};

// One data set's values, as the data file holds them (`lines`, for their shown text) and read.
struct DotPlotSeries {
  QString label;
  QStringList lines;
  std::vector<double> values;
  Color color = 0;
};

// Clears the surface and draws one panel per series over the classes; `bars` draws each class's
// histogram bar behind its dots, the chosen class's slot is lit behind both between its bound
// lines. Returns a cell per dot: row the panel, column the dot's place in the panel from the left
// (up each stack), with its value and class in words; `dotClasses`, where given, gets each cell's
// class. No series or no class: the empty picture and no cell.
ExplainedPicture drawDotPlotPicture(Surface& surface, const DotPlotClasses& classes,
                                    const std::vector<DotPlotSeries>& series, bool bars, const QString& variable,
                                    std::vector<int>* dotClasses = nullptr);

}  // namespace tabulark
