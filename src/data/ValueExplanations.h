#pragma once

#include <QString>
#include <QStringList>

namespace tabulark {

struct DataSet;

// The words in which the program explains the numbers it shows, as a lower-secondary
// textbook writes the working. Every number in them is the text the program shows or holds.

// "資料〔 1.txt 〕": the data file of data set k, as the buttons name it.
QString dataFileName(int k);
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

// The representative values of data set d from its load: range, mean and median.
QString rangeExplanation(const DataSet& d);
// `shown` is the mean as the window or sheet shows it; the empty text where the window
// leaves it out (a first value with 3 or more decimals).
QString meanExplanation(const DataSet& d, const QString& shown);
QString medianExplanation(const DataSet& d);
// The mode from the last table that counted the data set (`modeWorking`).
QString modeExplanation(const DataSet& d);

}  // namespace tabulark
