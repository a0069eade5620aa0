// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number rules over arbitrary texts and arbitrary doubles: the stored form of a value
// reads back as that value, and no text spells an infinity or a NaN.
#include "FuzzProgram.h"
#include "Invariants.h"

#include "numbers/NumberRules.h"
#include "numbers/TableFormats.h"

#include <QRegularExpression>

#include <cfloat>
#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace tabulark::fuzz {
namespace {

// 17 digits tell any two different doubles apart, so a failure message names the exact input.
QString show(double x) { return QString::number(x, 'g', 17); }

// Within the 15 significant digits every text form keeps.
bool closeTo(double y, double x) {
  // Rounding to 15 digits moves a value by at most 5e-15 of its size, so 1e-14 leaves room. Below
  // DBL_MIN a double has fewer bits and a relative bound would be too tight, so a fixed one
  // applies.
  const double a = std::fabs(x);
  if (a < DBL_MIN) return std::fabs(y - x) <= DBL_MIN;
  return std::fabs(y - x) <= 1e-14 * a;
}

void checkValue(double x) {
  if (!std::isfinite(x)) return;
  const QString where = show(x);

  const QString stored = canonicalText(x);
  require(!robust::spellsNonFinite(stored), "canonicalText spells no infinity", where + u" -> "_s + stored);
  // Zero and positive values carry a blank in the sign's place; minus zero counts here as not
  // negative, since -0.0 < 0 is false.
  require(stored.startsWith(QLatin1Char(x < 0 ? '-' : ' ')), "canonicalText starts with its sign",
          where + u" -> "_s + stored);
  // The stored text may have lost digits of x, so back, not x, is what the later texts must match
  // exactly.
  const double back = leadingNumber(stored);
  require(std::isfinite(back), "canonicalText reads back finite", where + u" -> "_s + stored + u" -> "_s + show(back));
  require(closeTo(back, x), "canonicalText reads back as the value",
          where + u" -> "_s + stored + u" -> "_s + show(back));
  require(canonicalText(back) == stored, "canonicalText is stable", where + u" -> "_s + stored);

  const QString shown = numberText(x);
  require(!shown.isEmpty() && !robust::spellsNonFinite(shown) && !shown.startsWith(QLatin1Char(' ')),
          "numberText shows a number", where + u" -> "_s + shown);
  require(leadingNumber(shown) == back, "numberText reads back as the stored value", where + u" -> "_s + shown);
  const QString single = numberText(x, 7);
  require(!single.isEmpty() && !robust::spellsNonFinite(single), "numberText with 7 digits",
          where + u" -> "_s + single);

  for (int width : {2, 3}) {
    // Plain digits, never an exponent, padded on the left to the width.
    const QString padded = formatPadded(x, width);
    const QString digits = padded.trimmed();
    require(padded.size() >= width && padded.endsWith(digits) && !digits.contains(QLatin1Char('E')),
            "formatPadded pads plain digits", where + u" -> \""_s + padded + u"\""_s);
    require(leadingNumber(digits) == back, "formatPadded reads back as the stored value", where + u" -> "_s + padded);
  }
  // The index is the number of decimals, so the order matters; static builds each pattern only
  // once.
  static const QRegularExpression fixed[] = {QRegularExpression(QStringLiteral("^-?[0-9]+$")),
                                             QRegularExpression(QStringLiteral("^-?[0-9]+\\.[0-9]$")),
                                             QRegularExpression(QStringLiteral("^-?[0-9]+\\.[0-9][0-9]$"))};
  for (int decimals = 0; decimals <= 2; ++decimals) {
    const QString text = formatFixed(x, decimals);
    require(fixed[decimals].match(text).hasMatch(), "formatFixed has its decimals", where + u" -> "_s + text);
    const double value = leadingNumber(text);
    require(std::isfinite(value), "formatFixed reads back finite", where + u" -> "_s + text);
    // Half a unit of the last decimal is allowed: 2.25 with one decimal may show 2.2 or 2.3, both
    // 0.05 away. The last term covers large values, where 15 digits do not reach the decimals:
    // 1e17 may be off by about 1000.
    require(std::fabs(value - x) <= 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + 1e-14 * std::fabs(x),
            "formatFixed rounds to its decimals", where + u" -> "_s + text);
    require(!(value == 0 && text.startsWith(QLatin1Char('-'))), "formatFixed shows no minus zero",
            where + u" -> "_s + text);
  }
}

void checkText(const QString& text) {
  const double v = leadingNumber(text);
  require(!std::isnan(v), "leadingNumber gives a number", text);
  // Blanks, tabs and line feeds anywhere do not change the value.
  QString squeezed = text;
  squeezed.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('\n'));
  const double w = leadingNumber(squeezed);
  // The bytes are compared, so a zero that changed its sign would count as a difference, which ==
  // would miss.
  require(std::memcmp(&v, &w, sizeof v) == 0, "blanks do not change leadingNumber", text);
  checkValue(v);
}

}  // namespace
}  // namespace tabulark::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tabulark::fuzz;
  if (size == 0) return 0;
  // Modes 0 and 1 read the bytes as text in textFrom's two ways, mode 2 as a double.
  const std::uint8_t mode = data[0] % 3;
  ++data;
  --size;
  if (mode == 2) {
    // The bytes as a double: every finite value, subnormals and the largest included.
    double x = 0;
    // With fewer than 8 bytes left, the rest of x stays zero; longer input is cut off.
    std::memcpy(&x, data, std::min(size, sizeof x));
    checkValue(x);
    checkValue(-x);
    return 0;
  }
  checkText(textFrom(data, size, mode == 1));
  return 0;
}
