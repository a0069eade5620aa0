// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "surface/Color.h"

#include <QFont>
#include <QRect>

class QLabel;
class QWidget;
class QString;

namespace tabulark {

// Layouts are given in twips, 15 to a pixel.
constexpr int twipsToPixels(int twips) { return twips / 15; }
inline QRect twipsRect(int left, int top, int width, int height) {
  return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// The back and text colours of a control.
void setColors(QWidget* widget, Color back, Color text = colors::black);
// The Gothic face at `points`, bold or not, as a control has it.
QFont controlFont(double points, bool bold = false);
// Gives the control that font.
void setGothicFont(QWidget* widget, double points, bool bold = false);
// A label that shows its text exactly as it stands: texts from the data files or typed by
// the user are never read as markup (no styles, no images, no links).
QLabel* newPlainLabel(const QString& text, QWidget* parent);
// What to give setToolTip so that the tooltip shows `text` exactly as it stands. A tooltip
// has no text format of its own and reads any text that looks like markup as such (a folder
// named "<img src=...>" would have a file opened): the text goes in escaped, with its spaces
// and line breaks kept. With a `wrapWidth`, lines wrap at that many pixels.
QString plainToolTip(const QString& text, int wrapWidth = 0);
// An auto-size label: fits its text; with no text it takes no width, so no patch of its
// background shows.
void fitText(QLabel* label);

}  // namespace tabulark
