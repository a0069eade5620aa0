// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numbers/PaperDecimal.h"

#include <QString>
#include <QStringList>

namespace tabulark {

struct DataSet;

// The pieces of wording every explained working shares (the table's, the cumulative table's,
// the box plot's and the representative values'), as a lower-secondary textbook writes them.

// A stored value (a line of `dataLines`) as the program shows numbers: "152", "0.5".
QString shownValue(const QString& dataLine);
// A stored value as written in the file, for working on paper.
PaperDecimal paperValue(const QString& dataLine);
// The sum of the data set's values on paper.
PaperDecimal paperSum(const DataSet& d);
// What a note on the computer's own result begins with.
inline const QString kInsideComputer = QStringLiteral("コンピュータの中では");
// "コンピュータの中では数を限られたけた数で表すので、": why the program's result differs from paper.
QString limitedDigitsWhy();
// A number as the data set holds it: 7 significant digits for data set 2's singles, 15 otherwise.
QString heldText(const DataSet& d, double x);
// A number that follows a minus or plus sign in a working: a negative one in brackets, "(-3)".
QString operandText(const QString& number);
// "152, 155, 158 の 3 個"; beyond 20 values the first 20 and "ほか 12 個（合わせて 32 個）".
// The empty text for no value.
QString valueListText(const QStringList& values);
// A class bound as the frequency table writes it, without the padding of its column: "0.0".
QString classBoundWords(double bound, double classWidth);
// "150 以上 160 未満": class i's bounds as the frequency table writes them.
QString classRangeText(double classStart, double classWidth, int i);
// "小数第 3 位を四捨五入": rounding to `decimals` places.
QString roundingText(int decimals);
// "（選んでいる階級）" where `chosen`, else nothing: ends the explanation of each cell of the class
// chosen in any view, in every view that lights it.
QString chosenClassNote(bool chosen);

}  // namespace tabulark
