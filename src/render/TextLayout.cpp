// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/TextLayout.h"

#include "render/Fonts.h"

#include <QFontMetricsF>
#include <QStringList>

namespace tabulark {

namespace {

// The narrowest that half-width characters are drawn to keep a text within its room.
constexpr int kNarrowestStretch = 50;

// Digits, signs, spaces and Latin letters: the characters that may be condensed.
bool isHalfWidth(QChar c) { return c.unicode() < 0x0100; }

// The text cut wherever it changes between half-width characters and others.
QStringList halfWidthRuns(const QString& text) {
  QStringList runs;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i == 0 || isHalfWidth(text[i]) != isHalfWidth(text[i - 1])) runs.append(QString());
    runs.back().append(text[i]);
  }
  return runs;
}

// The width of the runs with the half-width ones drawn at `stretch`.
double runsWidth(const QStringList& runs, float size, bool bold, int stretch) {
  const QFontMetricsF plain(gothicFont(size, bold, 100));
  const QFontMetricsF condensed(gothicFont(size, bold, stretch));
  double width = 0;
  for (const QString& run : runs) width += (isHalfWidth(run[0]) ? condensed : plain).horizontalAdvance(run);
  return width;
}

}  // namespace

std::vector<TextPiece> layOutWithin(const QString& text, float size, bool bold, float width) {
  if (!(QFontMetricsF(gothicFont(size, bold, 100)).horizontalAdvance(text) > width)) return {{0, 100, text}};

  // Too wide for its room: the half-width characters narrowed as little as it takes, down to
  // the narrowest. A text grows no narrower as its stretch grows, so the widest stretch that
  // fits is found by halving the range: every stretch measured is a font of its own, which
  // costs more than the drawing the first time it is asked for.
  const QStringList runs = halfWidthRuns(text);
  int stretch = kNarrowestStretch;  // fits, or the narrowest there is
  int tooWide = 100;
  while (tooWide - stretch > 1) {
    const int middle = (stretch + tooWide) / 2;
    (runsWidth(runs, size, bold, middle) > width ? tooWide : stretch) = middle;
  }
  std::vector<TextPiece> pieces;
  double offset = 0;
  for (const QString& run : runs) {
    const int runStretch = isHalfWidth(run[0]) ? stretch : 100;
    pieces.push_back({static_cast<float>(offset), runStretch, run});
    offset += QFontMetricsF(gothicFont(size, bold, runStretch)).horizontalAdvance(run);
  }
  return pieces;
}

}  // namespace tabulark
