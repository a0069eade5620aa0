// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frequency/TableExplanations.h"

#include "core/AppState.h"
#include "numbers/DecimalDigits.h"
#include "numbers/NumberRules.h"
#include "numbers/PaperDecimal.h"
#include "numbers/TableFormats.h"
#include "numbers/WorkingPhrases.h"

#include <algorithm>
#include <cmath>

namespace tabulark {

namespace {

// Composes the Japanese sentences that show how the numbers of the frequency table came about:
// class ranges and marks, counts, shares, totals and the mode. Numbers are handled in two ways, as
// the doubles the program works with and as decimals on paper, and where the two disagree the
// sentence says why. countedValues runs first, since countExplanation and totalExplanation take
// its result. The texts on shares read a RelativeFrequencyWorking passed in by the caller, and
// modeWorkingText needs the counts and mode fields of the data set to be filled already. No data
// set is changed here.
constexpr int kListedClasses = 5;

QString lowerText(double start, double width, int i) { return classBoundWords(start + i * width, width); }
QString upperText(double start, double width, int i) { return classBoundWords(start + (i + 1) * width, width); }

// Class bound j on paper: the first value plus j class widths, as the pupil typed them.
PaperDecimal paperBound(const DataSet& d, int j) {
  // Both numbers become decimals before the multiplication, so no binary error enters: with start
  // 0, width 0.1 and j = 3 this is 0.3, while the doubles give 0.30000000000000004.
  return PaperDecimal::fromDouble(d.classStart) + PaperDecimal::fromDouble(d.classWidth) * j;
}

// The class of a value on paper, knowing the class the program counted it in (-1 for none):
// the same one, or the one beyond the bound that lies on the other side of the value inside
// the computer.
int paperClassOf(const DataSet& d, int classes, int counted, const PaperDecimal& v) {
  // Only the two bounds of the counted class are tested, as a value can be off by one class at
  // most. A value below class 0 gives -1 by the subtraction.
  if (counted >= 0) {
    if (v < paperBound(d, counted)) return counted - 1;
    // A lower bound belongs to its class and an upper bound does not, so a value equal to the
    // upper bound moves on to the next class, or to none after the last.
    if (paperBound(d, counted + 1) <= v) return counted + 1 < classes ? counted + 1 : -1;
    return counted;
  }
  if (classes == 0 || !(paperBound(d, 0) <= v && v < paperBound(d, classes))) return -1;
  // A value the program counted in no class lies, on paper, in the first or the last.
  return v < paperBound(d, 1) ? 0 : classes - 1;
}

QString classMarkText(double start, double width, int i) { return numberText(classMark(start, width, i)); }

// A count below 1, negative ones included, gives no rows, so the result can size a vector or limit
// a loop.
int rowsOf(double classCount) { return classCount >= 1 ? static_cast<int>(classCount) : 0; }

QString relativeText(double x) { return formatFixed(x, kRelativeDecimals); }

// Why the program's rounding of a share differs from rounding its shown digits on paper:
// 100 × share lies on the other side of the half in binary.
QString binaryRoundingNote(double share, double rounded, const QString& roundedText) {
  // For a share of 0.285 this is 28.499999999999996 instead of 28.5, so adding 0.5 and taking the
  // floor gives 28, and the text names 28.5 as the half just missed. The 17 digits make that tiny
  // gap visible.
  const double hundredfold = 100 * share;
  const QString product = numberText(share) + QStringLiteral(" × 100");
  if (rounded < leadingNumber(relativeText(share)))
    return QStringLiteral("ただし") + kInsideComputer + QLatin1Char(' ') + product + QStringLiteral(" が ") +
           numberText(hundredfold, 17) + QStringLiteral(" と、") + numberText(std::floor(hundredfold + 0.5) + 0.5) +
           QStringLiteral(" よりわずかに小さくなるので ") + roundedText;
  // Here the program did not round below the paper result, so the text shows the sum after adding
  // 0.5, the number whose whole part decided the rounding.
  return QStringLiteral("ただし") + kInsideComputer + QLatin1Char(' ') + product + QStringLiteral(" + 0.5 が ") +
         numberText(hundredfold + 0.5, 17) + QStringLiteral(" になるので ") + roundedText;
}

QString modalClassWords(const DataSet& d) {
  return d.modeTies > 1 ? QStringLiteral("度数がいちばん多い階級のうち、値がいちばん小さいこの階級")
                        : QStringLiteral("度数がいちばん多いこの階級");
}

// The correction of the modal class, as findRelativeFrequencies makes it, in the numbers on
// paper: the shown shares add up to a sum with two decimals, and so does every step.
QString correctionText(const DataSet& d, const RelativeFrequencyWorking& w, const QString& roundedText,
                       const QString& shown) {
  // Adds the shares as the table prints them, in decimals, so that the reader can repeat the sum:
  // three shares of 0.33 give exactly 0.99.
  PaperDecimal sum;
  for (const double r : w.rounded) sum = sum + *PaperDecimal::fromText(relativeText(r));
  const PaperDecimal one = PaperDecimal::fromInt(1);
  const PaperDecimal rounded = *PaperDecimal::fromText(roundedText);
  const QString lead = QStringLiteral("。四捨五入した相対度数の合計が ") + sum.text();
  QString text;
  PaperDecimal result;
  // The sign picks the wording, and each branch subtracts the smaller from the larger so that the
  // printed difference is positive. A sum of 1.01 takes 0.01 off the modal class.
  if (w.difference > 0) {
    const PaperDecimal difference = sum - one;
    result = rounded - difference;
    text = lead + QStringLiteral(" で 1 より大きいので、") + modalClassWords(d) + QStringLiteral("から ") + sum.text() +
           QStringLiteral(" − 1 = ") + difference.text() + QStringLiteral(" を引いて ") + roundedText +
           QStringLiteral(" − ") + difference.text() + QStringLiteral(" = ") + result.text();
  } else {
    // With a sum of 0.99 the difference is 0.01, and a modal share of 0.33 becomes 0.34.
    const PaperDecimal difference = one - sum;
    result = rounded + difference;
    text = lead + QStringLiteral(" で 1 より小さいので、") + modalClassWords(d) + QStringLiteral("に 1 − ") +
           sum.text() + QStringLiteral(" = ") + difference.text() + QStringLiteral(" を足して ") + roundedText +
           QStringLiteral(" + ") + difference.text() + QStringLiteral(" = ") + result.text();
  }
  text += QStringLiteral(" にした（合計を 1 にそろえるため）");
  // The table shows the result of the program's own arithmetic, which can differ from the one on
  // paper. Then the sentence also gives the sum the program held and the value displayed.
  if (!(result == *PaperDecimal::fromText(shown)))
    text += QStringLiteral("。") + limitedDigitsWhy() + QStringLiteral("合計が ") + heldText(d, w.sum) +
            QStringLiteral(" になり、表には ") + shown + QStringLiteral(" と表示している");
  return text;
}

// Why a value on a class bound was counted in the class beside the one it belongs to on paper:
// inside the computer the bound lies on the other side of the value.
QString misplacedNote(const DataSet& d, const MisplacedValue& m, int i) {
  // The bound between the two classes; one of them may be no class, beyond an end of the table.
  const int j = m.counted >= 0 && m.onPaper >= 0 ? std::max(m.counted, m.onPaper)
                : m.counted >= 0
                    ? (paperBound(d, m.counted) <= *PaperDecimal::fromText(m.value) ? m.counted + 1 : m.counted)
                    : (m.onPaper == 0 ? 0 : m.onPaper + 1);
  // Computed in doubles on purpose, to show the error: 3 × 0.1 + 0 gives 0.30000000000000004,
  // which puts the value 0.3 below its own bound.
  const double bound = j * d.classWidth + d.classStart;
  QString product = QString::number(j) + QStringLiteral(" × ") + operandText(numberText(d.classWidth));
  // A first value of 0 is left out of the printed sum, leaving just the product.
  if (d.classStart != 0) product = numberText(d.classStart) + QStringLiteral(" + ") + product;
  const bool above = bound > m.value.toDouble();
  const QString belongs =
      m.onPaper < 0 ? QStringLiteral("どの階級にも入らない値だが、")
                    : classRangeText(d.classStart, d.classWidth, m.onPaper) + QStringLiteral("に入る値だが、");
  const QString counted = m.counted == i ? QStringLiteral("この階級に数えた")
                          : m.counted < 0
                              ? QStringLiteral("どの階級にも数えていない")
                              : classRangeText(d.classStart, d.classWidth, m.counted) + QStringLiteral("に数えた");
  const PaperDecimal edge = paperBound(d, j);
  // A misplaced value need not equal the bound on paper; one that is merely very close gets the
  // other wording.
  const QString near =
      *PaperDecimal::fromText(m.value) == edge ? QStringLiteral(" と等しく、") : QStringLiteral(" にごく近く、");
  return QStringLiteral("（") + m.value + QStringLiteral(" は階級の境目 ") + edge.text() + near + belongs +
         kInsideComputer + QLatin1Char(' ') + product + QStringLiteral(" が ") + numberText(bound, 17) +
         (above ? QStringLiteral(" と少し大きくなるので、") : QStringLiteral(" と少し小さくなるので、")) + counted +
         QStringLiteral("）");
}

}  // namespace

QString classExplanation(double classStart, double classWidth, int i) {
  const QString lower = lowerText(classStart, classWidth, i);
  const QString upper = upperText(classStart, classWidth, i);
  return classRangeText(classStart, classWidth, i) + QStringLiteral("（") + lower + QStringLiteral(" ≦ x ＜ ") + upper +
         QStringLiteral("）　階級値 ") + classMarkText(classStart, classWidth, i);
}

QString classMarkExplanation(double classStart, double classWidth, int i) {
  return QLatin1Char('(') + lowerText(classStart, classWidth, i) + QStringLiteral(" + ") +
         operandText(upperText(classStart, classWidth, i)) + QStringLiteral(") ÷ 2 = ") +
         classMarkText(classStart, classWidth, i) + QStringLiteral("（階級の両端の平均：階級の真ん中の値）");
}

CountedValues countedValues(const DataSet& d, double classCount) {
  CountedValues v;
  v.inClass.resize(static_cast<std::size_t>(rowsOf(classCount)));
  // The bounds can be empty when there are no classes. Every value then gets class -1 and lands in
  // `outside`, and none is reported as misplaced.
  const std::vector<double> bounds = classBounds(d, classCount);
  const int classes = rowsOf(classCount);
  // The lines are sorted, so each list comes out in ascending order.
  for (int i = 1; i <= d.lineCount - 1; ++i) {
    const QString& line = d.dataLines[static_cast<std::size_t>(i)];
    // Values start at index 1 of dataLines, which is why totalExplanation counts lineCount - 1 of
    // them.
    const int j = bounds.empty() ? -1 : classOf(bounds, leadingNumber(line));
    const QString shown = shownValue(line);
    (j < 0 ? v.outside : v.inClass[static_cast<std::size_t>(j)]) << shown;
    const int onPaper = bounds.empty() ? -1 : paperClassOf(d, classes, j, paperValue(line));
    // The value stays in the list of the class it was counted in, so that the lists agree with the
    // table's frequencies; this entry only records the disagreement.
    if (onPaper != j) v.misplaced.push_back({shown, j, onPaper});
  }
  return v;
}

QString countExplanation(const DataSet& d, const CountedValues& values, int i) {
  const QString range = classRangeText(d.classStart, d.classWidth, i);
  const QStringList& inClass = values.inClass[static_cast<std::size_t>(i)];
  QString text = inClass.isEmpty() ? range + QStringLiteral("の値はありません（0 個）")
                                   : range + QStringLiteral("の値：") + valueListText(inClass);
  // The note appears in both classes concerned: a value counted in class 2 that belongs to class 3
  // is explained in either cell.
  for (const MisplacedValue& m : values.misplaced)
    if (m.counted == i || m.onPaper == i) text += misplacedNote(d, m, i);
  return text;
}

QString relativeExplanation(const DataSet& d, const RelativeFrequencyWorking& w, int i) {
  const auto slot = static_cast<std::size_t>(i);
  const QString shown = relativeText(d.relFrequency[slot]);
  // Must return before the quotient is written, since the total is 0 here.
  if (w.nothingCounted)
    return QStringLiteral("数えた値がないので ") + shown + QStringLiteral("（0 で割ることはしない）");
  const double share = w.shares[slot];
  const double rounded = w.rounded[slot];
  const QString roundedText = relativeText(rounded);
  QString text = QStringLiteral("%1 ÷ %2 = ").arg(d.frequency[slot]).arg(d.total) + numberText(share);
  // 3 ÷ 8 = 0.375 has more decimals than the table shows, so the text goes on to 0.38 and states
  // the rounding rule.
  if (decimalPlaces(share) > kRelativeDecimals) {
    text += QStringLiteral(" → ") + roundedText + QStringLiteral("（") + roundingText(kRelativeDecimals);
    if (relativeText(share) != roundedText)
      text += QStringLiteral("。") + binaryRoundingNote(share, rounded, roundedText);
    text += QStringLiteral("）");
  } else if (numberText(share) != roundedText) {
    // Nothing was rounded here, only the notation differs: 0.5 is shown as 0.50.
    text += QStringLiteral(" → ") + roundedText;
  }
  // The correction is told only if it changes the printed text; one too small to show would puzzle
  // the reader.
  if (i == d.modeClass && w.corrected && shown != roundedText) text += correctionText(d, w, roundedText, shown);
  return text;
}

QString totalExplanation(const DataSet& d, const CountedValues& values) {
  const QString counted = QStringLiteral("%1 個の値を数えた").arg(d.total);
  if (values.outside.isEmpty()) return counted + QStringLiteral("（資料の値すべて）");
  return counted + QStringLiteral("（資料の %1 個のうち、どの階級にも入らない ").arg(d.lineCount - 1) +
         valueListText(values.outside) + QStringLiteral("は数えていない）");
}

QString relativeTotalExplanation(const DataSet& d, const RelativeFrequencyWorking& w) {
  const QString always = QStringLiteral("（合計の欄にはいつも 1 と書く）");
  if (w.shares.empty()) return QStringLiteral("表に階級がないので相対度数はない") + always;
  if (w.nothingCounted) return QStringLiteral("数えた値がないので、どの階級も 0.00") + always;
  const QString one = QStringLiteral("（度数の合計 %1 個を 1 とする）").arg(d.total);
  // Compared as printed text, so a sum that misses 1 by a tiny binary error still counts as 1.
  if (w.corrected || relativeText(w.sum) == relativeText(1)) return QStringLiteral("相対度数の合計は 1") + one;
  PaperDecimal sum;
  for (const double r : w.rounded) sum = sum + *PaperDecimal::fromText(relativeText(r));
  return QStringLiteral("相対度数の合計は本来 1") + one +
         QStringLiteral("だが、四捨五入したため表の相対度数をたすと ") + sum.text() +
         QStringLiteral(
             " になる（度数がいちばん多い階級で合計を 1 にそろえると 0 より小さくなるので、"
             "四捨五入したままにした）");
}

QString modeWorkingText(const DataSet& d, double classCount) {
  const QString mode = numberText(d.mode);
  const QString none = QStringLiteral("、最頻値は 1 つに決まらない（") + mode + QStringLiteral(" と表示）");
  const double start = d.classStart;
  const double width = d.classWidth;
  // Has to come before modeClass is used for the class mark, because without ties no modal class
  // was found.
  if (classCount < 0 || d.modeTies == 0) return QStringLiteral("表に階級がないので") + none;
  const QString mark = classMarkText(start, width, d.modeClass);
  // Data set 2 keeps its mode in single precision, which can shorten the class mark.
  const QString markAsMode = mark == mode ? mode : mark + QStringLiteral(" を有効数字 7 けたで表した ") + mode;
  // The mode exists here although the table has no rows, so the sentence refers to class 0, the
  // one that would start at the first value.
  if (classCount == 0)
    return QStringLiteral("表に階級の行がない（最初の値が最大値より大きい）ので、最初の値からの階級 ") +
           classRangeText(start, width, 0) + QStringLiteral("の階級値 ") + markAsMode +
           QStringLiteral(" を最頻値とした");
  if (d.maxFrequency == 0) return QStringLiteral("どの階級にも値がないので") + none;
  if (d.modeTies > 1) {
    QStringList tied;
    for (int i = 0; i < rowsOf(classCount); ++i)
      if (d.frequency[static_cast<std::size_t>(i)] == d.maxFrequency) tied << classRangeText(start, width, i);
    // The minimum keeps first() within the list when fewer classes are tied than the limit. With 8
    // tied, five are named and the next line adds that 3 more follow.
    QString list = tied.first(std::min<qsizetype>(tied.size(), kListedClasses)).join(QStringLiteral("、"));
    if (tied.size() > kListedClasses) list += QStringLiteral(" ほか %1 階級").arg(tied.size() - kListedClasses);
    return QStringLiteral("度数がいちばん多い（%1 個）階級が %2 つ（").arg(d.maxFrequency).arg(d.modeTies) + list +
           QStringLiteral("）あるので") + none;
  }
  return QStringLiteral("度数がいちばん多い階級は ") + classRangeText(start, width, d.modeClass) +
         QStringLiteral("（%1 個）で、その階級値 ").arg(d.maxFrequency) + markAsMode + QStringLiteral(" が最頻値");
}

}  // namespace tabulark
