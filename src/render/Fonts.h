// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace tabulark {

// The Japanese proportional Gothic face that every text of the program asks for.
extern const QString kGothicFamily;  // "ＭＳ Ｐゴシック"

// Registers the faces that stand in for kGothicFamily on this machine. Safe to call often.
void registerFontSubstitutes();

// kGothicFamily at the given point size, converted at 96 dots per inch, its characters at
// `stretch` percent of their width.
QFont gothicFont(double points, bool bold = false, int stretch = 100);

// Pixels of an em at 96 dots per inch.
int pointsToPixels(double points);

}  // namespace tabulark
