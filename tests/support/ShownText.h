// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a text looks like on screen, for tests of texts from files, folders and the user
// that must show as they stand: markup that Qt reads loses its tags, and an image in it
// becomes one object character.

#include <QApplication>
#include <QLabel>
#include <QTextDocument>
#include <QTextFrame>

namespace tabulark::testing {

// The text of a document as it reads. A table's frame is no text, though the plain form
// puts it on lines of its own (a tooltip that wraps at a set width is a table of one cell).
inline QString readText(const QTextDocument& document) {
  QString text = document.toPlainText();
  if (!document.rootFrame()->childFrames().isEmpty() && text.startsWith(QLatin1Char('\n')) &&
      text.endsWith(QLatin1Char('\n')))
    text = text.mid(1, text.size() - 2);
  return text;
}

// The text as Qt shows it in a label or a tooltip that is left to guess its format.
inline QString shownAsGuessed(const QString& text) {
  QTextDocument document;
  if (Qt::mightBeRichText(text))
    document.setHtml(text);
  else
    document.setPlainText(text);
  return readText(document);
}

// The text a label shows: the document it lays out when it reads its text as markup,
// else its text.
inline QString shownText(const QLabel& label) {
  if (const auto* document = label.findChild<QTextDocument*>()) return readText(*document);
  if (label.textFormat() == Qt::PlainText) return label.text();
  if (label.textFormat() == Qt::AutoText) return shownAsGuessed(label.text());
  QTextDocument document;
  document.setHtml(label.text());
  return readText(document);
}

// The tooltip label on screen, once a tooltip is showing.
inline QLabel* shownToolTipLabel() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible()) return qobject_cast<QLabel*>(top);
  return nullptr;
}

}  // namespace tabulark::testing
