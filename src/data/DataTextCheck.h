// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tabulark {

// What loading will make of a data file's text, from the very functions loading uses.
struct DataTextCheck {
  bool hasHeader = false;
  QString header;
  int headerLine = 0;  // 1-based, counting empty lines too, as the editor shows them
  // The header split as the table and graph show it.
  QString variable, variableUnit, series, seriesUnit;
  bool headerLooksLikeNumber = false;  // a first line such as "152": loading takes it as the header
  int valueLines = 0;                  // the non-empty lines after the header
  int valuesTaken = 0;                 // how many of them loading takes (at most 199)
  // Loading refuses the text: no value line, or a number or a result beyond the range of
  // the data set's numbers (data set 2 holds single precision).
  bool noValues = true;
  bool numberTooLarge = false;
  // A line that does not read as the number it looks like.
  struct LineNote {
    enum Kind {
      ReadsOtherwise,   // text after the number, blanks within it, "&H"/"&O": `readsAs`
      NotANumber,       // does not begin with a number: 0
      FullWidthDigits,  // "１５２": 0
      TooLarge,         // beyond the double range: loading refuses the file
    };
    int line = 0;  // 1-based, counting empty lines too
    QString text;  // the line as loading takes it
    QString readsAs;
    Kind kind = ReadsOtherwise;
  };
  std::vector<LineNote> notes;  // of the lines loading takes, in order
  // The status shown under the text, a few short lines.
  QStringList statusLines() const;
};

// `dataSet` is the data set the text is loaded into, 1 or 2.
DataTextCheck checkDataText(const QString& text, int dataSet = 1);

}  // namespace tabulark
