#include "numbers/WorkingPhrases.h"

#include "core/AppState.h"
#include "numbers/NumberRules.h"

namespace tabulark {

namespace {

constexpr int kListedValues = 20;

}  // namespace

QString shownValue(const QString& dataLine) { return numberText(leadingNumber(dataLine)); }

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

QString roundingText(int decimals) { return QStringLiteral("小数第 %1 位を四捨五入").arg(decimals + 1); }

}  // namespace tabulark
