// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulark {

struct Program;

// A graph kind chosen (kHistogramOption or kPolygonOption): the graph button's caption.
void graphKindChosen(Program& program, int index);
// The relative check ticked or cleared: relative frequencies are shown only as a polygon.
void relativeCheckChanged(Program& program);
// The graph button's graph, once the table has been made afresh: the slot width and the graph.
void makeGraph(Program& program);

}  // namespace tabulark
