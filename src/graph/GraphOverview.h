// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/GraphDrawing.h"

#include <QString>

#include <vector>

namespace tabulark {

struct AppState;

// The graph as a pupil who cannot see it hears it at once: for each data set shown, how many
// values, its modal class (or the classes that share the most) and the classes around it that
// hold half or more of its values; with two data sets, which lies higher by the means.
struct GraphOverview {
  QString words;
  std::vector<int> modalColumns;    // the modal class of each data set with one, data set 1's first
  std::vector<int> largestColumns;  // every class with a data set's most values, data set 1's first
};

// The overview of the graph of these data sets over the state's classes (data set 1's, or
// data set 2's alone); empty words without classes.
GraphOverview graphOverview(const AppState& state, GraphSets sets, GraphKind kind, bool relative);

// The unit of a series without its brackets: 人 of "(人)"; empty for "（　）".
QString seriesUnitWords(const QString& unit);

}  // namespace tabulark
