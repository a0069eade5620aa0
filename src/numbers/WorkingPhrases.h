#pragma once

#include <QString>
#include <QStringList>

namespace tabulark {

struct DataSet;

// The pieces of wording every explained working shares (the table's, the cumulative table's,
// the box plot's and the representative values'), as a lower-secondary textbook writes them.

// A stored value (a line of `dataLines`) as the program shows numbers: "152", "0.5".
QString shownValue(const QString& dataLine);
// A number as the data set holds it: 7 significant digits for data set 2's singles, 15 otherwise.
QString heldText(const DataSet& d, double x);
// A number that follows a minus or plus sign in a working: a negative one in brackets, "(-3)".
QString operandText(const QString& number);
// "152, 155, 158 の 3 個"; beyond 20 values the first 20 and "ほか 12 個（合わせて 32 個）".
// The empty text for no value.
QString valueListText(const QStringList& values);
// "小数第 3 位を四捨五入": rounding to `decimals` places.
QString roundingText(int decimals);

}  // namespace tabulark
