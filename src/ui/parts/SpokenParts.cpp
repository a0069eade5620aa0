// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/parts/SpokenParts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace tabulark {

namespace {

// Gives screen readers their own view of one-line text boxes and of spoken notices. Qt asks the
// factory for an object's interface; the factory answers for these two kinds and returns null for
// others. The text box interface keeps no copy of the text: its reads and edits go straight to the
// QLineEdit, so the box stays the one source of text, cursor and selection. Notices work by being
// hidden, renamed and shown again.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  explicit TextBoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  // The result is an untyped pointer, and each base sits at its own place in the object, so the
  // cast to the exact interface must come before the conversion to void*.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return box()->text();
    return QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value && !box()->isReadOnly()) box()->setText(text);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !box()->isReadOnly();
    s.readOnly = box()->isReadOnly();
    s.selectableText = true;
    return s;
  }

  // The text interface.
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    // An offset outside the text gets an empty run at itself: in "140", offset 1 gives 0 to 3, but
    // offset 3 gives 3 to 3.
    if (offset < 0 || offset >= characterCount()) *startOffset = *endOffset = offset;
    return {};
  }
  int cursorPosition() const override { return box()->cursorPosition(); }
  QRect characterRect(int) const override { return {}; }
  int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
  int offsetAtPoint(const QPoint& point) const override { return box()->cursorPositionAt(box()->mapFromGlobal(point)); }
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !box()->hasSelectedText()) return;
    *startOffset = box()->selectionStart();
    *endOffset = *startOffset + static_cast<int>(box()->selectedText().size());
  }
  // The end offset is exclusive: 1 to 3 of "140" is "40".
  QString text(int startOffset, int endOffset) const override {
    return box()->text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(box()->text().size()); }
  void removeSelection(int) override { box()->deselect(); }
  void setCursorPosition(int position) override { box()->setCursorPosition(position); }
  // QLineEdit takes a start and a length, and holds one selection, so the index is ignored and
  // addSelection replaces what was selected.
  void setSelection(int, int startOffset, int endOffset) override {
    box()->setSelection(startOffset, endOffset - startOffset);
  }
  void scrollToSubstring(int startIndex, int) override { box()->setCursorPosition(startIndex); }

  // The editable-text interface.
  void deleteText(int startOffset, int endOffset) override {
    if (!box()->isReadOnly()) box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
  }
  void insertText(int offset, const QString& text) override {
    if (!box()->isReadOnly()) box()->setText(box()->text().insert(offset, text));
  }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    if (!box()->isReadOnly()) box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
  }

 private:
  QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* spokenPartAccessible(const QString& className, QObject* object) {
  // Must be a cast: SpokenNotice has no Q_OBJECT, so its class name reads as plain QWidget.
  if (auto* notice = dynamic_cast<SpokenNotice*>(object))
    return new QAccessibleWidget(notice, QAccessible::Notification);
  if (className != QLatin1String("QLineEdit") || !object->isWidgetType()) return nullptr;
  return new TextBoxAccessible(static_cast<QLineEdit*>(object));
}

}  // namespace

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Notice"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(1, 1);
  // Hidden explicitly, so that showing the parent does not show the notice before say() has given
  // it words.
  hide();
}

void SpokenNotice::say(const QString& words) {
  // Showing a visible widget does nothing, so a notice still up from the last call is hidden
  // first; the new name is set before it shows.
  hide();
  setAccessibleName(words);
  show();
}

void installSpokenParts() {
  // The static's initialiser runs on the first call only, which keeps the factory from being
  // installed twice.
  static const bool installed = [] {
    QAccessible::installFactory(spokenPartAccessible);
    return true;
  }();
  (void)installed;
}

}  // namespace tabulark
