// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/parts/ExplanationToolTip.h"

#include "ui/parts/WindowLayout.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QScreen>
#include <QString>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace tabulark {

namespace {

constexpr int kWidestLine = 560;
constexpr int kToolTipFrame = 16;

// A working such as "5398.9 ÷ 35 = 154.2543 → 154.3" reads as one piece: the spaces around
// its signs do not break, so a long explanation wraps between its words, not inside a formula.
QString formulasKeptWhole(QString text) {
  static const QRegularExpression aroundSign(QStringLiteral(" ([÷×+−=→≦＜<>]) "));
  return text.replace(aroundSign, QStringLiteral("\u00A0\\1\u00A0"));
}

}  // namespace

QString explanationToolTip(const QString& explanation, const QWidget* widget) {
  const QScreen* screen = widget != nullptr ? widget->screen() : nullptr;
  const int widest = std::min(kWidestLine, screen != nullptr ? screen->availableGeometry().width() / 2 : kWidestLine);
  const QFontMetrics metrics(QToolTip::font());
  bool tooWide = false;
  for (const QString& line : explanation.split(QLatin1Char('\n')))
    tooWide = tooWide || metrics.horizontalAdvance(line) > widest;
  // The tooltip's frame and margins stand around the text.
  return tooWide ? plainToolTip(formulasKeptWhole(explanation), widest - kToolTipFrame) : plainToolTip(explanation, 0);
}

void setExplanation(QWidget* widget, const QString& explanation) {
  if (widget->accessibleDescription() == explanation) return;
  widget->setToolTip(explanationToolTip(explanation, widget));
  widget->setAccessibleDescription(explanation);
}

}  // namespace tabulark
