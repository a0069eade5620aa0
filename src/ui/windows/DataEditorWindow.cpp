// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/DataEditorWindow.h"

#include "core/Program.h"
#include "data/DataMessages.h"
#include "data/EditedFile.h"
#include "ui/parts/GraphicalButton.h"
#include "ui/parts/ProgramWindow.h"
#include "ui/parts/WindowColors.h"
#include "ui/parts/WindowLayout.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace tabulark {

namespace {

constexpr double kTextPoints = 15;
constexpr int kStatusDelayMs = 200;
constexpr int kSavedNoteMs = 4000;

class LineNumbers;

// The text: one value to a line, numbered in a margin as the status counts them. A paste
// comes in as one value per line, whatever the spreadsheet or page it came from.
class ValueLinesEdit : public QPlainTextEdit {
 public:
  explicit ValueLinesEdit(QWidget* parent);

  int numbersWidth() const {
    const int digits = static_cast<int>(QString::number(std::max(1, blockCount())).size());
    return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(2, digits);
  }
  void paintNumbers(QWidget* margin, const QRect& area) {
    QPainter painter(margin);
    painter.fillRect(area, QColor(0xEE, 0xEE, 0xEE));
    painter.setPen(QColor(0x66, 0x66, 0x66));
    painter.setFont(font());
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    for (; block.isValid() && top <= area.bottom(); block = block.next()) {
      const int height = qRound(blockBoundingRect(block).height());
      if (block.isVisible() && top + height >= area.top())
        painter.drawText(0, top, margin->width() - 4, fontMetrics().height(), Qt::AlignRight,
                         QString::number(block.blockNumber() + 1));
      top += height;
    }
  }

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override { return source->hasText(); }
  void insertFromMimeData(const QMimeData* source) override {
    if (!source->hasText()) return;
    const QTextCursor cursor = textCursor();
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    const QString before = first.text().left(cursor.selectionStart() - first.position());
    const QString after = last.text().mid(cursor.selectionEnd() - last.position());
    insertPlainText(pastedIntoLine(source->text(), before, after));
  }
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeNumbers();
  LineNumbers* numbers_;
};

class LineNumbers : public QWidget {
 public:
  explicit LineNumbers(ValueLinesEdit* edit) : QWidget(edit), edit_(edit) {}

 protected:
  void paintEvent(QPaintEvent* event) override { edit_->paintNumbers(this, event->rect()); }

 private:
  ValueLinesEdit* edit_;
};

ValueLinesEdit::ValueLinesEdit(QWidget* parent) : QPlainTextEdit(parent), numbers_(new LineNumbers(this)) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { placeNumbers(); });
  connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
    if (dy != 0)
      numbers_->scroll(0, dy);
    else
      numbers_->update(0, rect.y(), numbers_->width(), rect.height());
  });
  placeNumbers();
}

void ValueLinesEdit::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  placeNumbers();
}

void ValueLinesEdit::placeNumbers() {
  const int width = numbersWidth();
  if (viewportMargins().left() != width) setViewportMargins(width, 0, 0, 0);
  const QRect inside = contentsRect();
  numbers_->setGeometry(inside.left(), inside.top(), width, inside.height());
  numbers_->update();
}

// The text as the document holds it, lines joined by "\n"; unlike toPlainText(), it keeps
// every character as typed (a no-break space stays one).
QString textOf(const QPlainTextEdit& edit) {
  return edit.document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

class DataEditorWindow : public ProgramWindow {
 public:
  DataEditorWindow(Program& program, int k)
      : ProgramWindow(program, program.dataEditor(k)), editor_(program.dataEditor(k)) {
    setObjectName(QStringLiteral("DataEditor%1").arg(k));
    setColors(this, k == 1 ? kPaleOrange : kPaleCyan);
    // Over the table, beside the main window's buttons (the main window stands at the top
    // left): the pupil keeps 資料の読込 in sight. The second file's window a little lower.
    move(twipsToPixels(2160) + 24 * (k - 1), twipsToPixels(960) + 24 * (k - 1));
    resize(520, 600);

    edit_ = new ValueLinesEdit(this);
    edit_->setObjectName(QStringLiteral("Text"));
    edit_->setAccessibleName(dataFileName(k));
    setGothicFont(edit_, kTextPoints);

    status_ = newPlainLabel(QString(), this);
    status_->setObjectName(QStringLiteral("Status"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setGothicFont(status_, 12);
    // Room for the usual few lines, so that the text does not jump as the status grows by one.
    status_->setMinimumHeight(status_->fontMetrics().lineSpacing() * 4);

    unsaved_ = newPlainLabel(QString(), this);
    unsaved_->setObjectName(QStringLiteral("Unsaved"));
    setGothicFont(unsaved_, 12);

    const Color face = k == 1 ? kEditButton1Face : kEditButton2Face;
    QPushButton* save = addButton(QStringLiteral("Save"), editor_.save, face);
    QPushButton* close = addButton(QStringLiteral("Close"), editor_.close, face);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(unsaved_);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edit_, 1);
    layout->addWidget(status_);
    if (editor_.exchangesFiles) {
      // Where no other program reaches the data folder (the browser): files in from the
      // device and out to it, each button as wide as its caption.
      auto* exchange = new QHBoxLayout;
      for (auto [name, model] : {std::pair{QStringLiteral("ReadFromDevice"), &editor_.readFromDevice},
                                 std::pair{QStringLiteral("Download"), &editor_.download}}) {
        QPushButton* button = addButton(name, *model, face);
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(model->caption) + 24);
        exchange->addWidget(button);
      }
      exchange->addStretch();
      layout->addLayout(exchange);
    }
    layout->addLayout(buttons);

    // Ctrl+S saves as the button does; the input method's keys go to the text untouched.
    auto* saveKey = new QShortcut(QKeySequence::Save, this);
    connect(saveKey, &QShortcut::activated, this, [this] { editor_.save.click(); });

    statusTimer_.setSingleShot(true);
    statusTimer_.setInterval(kStatusDelayMs);
    connect(&statusTimer_, &QTimer::timeout, this, [this] { editor_.checkStatus.click(); });
    savedNoteTimer_.setSingleShot(true);
    savedNoteTimer_.setInterval(kSavedNoteMs);
    connect(&savedNoteTimer_, &QTimer::timeout, this, [this] { showUnsaved(); });
    connect(edit_, &QPlainTextEdit::textChanged, this, [this] {
      if (settingText_) return;
      savedNoteTimer_.stop();
      statusTimer_.start();
      editor_.typing.edit(textOf(*edit_));
    });

    refresh();
    edit_->setFocus();
  }

  void refresh() override {
    if (windowTitle() != editor_.caption) setWindowTitle(editor_.caption);
    if (seenTextRead_ != editor_.textRead) {
      seenTextRead_ = editor_.textRead;
      settingText_ = true;
      edit_->setPlainText(editor_.text);
      settingText_ = false;
      statusTimer_.stop();
      savedNoteTimer_.stop();
    }
    // A save says so for a moment, until the pupil types again at the latest.
    const int saves = editor_.file ? editor_.file->saves : 0;
    if (saves != seenSaves_) {
      seenSaves_ = saves;
      if (saves > 0) savedNoteTimer_.start();
    }
    showStatus();
    showUnsaved();
  }

 private:
  QPushButton* addButton(const QString& name, const ButtonModel& model, Color face) {
    auto* button = new GraphicalButton(face, this);
    button->setObjectName(name);
    button->setText(model.caption);
    button->setAccessibleName(model.caption);
    setGothicFont(button, 12);
    button->setAutoDefault(false);
    button->setFixedSize(twipsToPixels(1575), twipsToPixels(375));
    connect(button, &QPushButton::clicked, this, [&model] { model.click(); });
    return button;
  }

  void showStatus() {
    const QString text = editor_.status.join(QLatin1Char('\n'));
    if (status_->text() == text) return;
    status_->setText(text);
    status_->setAccessibleName(text);
  }

  void showUnsaved() {
    const QString text = editor_.modified()           ? QStringLiteral("まだ保存していません。")
                         : savedNoteTimer_.isActive() ? QStringLiteral("保存しました。")
                                                      : QString();
    if (unsaved_->text() != text) unsaved_->setText(text);
  }

  DataEditorModel& editor_;
  ValueLinesEdit* edit_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* unsaved_ = nullptr;  // says so while the text differs from the file as saved, and a moment after a save
  QTimer statusTimer_;
  QTimer savedNoteTimer_;
  int seenSaves_ = 0;
  int seenTextRead_ = -1;
  bool settingText_ = false;
};

}  // namespace

ProgramWindow* createDataEditorWindow(Program& program, int k) { return new DataEditorWindow(program, k); }

}  // namespace tabulark
