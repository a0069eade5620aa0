// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tabulark {

struct Program;

struct HeaderSplit {
  QString first;
  QString second;
  bool operator==(const HeaderSplit&) const = default;
};

// (name part, series part) of a header line.
HeaderSplit splitHeaderLine(const QString& line);
// (text, unit) of a name part or series part.
HeaderSplit splitUnit(const QString& part);
// The unit splitUnit gives a part that has none, "（　）".
QString missingUnit();
// Splits the header lines of the selected data sets into variableName, variableUnit and
// each data set's seriesLabel and seriesUnit.
void parseHeaders(Program& program);

}  // namespace tabulark
