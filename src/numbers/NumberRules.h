// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Number.h"

#include <QString>

namespace tabulark {

// The numeric value of a text: blanks, tabs and line feeds are skipped, then the longest
// leading decimal number is read ("&H" and "&O" read hexadecimal and octal integers).
// 0 when the text does not begin with a number; plus or minus infinity for a number beyond
// the double range, which callers must not let into the statistics.
double leadingNumber(const QString& text);
// How many characters of a text leadingNumber reads: the number with the blanks, tabs and
// line feeds before, within and after it.
qsizetype leadingNumberLength(const QString& text);

// The text form in which a value is stored: a leading blank for x >= 0, "-" for x < 0,
// at most 15 significant digits, no trailing zeros, no zero before the point (" .25").
QString canonicalText(double x);
// The places after the point of the number a canonical text holds, whatever its form ("1E-05" has 5).
int decimalsOf(const QString& canonical);

// The text in which a number is shown in a text box or label: up to `digits` significant
// digits, "0" before the point below 1, no blank before a positive number.
QString numberText(double x, int digits = 15);
// A field of the program state: the empty text without a value, 7 digits for a single.
QString numberText(const Number& n);

}  // namespace tabulark
