// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/parts/WindowLayout.h"

#include "render/Fonts.h"
#include "render/QtColor.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace tabulark {

void setColors(QWidget* widget, Color back, Color text) {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::Window, toQColor(back));
  pal.setColor(QPalette::Button, toQColor(back));
  // Disabled controls keep the style's grey text.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    pal.setColor(group, QPalette::WindowText, toQColor(text));
    pal.setColor(group, QPalette::ButtonText, toQColor(text));
  }
  widget->setPalette(pal);
  widget->setAutoFillBackground(true);
}

QFont controlFont(double points, bool bold) {
  QFont font = gothicFont(points, bold);
  font.setStyleStrategy(QFont::PreferDefault);
  return font;
}

void setGothicFont(QWidget* widget, double points, bool bold) { widget->setFont(controlFont(points, bold)); }

QLabel* newPlainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

QString plainToolTip(const QString& text, int wrapWidth) {
  if (text.isEmpty()) return text;  // no tooltip at all
  if (wrapWidth <= 0)
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
  // Left to itself, a tooltip that wraps takes a narrow column of a few words; a table of a
  // set width makes it wrap at that width.
  return QStringLiteral("<table width=%1 cellspacing=0 cellpadding=0><tr><td style='white-space:pre-wrap'>")
             .arg(wrapWidth) +
         text.toHtmlEscaped() + QStringLiteral("</td></tr></table>");
}

void fitText(QLabel* label) {
  label->adjustSize();
  if (label->text().isEmpty()) label->resize(0, label->height());
}

}  // namespace tabulark
