// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/WorkingPhrases.h"

#include "core/AppState.h"
#include "numbers/NumberRules.h"
#include "numbers/TableFormats.h"

namespace tabulark {

namespace {

// Builds the Japanese wording of the explained workings from stored lines, numbers and class
// bounds. A stored line can take two paths: through a double to the text shown on screen, or into
// a PaperDecimal that keeps the digits as written. Class wording goes through classBoundText, so
// it agrees with the table. No state is kept between calls.
constexpr int kListedValues = 20;

}  // namespace

QString shownValue(const QString& dataLine) { return numberText(leadingNumber(dataLine)); }

PaperDecimal paperValue(const QString& dataLine) {
  const std::optional<PaperDecimal> written = PaperDecimal::fromText(dataLine);
  // A line that is not a decimal number as a whole, such as "12cm", falls back to its leading
  // number.
  return written ? *written : PaperDecimal::fromDouble(leadingNumber(dataLine));
}

PaperDecimal paperSum(const DataSet& d) {
  PaperDecimal sum;
  // Values are taken from index 1 up to lineCount - 1; index 0 is not added.
  for (int i = 1; i < d.lineCount; ++i) sum = sum + paperValue(d.dataLines[static_cast<std::size_t>(i)]);
  return sum;
}

QString limitedDigitsWhy() { return kInsideComputer + QStringLiteral("数を限られたけた数で表すので、"); }

QString heldText(const DataSet& d, double x) {
  return numberText(d.isSingle() ? Number::singlePrecision(x) : Number(x));
}

QString operandText(const QString& number) {
  return number.startsWith(QLatin1Char('-')) ? QLatin1Char('(') + number + QLatin1Char(')') : number;
}

QString valueListText(const QStringList& values) {
  const auto n = values.size();
  if (n == 0) return {};
  if (n <= kListedValues) return values.join(QStringLiteral(", ")) + QStringLiteral(" の %1 個").arg(n);
  return values.first(kListedValues).join(QStringLiteral(", ")) +
         QStringLiteral(" ほか %1 個（合わせて %2 個）").arg(n - kListedValues).arg(n);
}

QString classBoundWords(double bound, double classWidth) { return classBoundText(bound, classWidth).trimmed(); }

QString classRangeText(double classStart, double classWidth, int i) {
  return classBoundWords(classStart + i * classWidth, classWidth) + QStringLiteral(" 以上 ") +
         classBoundWords(classStart + (i + 1) * classWidth, classWidth) + QStringLiteral(" 未満");
}

// Rounding to two places is decided by the third, hence the + 1.
QString roundingText(int decimals) { return QStringLiteral("小数第 %1 位を四捨五入").arg(decimals + 1); }

QString chosenClassNote(bool chosen) { return chosen ? QStringLiteral("（選んでいる階級）") : QString(); }

}  // namespace tabulark
