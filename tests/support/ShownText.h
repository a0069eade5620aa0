#pragma once

// What a text looks like on screen, for tests of texts from files, folders and the user
// that must show as they stand: markup that Qt reads loses its tags, and an image in it
// becomes one object character.

#include <QLabel>
#include <QTextDocument>

namespace tabulark::testing {

// The text as Qt shows it in a label or a tooltip that is left to guess its format.
inline QString shownAsGuessed(const QString& text) {
  QTextDocument document;
  if (Qt::mightBeRichText(text))
    document.setHtml(text);
  else
    document.setPlainText(text);
  return document.toPlainText();
}

// The text a label shows: the document it lays out when it reads its text as markup,
// else its text.
inline QString shownText(const QLabel& label) {
  if (const auto* document = label.findChild<QTextDocument*>()) return document->toPlainText();
  if (label.textFormat() == Qt::PlainText) return label.text();
  if (label.textFormat() == Qt::AutoText) return shownAsGuessed(label.text());
  QTextDocument document;
  document.setHtml(label.text());
  return document.toPlainText();
}

}  // namespace tabulark::testing
