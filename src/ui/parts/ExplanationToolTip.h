// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace tabulark {

// Gives a widget the words that explain it (how a shown value came about, where the data
// folder is): its tooltip, as plain text, and its accessible description. An empty text takes
// both away.
void setExplanation(QWidget* widget, const QString& explanation);

// What to give setToolTip (or QToolTip::showText) for an explanation shown over `widget`: the
// text as it stands; one with a line wider than half the screen (or 560 pixels) is wrapped
// by the tooltip, so that it never runs off the screen.
QString explanationToolTip(const QString& explanation, const QWidget* widget);

}  // namespace tabulark
