// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxplot/BoxPlotWorking.h"

#include "core/AppState.h"
#include "numbers/DecimalDigits.h"
#include "numbers/NumberRules.h"
#include "numbers/WorkingPhrases.h"
#include "stats/StatsExplanations.h"

#include <algorithm>

namespace tabulark {

namespace {

// A half with more values than this is written shortened: its first three, "…", its last two.
constexpr std::size_t kListedValues = 10;

// The most digits after the point among the values, counted on the numbers: a value stored
// as " 1E-05" has five.
int mostDecimals(const std::vector<double>& values) {
  int most = 0;
  for (const double v : values) most = std::max(most, decimalPlaces(v));
  return most;
}

QString count(std::size_t n) { return QString::number(n); }
// The place of a value in a run of values, counted from 1.
QString place(std::size_t i) { return QString::number(i + 1); }

// "(a + b) ÷ 2 = m": the mean of the two values of a middle, as the table shows it.
QString meanOfTwo(const BoxPlotWorking& w, Middle m, const QString& shown) {
  return QLatin1Char('(') + w.sortedTexts[m.lower] + QStringLiteral(" + ") + operandText(w.sortedTexts[m.upper]) +
         QStringLiteral(") ÷ 2 = ") + shown;
}

// The values [from, to), every one, or shortened when there are more than kListedValues.
QString listOf(const BoxPlotWorking& w, std::size_t from, std::size_t to) {
  const QStringList all = w.sortedTexts.mid(static_cast<qsizetype>(from), static_cast<qsizetype>(to - from));
  if (all.size() <= static_cast<qsizetype>(kListedValues)) return all.join(QStringLiteral(", "));
  return (all.mid(0, 3) + QStringList{QStringLiteral("…")} + all.mid(all.size() - 2)).join(QStringLiteral(", "));
}

QString medianWorking(const BoxPlotWorking& w, const QString& shown) {
  const Middle m = w.places.median;
  const QString sorted = count(w.places.count) + QStringLiteral(" 個を小さい順に並べた ");
  if (m.isOneValue()) return sorted + place(m.lower) + QStringLiteral(" 番目の値 ") + shown;
  return sorted + place(m.lower) + QStringLiteral(" 番目 ") + w.sortedTexts[m.lower] + QStringLiteral(" と ") +
         place(m.upper) + QStringLiteral(" 番目 ") + w.sortedTexts[m.upper] + QStringLiteral(" の平均 ") +
         meanOfTwo(w, m, shown);
}

// "下位 6 個 80, 95, 103, 112, 120, 133 の中央値 (103 + 112) ÷ 2 = 107.5": the median of the
// half from `from`, written as the table shows it. A shortened list names the places of its
// middle within the half.
QString quartileWorking(const BoxPlotWorking& w, const QString& which, std::size_t from, Middle m,
                        const QString& shown) {
  const std::size_t half = w.places.half;
  QString text;
  // The row's name already says that the middle value of an odd count goes into neither half.
  if (w.places.count % 2 == 1) {
    const std::size_t middle = w.places.median.lower;
    text = QStringLiteral("中央値の ") + w.sortedTexts[middle] + QStringLiteral("（") + place(middle) +
           QStringLiteral(" 番目）を除いた");
  }
  text += which + QLatin1Char(' ') + count(half) + QStringLiteral(" 個 ") + listOf(w, from, from + half) +
          QStringLiteral(" の中央値");
  if (half <= kListedValues) return text + QLatin1Char(' ') + (m.isOneValue() ? shown : meanOfTwo(w, m, shown));
  if (m.isOneValue())
    return text + QStringLiteral("：その ") + place(m.lower - from) + QStringLiteral(" 番目の値 ") + shown;
  return text + QStringLiteral("：その ") + place(m.lower - from) + QStringLiteral(" 番目と ") + place(m.upper - from) +
         QStringLiteral(" 番目の平均 ") + meanOfTwo(w, m, shown);
}

}  // namespace

BoxPlotWorking workOutBoxPlot(const DataSet& d) {
  BoxPlotWorking w;
  w.sorted = loadedValues(d);
  std::sort(w.sorted.begin(), w.sorted.end());
  for (const double v : w.sorted) w.sortedTexts << numberText(v);
  w.places = quartilePlaces(w.sorted.size());
  const int places = mostDecimals(w.sorted);
  const FiveNumbers f = fiveNumbers(w.sorted);
  w.numbers = {f.minimum, workedOutNumber(f.firstQuartile, places, true), workedOutNumber(f.median, places, true),
               workedOutNumber(f.thirdQuartile, places, true), f.maximum};
  const FiveNumbers& s = w.numbers;
  // The mean, rounded by the load to the places of the first value (when it has at most two),
  // is written as the other cells are: 2E+15, not 2000000000000000.
  w.cells = {numberText(s.minimum),
             numberText(s.firstQuartile),
             numberText(s.median),
             numberText(s.thirdQuartile),
             numberText(s.maximum),
             numberText(workedOutNumber(s.thirdQuartile - s.firstQuartile, places, true)),
             numberText(workedOutNumber(s.maximum - s.minimum, places, false)),
             numberText(d.mean)};
  return w;
}

const QStringList& boxPlotRowNames() {
  static const QStringList names = {
      QStringLiteral("最小値"), QStringLiteral("第1四分位数"), QStringLiteral("中央値"), QStringLiteral("第3四分位数"),
      QStringLiteral("最大値"), QStringLiteral("四分位範囲"),  QStringLiteral("範囲"),   QStringLiteral("平均値")};
  return names;
}

QStringList boxPlotRowNameExplanations() {
  return {QStringLiteral("値を小さい順に並べたときの最初の値"),
          QStringLiteral("値を小さい順に並べ、中央値で下位と上位の半分に分けたときの、下位の半分の中央値（値が奇数"
                         "個なら、真ん中の値はどちらの半分にも入れない）"),
          QStringLiteral("値を小さい順に並べたときの真ん中の値（値が偶数個なら、真ん中の 2 つの値の平均）"),
          QStringLiteral("値を小さい順に並べ、中央値で下位と上位の半分に分けたときの、上位の半分の中央値（値が奇数"
                         "個なら、真ん中の値はどちらの半分にも入れない）"),
          QStringLiteral("値を小さい順に並べたときの最後の値"),
          QStringLiteral("第3四分位数 − 第1四分位数"),
          QStringLiteral("最大値 − 最小値"),
          QStringLiteral("値の合計 ÷ 値の個数")};
}

QStringList boxPlotExplanations(const DataSet& d, const BoxPlotWorking& w) {
  const QStringList& c = w.cells;
  const QStringList& names = boxPlotRowNames();
  QStringList out;
  const std::size_t n = w.places.count;
  if (n == 1) {
    for (int row = kMinimumRow; row <= kMaximumRow; ++row)
      out << QStringLiteral("値は ") + w.sortedTexts[0] + QStringLiteral(" の 1 個だけなので、") + names[row] +
                 QStringLiteral("も ") + c[row];
  } else {
    const QString sorted = count(n) + QStringLiteral(" 個を小さい順に並べた ");
    out << sorted + QStringLiteral("1 番目の値 ") + c[kMinimumRow]
        << quartileWorking(w, QStringLiteral("下位"), 0, w.places.firstQuartile, c[kFirstQuartileRow])
        << medianWorking(w, c[kMedianRow])
        << quartileWorking(w, QStringLiteral("上位"), w.places.upperStart(), w.places.thirdQuartile,
                           c[kThirdQuartileRow])
        << sorted + place(n - 1) + QStringLiteral(" 番目の値 ") + c[kMaximumRow];
  }
  out << QStringLiteral("第3四分位数 ") + c[kThirdQuartileRow] + QStringLiteral(" − 第1四分位数 ") +
             operandText(c[kFirstQuartileRow]) + QStringLiteral(" = ") + c[kInterquartileRangeRow]
      << QStringLiteral("最大値 ") + c[kMaximumRow] + QStringLiteral(" − 最小値 ") + operandText(c[kMinimumRow]) +
             QStringLiteral(" = ") + c[kRangeRow]
      << meanExplanation(d, c[kMeanRow]);
  return out;
}

}  // namespace tabulark
