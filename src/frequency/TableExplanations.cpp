#include "frequency/TableExplanations.h"

#include "core/AppState.h"
#include "frequency/TableDrawing.h"
#include "numbers/DecimalDigits.h"
#include "numbers/NumberRules.h"
#include "numbers/TableFormats.h"
#include "numbers/WorkingPhrases.h"

#include <cmath>

namespace tabulark {

namespace {

constexpr int kListedClasses = 5;

QString lowerText(double start, double width, int i) { return bareClassBoundText(start + i * width, width); }
QString upperText(double start, double width, int i) { return bareClassBoundText(start + (i + 1) * width, width); }

QString classMarkText(double start, double width, int i) { return numberText(classMark(start, width, i)); }

int rowsOf(double classCount) { return classCount >= 1 ? static_cast<int>(classCount) : 0; }

QString relativeText(double x) { return formatFixed(x, kRelativeDecimals); }

// Why the program's rounding of a share differs from rounding its shown digits on paper:
// 100 × share lies on the other side of the half in binary.
QString binaryRoundingNote(double share, double rounded, const QString& roundedText) {
  const double hundredfold = 100 * share;
  const QString product = numberText(share) + QStringLiteral(" × 100");
  if (rounded < leadingNumber(relativeText(share)))
    return QStringLiteral("ただし計算機の中では ") + product + QStringLiteral(" が ") + numberText(hundredfold, 17) +
           QStringLiteral(" と、") + numberText(std::floor(hundredfold + 0.5) + 0.5) +
           QStringLiteral(" よりわずかに小さくなるので ") + roundedText;
  return QStringLiteral("ただし計算機の中では ") + product + QStringLiteral(" + 0.5 が ") +
         numberText(hundredfold + 0.5, 17) + QStringLiteral(" になるので ") + roundedText;
}

QString modalClassWords(const DataSet& d) {
  return d.modeTies > 1 ? QStringLiteral("度数がいちばん多い階級のうちいちばん上のこの階級")
                        : QStringLiteral("度数がいちばん多いこの階級");
}

// The correction of the modal class, as findRelativeFrequencies makes it.
QString correctionText(const DataSet& d, const RelativeFrequencyWorking& w, const QString& roundedText,
                       const QString& shown) {
  const QString sum = heldText(d, w.sum);
  const QString lead = QStringLiteral("。四捨五入した相対度数の合計が ") + sum;
  const QString why = QStringLiteral(" にした（合計を 1 にそろえるため）");
  if (w.difference > 0) {
    const QString difference = heldText(d, w.difference);
    return lead + QStringLiteral(" で 1 より大きいので、") + modalClassWords(d) + QStringLiteral("から ") + sum +
           QStringLiteral(" − 1 = ") + difference + QStringLiteral(" を引いて ") + roundedText + QStringLiteral(" − ") +
           difference + QStringLiteral(" = ") + shown + why;
  }
  const QString difference = heldText(d, -w.difference);
  return lead + QStringLiteral(" で 1 より小さいので、") + modalClassWords(d) + QStringLiteral("に 1 − ") + sum +
         QStringLiteral(" = ") + difference + QStringLiteral(" を足して ") + roundedText + QStringLiteral(" + ") +
         difference + QStringLiteral(" = ") + shown + why;
}

}  // namespace

QString classRangeText(double classStart, double classWidth, int i) {
  return lowerText(classStart, classWidth, i) + QStringLiteral(" 以上 ") + upperText(classStart, classWidth, i) +
         QStringLiteral(" 未満");
}

QString classExplanation(double classStart, double classWidth, int i) {
  const QString lower = lowerText(classStart, classWidth, i);
  const QString upper = upperText(classStart, classWidth, i);
  return classRangeText(classStart, classWidth, i) + QStringLiteral("（") + lower + QStringLiteral(" ≦ x ＜ ") + upper +
         QStringLiteral("）　階級値 ") + classMarkText(classStart, classWidth, i);
}

QString classMarkExplanation(double classStart, double classWidth, int i) {
  return lowerText(classStart, classWidth, i) + QStringLiteral(" + ") + operandText(numberText(classWidth)) +
         QStringLiteral(" ÷ 2 = ") + classMarkText(classStart, classWidth, i) +
         QStringLiteral("（階級の下の端 + 階級の幅 ÷ 2：階級の真ん中の値）");
}

CountedValues countedValues(const DataSet& d, double classCount) {
  CountedValues v;
  v.inClass.resize(static_cast<std::size_t>(rowsOf(classCount)));
  const std::vector<double> bounds = classBounds(d, classCount);
  // The lines are sorted, so each list comes out in ascending order.
  for (int i = 1; i <= d.lineCount - 1; ++i) {
    const QString& line = d.dataLines[static_cast<std::size_t>(i)];
    const int j = bounds.empty() ? -1 : classOf(bounds, leadingNumber(line));
    (j < 0 ? v.outside : v.inClass[static_cast<std::size_t>(j)]) << shownValue(line);
  }
  return v;
}

QString countExplanation(const DataSet& d, const CountedValues& values, int i) {
  const QString range = classRangeText(d.classStart, d.classWidth, i);
  const QStringList& inClass = values.inClass[static_cast<std::size_t>(i)];
  if (inClass.isEmpty()) return range + QStringLiteral("の値はありません（0 個）");
  return range + QStringLiteral("の値：") + valueListText(inClass);
}

QString relativeExplanation(const DataSet& d, const RelativeFrequencyWorking& w, int i) {
  const auto slot = static_cast<std::size_t>(i);
  const QString shown = relativeText(d.relFrequency[slot]);
  if (w.nothingCounted)
    return QStringLiteral("数えた値がないので ") + shown + QStringLiteral("（0 で割ることはしない）");
  const double share = w.shares[slot];
  const double rounded = w.rounded[slot];
  const QString roundedText = relativeText(rounded);
  QString text = QStringLiteral("%1 ÷ %2 = ").arg(d.frequency[slot]).arg(d.total) + numberText(share);
  if (decimalPlaces(share) > kRelativeDecimals) {
    text += QStringLiteral(" → ") + roundedText + QStringLiteral("（") + roundingText(kRelativeDecimals);
    if (relativeText(share) != roundedText)
      text += QStringLiteral("。") + binaryRoundingNote(share, rounded, roundedText);
    text += QStringLiteral("）");
  } else if (numberText(share) != roundedText) {
    text += QStringLiteral(" → ") + roundedText;
  }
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
  QString text = QStringLiteral("相対度数の合計は 1（度数の合計 %1 個を 1 とする）").arg(d.total);
  if (!w.corrected && relativeText(w.sum) != relativeText(1))
    text += QStringLiteral("。表の相対度数をたすと ") + heldText(d, w.sum) +
            QStringLiteral(
                " になる（度数がいちばん多い階級で合計を 1 にそろえると 0 より小さくなるので、"
                "四捨五入したままにした）");
  return text;
}

QString modeWorkingText(const DataSet& d, double classCount) {
  const QString mode = numberText(d.mode);
  const QString none = QStringLiteral("、最頻値は 1 つに決まらない（") + mode + QStringLiteral(" と表示）");
  const double start = d.classStart;
  const double width = d.classWidth;
  if (classCount < 0 || d.modeTies == 0) return QStringLiteral("表に階級がないので") + none;
  const QString mark = classMarkText(start, width, d.modeClass);
  // Data set 2 keeps its mode in single precision, which can shorten the class mark.
  const QString markAsMode = mark == mode ? mode : mark + QStringLiteral(" を有効数字 7 けたで表した ") + mode;
  if (classCount == 0)
    return QStringLiteral("表に階級の行がない（最初の値が最大値より大きい）ので、最初の値からの階級 ") +
           classRangeText(start, width, 0) + QStringLiteral("の階級値 ") + markAsMode +
           QStringLiteral(" を最頻値とした");
  if (d.maxFrequency == 0) return QStringLiteral("どの階級にも値がないので") + none;
  if (d.modeTies > 1) {
    QStringList tied;
    for (int i = 0; i < rowsOf(classCount); ++i)
      if (d.frequency[static_cast<std::size_t>(i)] == d.maxFrequency) tied << classRangeText(start, width, i);
    QString list = tied.first(std::min<qsizetype>(tied.size(), kListedClasses)).join(QStringLiteral("、"));
    if (tied.size() > kListedClasses) list += QStringLiteral(" ほか %1 階級").arg(tied.size() - kListedClasses);
    return QStringLiteral("度数がいちばん多い（%1 個）階級が %2 つ（").arg(d.maxFrequency).arg(d.modeTies) + list +
           QStringLiteral("）あるので") + none;
  }
  return QStringLiteral("度数がいちばん多い階級は ") + classRangeText(start, width, d.modeClass) +
         QStringLiteral("（%1 個）で、その階級値 ").arg(d.maxFrequency) + markAsMode + QStringLiteral(" が最頻値");
}

}  // namespace tabulark
