// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/parts/TableWindowParts.h"

#include "core/Controls.h"
#include "ui/parts/GraphicalButton.h"
#include "ui/parts/WindowLayout.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QEvent>
#include <QLayout>
#include <QMargins>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace tabulark {

namespace {

QRect availableArea(const QWidget* window) {
  const QScreen* screen = window->screen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

// Moves the window's frame as little as it takes to lie inside `area` (its top-left corner
// inside, should the window be larger).
void moveInto(QWidget* window, const QRect& area) {
  const QRect frame = window->frameGeometry();
  const int left = std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
  const int top = std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
  if (QPoint(left, top) != frame.topLeft()) window->move(left, top);
}

void placeFrameAtTheRight(QWidget* window, bool bottom) {
  const QRect area = availableArea(window);
  if (area.isEmpty()) return;
  const QSize frame = window->frameGeometry().size().expandedTo(window->size());
  const int left = std::max(area.left(), area.right() + 1 - frame.width());
  const int top = bottom ? area.bottom() + 1 - frame.height() - 40 : area.top() + 40;
  window->move(left, top);
  moveInto(window, area);
}

QMargins frameMargins(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect inner = window->geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

// A window is placed before it is shown, when the window manager has not framed it yet and
// its frame is taken to be the window alone. Once the frame is there (the window moves into
// it), the window is placed again, frame and all, and the watch ends.
class FramePlacement : public QObject {
 public:
  FramePlacement(QWidget* window, bool bottom) : QObject(window), bottom_(bottom), placedWith_(frameMargins(window)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = static_cast<QWidget*>(watched);
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && window->isVisible() &&
        frameMargins(window) != placedWith_) {
      window->removeEventFilter(this);
      placeFrameAtTheRight(window, bottom_);
      deleteLater();
    }
    return false;
  }

 private:
  bool bottom_;
  QMargins placedWith_;
};

}  // namespace

void placeAtTheRight(QWidget* window, bool bottom) {
  placeFrameAtTheRight(window, bottom);
  if (!window->isVisible()) new FramePlacement(window, bottom);
}

void fitToTable(QWidget* window, QAbstractScrollArea* table, QSize full, QSize wanted) {
  const QRect area = availableArea(window);
  QLayout* layout = window->layout();
  if (area.isEmpty() || layout == nullptr) return;
  // The room for the window's client area: the title bar and the borders stand around it.
  const QSize room = area.size() - (window->frameGeometry().size() - window->size());
  table->setMinimumSize(wanted);
  layout->activate();
  const QSize most = room - (layout->totalMinimumSize() - wanted);  // what the rest of the window leaves the table
  QSize size = wanted.boundedTo(most);
  // A table cut short in one direction needs its scroll bar's breadth in the other.
  const int bar = table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
  if (size.height() < full.height()) size.setWidth(std::min(size.width() + bar, most.width()));
  if (size.width() < full.width()) size.setHeight(std::min(size.height() + bar, most.height()));
  table->setMinimumSize(size.expandedTo(QSize(0, 0)));
  layout->activate();
  window->resize(layout->totalMinimumSize().boundedTo(room));
  moveInto(window, area);
}

QPushButton* addModelButton(QWidget* parent, const char* name, ButtonModel& model) {
  auto* button = new GraphicalButton(kTableWindowButton, parent);
  button->setText(model.caption);
  button->setObjectName(QString::fromLatin1(name));
  button->setAccessibleName(model.caption);
  setGothicFont(button, 12);
  button->setAutoDefault(false);
  button->setMinimumHeight(25);
  QObject::connect(button, &QPushButton::clicked, button, [&model] { model.click(); });
  return button;
}

QCheckBox* addModelCheck(QWidget* parent, const char* name, CheckBoxModel& model) {
  auto* box = new QCheckBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  setGothicFont(box, 12);
  QObject::connect(box, &QCheckBox::toggled, box, [&model](bool checked) { model.setValue(checked ? 1 : 0); });
  return box;
}

void showModelCheck(QCheckBox* box, const CheckBoxModel& model) {
  if (box->text() != model.caption) box->setText(model.caption);
  box->setChecked(model.ticked());
  box->setEnabled(model.enabled);
}

}  // namespace tabulark
