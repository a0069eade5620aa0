// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulark {

struct ExplainedPicture;
struct Program;

// Which data sets a graph shows. `Both` draws data set 1 first, data set 2 over it.
enum class GraphSets { First, Second, Both };
enum class GraphKind { Histogram, Polygon };

// Redraws the whole graph in the graph picture for the current state and controls.
void drawGraph(Program& program);
// Clears the graph picture and draws the two-pixel axes.
void drawGraphFrame(Program& program);

// The steps of drawGraph, each drawing on the graph picture with the state as it stands.
// `shown` is the data set whose classes and units label the axes: the only one, or 1 for both.
void chooseFrequencyStep(Program& program, GraphSets sets, bool relative);
void drawAxisTitles(Program& program, int shown, bool relative);
void drawClassAxis(Program& program, int shown);
void drawFrequencyScale(Program& program, int lineTotal);
void drawRelativeScale(Program& program);

// The bars or polygons of the case with each data set's legend, in the look the pupil chose;
// the high-contrast look marks each polygon's vertices and puts the cue of the marks before
// the legend's label.
void drawDataMarks(Program& program, GraphKind kind, GraphSets sets, bool relative);
void drawHistogramBars(Program& program, int k);
// The chosen class's slot lit from the axis to the top of the grid, behind the marks; `shown`
// is the data set whose classes label the axis.
void drawChosenClassBand(Program& program, int shown);
void drawFrequencyPolygon(Program& program, int k, bool relative);
void drawSeriesLegend(Program& program, GraphKind kind, int k, int row);

// The classes of the graph just drawn: one cell per class, over its slot's whole height, with
// each data set's frequency or relative frequency in words.
ExplainedPicture graphClassCells(const Program& program, GraphSets sets, bool relative);

}  // namespace tabulark
