// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <string>

namespace tabulark {

// A number as a pupil works with it on paper: exact decimal arithmetic on the decimal texts
// the values are written in, without the binary rounding of double or single precision. The
// explanations write these numbers and compare them with the program's.
class PaperDecimal {
 public:
  PaperDecimal() = default;
  // "152", " .25", "-0.5", "1E-05", "1.5E+15"; nothing for a text that is no decimal number.
  static std::optional<PaperDecimal> fromText(const QString& text);
  // The shortest decimal that reads back as x (what the pupil typed into a box).
  static PaperDecimal fromDouble(double x);
  static PaperDecimal fromInt(long long n);

  PaperDecimal operator+(const PaperDecimal& other) const;
  PaperDecimal operator-(const PaperDecimal& other) const;
  PaperDecimal operator*(long long n) const;
  // Exactly half: every decimal has one.
  PaperDecimal half() const;
  // -1, 0 or 1.
  int compare(const PaperDecimal& other) const;
  bool operator==(const PaperDecimal& other) const { return compare(other) == 0; }
  bool operator<(const PaperDecimal& other) const { return compare(other) < 0; }
  bool operator<=(const PaperDecimal& other) const { return compare(other) <= 0; }
  bool isZero() const { return digits_.empty(); }

  // Written as the program writes numbers ("0.35", "-3", "143.6"), every digit kept; E
  // notation ("1.5E+15", "1E-05") where the plain text would be longer than 15 digits or start
  // with more than three zeros after the point.
  QString text() const;

 private:
  // value = (negative ? -1 : 1) × digits × 10^exponent; digits without leading or trailing
  // zeros, empty for zero.
  bool negative_ = false;
  std::string digits_;
  int exponent_ = 0;

  void normalise();
};

}  // namespace tabulark
