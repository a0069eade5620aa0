// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulark {

// A numeric field of the program state. Until an operation first sets it, it has no
// value: it shows as the empty text and counts as 0. `single` marks a value that the
// program holds in single precision; it is shown with 7 significant digits, not 15.
struct Number {
  double value = 0.0;
  bool hasValue = false;
  bool single = false;

  Number() = default;
  Number(double v) : value(v), hasValue(true) {}  // NOLINT: assigning a double gives a value
  static Number singlePrecision(double v) {
    Number n(static_cast<double>(static_cast<float>(v)));
    n.single = true;
    return n;
  }
  operator double() const { return value; }  // NOLINT: counts as 0 without a value
};

// Rounds a double to single precision, as data set 2 keeps its sum, mean and mode.
inline double toSingle(double x) { return static_cast<double>(static_cast<float>(x)); }

}  // namespace tabulark
