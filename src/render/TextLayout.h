// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

namespace tabulark {

// A part of a laid-out text, `offset` pixels right of the text's left edge.
struct TextPiece {
  float offset;
  int stretch;  // the width of the characters in percent (100: as the face draws them)
  QString text;
};

// The text in one piece when it fits in `width` pixels; else cut into runs of half-width
// characters (digits, signs, spaces, Latin letters) and others, the half-width ones
// condensed until the text fits or they reach half their width.
std::vector<TextPiece> layOutWithin(const QString& text, float size, bool bold, float width);

}  // namespace tabulark
