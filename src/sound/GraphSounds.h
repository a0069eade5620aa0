// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/Notes.h"

#include <vector>

namespace tabulark {

struct Program;

// The graph and the box plots to listen to. Each gives no notes where there is nothing to
// hear: no graph drawn, no such class, no box plot; a caller can then say so.

// The graph as drawn, traced from left to right: for each data set it shows (data set 1
// first, then a pause, then data set 2) one note per class, its pitch by the class's
// frequency or relative frequency as the graph shows it (from the lowest pitch for 0 up to
// the highest for the largest value shown of either data set), its pan from the left for the
// first class to the right for the last. An empty class is a soft click in its place.
std::vector<Note> graphTrace(const Program& program);
// The note of class `classIndex` (0 the first) of data set k in the trace, alone; empty
// when the graph does not show that data set or has no such class.
std::vector<Note> classNote(const Program& program, int k, int classIndex);
// The notes of class `classIndex` of each data set the graph shows, data set 1 first.
std::vector<Note> classNotes(const Program& program, int classIndex);
// For each box plot (data set 1 first, then a pause, then data set 2) five notes: the
// minimum, the first quartile, the median, the third quartile and the maximum, pitch and pan
// by the number's place on the box plots' shared scale.
std::vector<Note> boxPlotNotes(const Program& program);

// Handlers: each plays its notes through the shell and gives true, or plays nothing and gives
// false when there is nothing to hear.
bool playGraphTrace(Program& program);
bool playClassNotes(Program& program, int classIndex);
bool playBoxPlot(Program& program);

}  // namespace tabulark
