// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

namespace tabulark {

// "@@@" (width 3) and "@@" (width 2): the number's plain text (15 significant digits,
// never an exponent, "0" before the point below 1), padded on the left with half-width
// spaces to the width; a longer text is not cut.
QString formatPadded(double x, int width);
// "0.0" (decimals 1), "0.00" (decimals 2) and "0" (decimals 0): fixed point, at least one
// digit before the point, halves rounded away from zero.
QString formatFixed(double x, int decimals);
// The same texts as Latin-1 bytes, to be joined into a longer text.
std::string paddedLatin1(double x, int width);
std::string fixedLatin1(double x, int decimals);
// Whether formatFixed(x, decimals) shows a value below 0: -0.004 shows as 0.00 and is not.
bool showsBelowZero(double x, int decimals);

// The text of class row i: its lower and upper bound joined by " ～ ", each in the format
// that the class width calls for ("0.00", "0.0" or "@@@").
QString classText(double classStart, double classWidth, int i);
// One class bound in the format of the class width.
QString classBoundText(double bound, double classWidth);

// The decimals with which relative frequencies are shown ("0.00").
constexpr int kRelativeDecimals = 2;

}  // namespace tabulark
