// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/StatsExplanations.h"

#include "core/AppState.h"
#include "data/DataLoading.h"
#include "data/DataMessages.h"
#include "numbers/NumberRules.h"
#include "numbers/WorkingPhrases.h"

#include <optional>

namespace tabulark {

namespace {

const QString kMinus = QStringLiteral(" − ");

// The text of the data set's value at place `j` (1 the smallest) of its sorted lines.
QString sortedValue(const DataSet& d, int j) { return shownValue(d.dataLines[static_cast<std::size_t>(j)]); }

bool loaded(const DataSet& d) { return d.lineCount >= 2; }

QString notLoaded(const DataSet& d) { return dataFileName(d.index) + QStringLiteral("をまだ読み込んでいません"); }

// A decimal text rounded by hand to `places` places as the program rounds, adding a half and
// taking the floor; nothing for a text in E notation.
std::optional<double> roundedByHand(const QString& text, int places) {
  if (text.contains(QLatin1Char('E'))) return std::nullopt;
  const bool negative = text.startsWith(QLatin1Char('-'));
  const QString digits = negative ? text.mid(1) : text;
  const qsizetype point = digits.indexOf(QLatin1Char('.'));
  const QString whole = point < 0 ? digits : digits.left(point);
  QString fraction = point < 0 ? QString() : digits.mid(point + 1);
  if (fraction.size() < places + 1) fraction += QString(places + 1 - fraction.size(), QLatin1Char('0'));
  const QString kept = whole + fraction.left(places);
  const QString rest = fraction.mid(places);
  const bool half = rest.front() == QLatin1Char('5') && rest.mid(1).count(QLatin1Char('0')) == rest.size() - 1;
  const bool aboveHalf = rest.front() > QLatin1Char('5') || (rest.front() == QLatin1Char('5') && !half);
  bool ok = false;
  qlonglong units = kept.toLongLong(&ok);
  if (!ok || kept.size() > 17) return std::nullopt;
  // floor(x + 0.5): a half goes up for a positive number and stays for a negative one.
  if (aboveHalf || (half && !negative)) ++units;
  double scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  return (negative ? -static_cast<double>(units) : static_cast<double>(units)) / scale;
}

// Why the program's rounding of the mean differs from rounding the quotient's shown digits by
// hand: the product it rounds lies on the other side of the half inside the computer.
QString meanRoundingNote(const DataSet& d, double mean, const QString& quotient, const QString& shown) {
  const std::optional<double> byHand = roundedByHand(quotient, d.decimals);
  if (!byHand || *byHand == leadingNumber(shown)) return {};
  const double product = meanRoundingProduct(mean, d.decimals, d.isSingle());
  const QString scaled =
      d.decimals == 0 ? quotient : quotient + (d.decimals == 1 ? QStringLiteral(" × 10") : QStringLiteral(" × 100"));
  return QStringLiteral("。ただし") + kInsideComputer + QLatin1Char(' ') + scaled + QStringLiteral(" が ") +
         numberText(product, d.isSingle() ? 9 : 17) + QStringLiteral(" なので、四捨五入すると ") + shown;
}

}  // namespace

QString rangeExplanation(const DataSet& d) {
  if (!loaded(d)) return notLoaded(d);
  // The lines are sorted: the smallest value first, the largest last.
  const QString& largest = d.dataLines[static_cast<std::size_t>(d.lineCount - 1)];
  const QString& smallest = d.dataLines[1];
  const QString onPaper = (paperValue(largest) - paperValue(smallest)).text();
  const QString held = numberText(d.range);
  QString text = QStringLiteral("最大値 ") + shownValue(largest) + kMinus + QStringLiteral("最小値 ") +
                 operandText(shownValue(smallest)) + QStringLiteral(" = ") + onPaper;
  if (held != onPaper)
    text += QStringLiteral("（") + limitedDigitsWhy() + QStringLiteral("差が ") + held +
            QStringLiteral(" になり、そのまま表示している）");
  return text;
}

QString meanExplanation(const DataSet& d, const QString& shown) {
  if (!loaded(d)) return notLoaded(d);
  const int n = d.lineCount - 1;
  const double mean = meanOf(d.valueSum, n, d.isSingle());
  const QString quotient = heldText(d, mean);
  const QString onPaper = paperSum(d).text();
  const QString held = numberText(d.valueSum);
  const QString division = QStringLiteral(" ÷ %1 = ").arg(n) + quotient;
  // The program divides its own sum: where that differs from the sum on paper, the working
  // says so and divides the program's.
  QString working = held == onPaper
                        ? QStringLiteral("合計 ") + onPaper + division
                        : QStringLiteral("合計は ") + onPaper + QStringLiteral("。") + limitedDigitsWhy() +
                              QStringLiteral("合計が ") + held + QStringLiteral(" になり、") + held + division;
  if (d.decimals < 0 || d.decimals > 2) {
    if (shown.isEmpty())
      return working + QStringLiteral("。資料の 1 番目の値の小数が 3 けた以上なので、ここには平均値を表示しない");
    return working + QStringLiteral("（資料の 1 番目の値の小数が 3 けた以上なので四捨五入しない）");
  }
  if (shown == quotient) return working;
  const QString places = d.decimals == 0 ? QStringLiteral("資料の 1 番目の値が整数なので")
                                         : QStringLiteral("資料の 1 番目の値が小数第 %1 位までなので").arg(d.decimals);
  return working + QStringLiteral(" → ") + shown + QStringLiteral("（") + places + QStringLiteral("、") +
         roundingText(d.decimals) + QStringLiteral("）") + meanRoundingNote(d, mean, quotient, shown);
}

QString medianExplanation(const DataSet& d) {
  if (!loaded(d)) return notLoaded(d);
  const int n = d.lineCount - 1;
  const QString median = numberText(d.median);
  if (n == 1) return QStringLiteral("値が 1 個なので、その値 ") + median;
  const QString sorted = QStringLiteral("%1 個を小さい順に並べた ").arg(n);
  if (n % 2 == 1) return sorted + QStringLiteral("%1 番目の値 ").arg(n / 2 + 1) + median;
  const QString lower = sortedValue(d, n / 2);
  const QString upper = sortedValue(d, n / 2 + 1);
  return sorted + QStringLiteral("%1 番目 %2 と %3 番目 %4 の平均 (%2 + %5) ÷ 2 = %6")
                      .arg(n / 2)
                      .arg(lower)
                      .arg(n / 2 + 1)
                      .arg(upper, operandText(upper), median);
}

QString modeExplanation(const DataSet& d) {
  if (!d.modeWorking.isEmpty()) return d.modeWorking;
  QString text = QStringLiteral("度数分布表をまだ作っていません（最頻値は表を作ると求まります）");
  if (d.mode.hasValue) text += QStringLiteral("。%1 は表を作る前の値").arg(numberText(d.mode));
  return text;
}

}  // namespace tabulark
