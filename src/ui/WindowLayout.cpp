/*
 * Gives widgets their shared look: palette colours, font, and text that is shown literally rather
 * than read as markup.
 */
#include "ui/WindowLayout.h"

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
  // Without this a child widget would not paint the back colour set above.
  widget->setAutoFillBackground(true);
}

void setGothicFont(QWidget* widget, double points, bool bold) {
  QFont font = gothicFont(points, bold);
  font.setStyleStrategy(QFont::PreferDefault);
  widget->setFont(font);
}

QLabel* newPlainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(parent);
  // Set before the text, so that "<b>" is shown as typed.
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

QString plainToolTip(const QString& text, bool wrapLongLines) {
  if (text.isEmpty()) return text;  // no tooltip at all
  const QString style = wrapLongLines ? QStringLiteral("pre-wrap") : QStringLiteral("pre");
  // The markup keeps Qt from guessing the format, and the escaping keeps the text literal. Both
  // styles keep spaces and line breaks; "pre-wrap" also breaks long lines.
  return QStringLiteral("<p style='white-space:") + style + QStringLiteral("'>") + text.toHtmlEscaped() +
         QStringLiteral("</p>");
}

void fitText(QLabel* label) {
  label->adjustSize();
  // An empty label takes no width but keeps its height.
  if (label->text().isEmpty()) label->resize(0, label->height());
}

}  // namespace tabulark
